/*
 * Turns pointer events and named layout events into interface sounds. Awake looks up the sound
 * service through the main game manager and registers the named methods; until then, or when
 * either is missing, the play methods do nothing.
 */
#include "core/UISFXPlayer.hpp"

#include "core/AudioSourceSoundManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Identifiers.hpp"
#include "core/Paths.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace pimo {

std::string_view UISFXPlayer::ClipName(AudioType type) {
    switch (type) {
        case AudioType::Pop:
            return Paths::SFX_UI_GENERAL_POP;
        case AudioType::PopMenu:
            return Paths::SFX_UI_GENERAL_POP_MENU;
        case AudioType::Close:
            return Paths::SFX_UI_GENERAL_CLOSE;
    }
    // A value outside the enumerators, such as 3, gets the pop sound.
    return Paths::SFX_UI_GENERAL_POP;
}

void UISFXPlayer::Awake() {
    platform::GameObject* main = gameObject().scene()->FindWithTag(Identifiers::MainGameManagerTag);
    IMainGameManager* game = main ? main->GetComponentInChildren<IMainGameManager>(true) : nullptr;
    m_soundManager = game ? game->soundManager() : nullptr;
    // Layout events call these by name.
    RegisterMethod("PlaySFX", [this] { PlaySFX(); });
    // The stamp has its own fixed clip and ignores m_audioType.
    RegisterMethod("PlayStamp", [this] { PlayStamp(); });
}

void UISFXPlayer::PlaySFX() {
    if (m_soundManager) m_soundManager->PlayUISound(ClipName(m_audioType));
}

void UISFXPlayer::PlaySFX(const platform::AudioClipPtr& clip) {
    if (m_soundManager) m_soundManager->PlayUISound(clip);
}

void UISFXPlayer::PlayStamp() {
    if (m_soundManager) m_soundManager->PlayUISound(Paths::SFX_UI_GENERAL_DOUBLE_STAMP);
}

// The three triggers are independent: with both press and click enabled, one tap plays the sound
// twice.
void UISFXPlayer::OnPointerDown(platform::PointerEventData&) {
    if (m_triggerOnPointerDown) PlaySFX();
}

void UISFXPlayer::OnPointerUp(platform::PointerEventData&) {
    if (m_triggerOnPointerUp) PlaySFX();
}

void UISFXPlayer::OnPointerClick(platform::PointerEventData&) {
    if (m_triggerOnPointerClick) PlaySFX();
}

}  // namespace pimo
