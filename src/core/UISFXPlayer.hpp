#pragma once
// On buttons and other touchable elements: plays a short interface sound
// through the sound service when the element is pressed, released or
// clicked (any combination).
#include <string_view>

#include "platform/audio/AudioClip.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/PointerHandlers.hpp"

namespace pimo {

class IAudioSourceSoundManager;

class UISFXPlayer final : public platform::Component,
                          public platform::IPointerDownHandler,
                          public platform::IPointerUpHandler,
                          public platform::IPointerClickHandler {
public:
    PIMO_COMPONENT(UISFXPlayer)

    enum class AudioType { Pop = 0, PopMenu = 1, Close = 2 };

    // The interface sound key of each kind.
    static std::string_view ClipName(AudioType type);

    UISFXPlayer() = default;
    UISFXPlayer(AudioType type, bool onPointerDown, bool onPointerUp, bool onPointerClick)
        : m_audioType(type),
          m_triggerOnPointerDown(onPointerDown),
          m_triggerOnPointerUp(onPointerUp),
          m_triggerOnPointerClick(onPointerClick) {}
    UISFXPlayer(const UISFXPlayer& other)
        : Component(other),
          m_audioType(other.m_audioType),
          m_triggerOnPointerDown(other.m_triggerOnPointerDown),
          m_triggerOnPointerUp(other.m_triggerOnPointerUp),
          m_triggerOnPointerClick(other.m_triggerOnPointerClick) {}

    void PlaySFX();
    void PlaySFX(const platform::AudioClipPtr& clip);
    void PlayStamp();

    void Awake() override;
    void OnPointerDown(platform::PointerEventData& event) override;
    void OnPointerUp(platform::PointerEventData& event) override;
    void OnPointerClick(platform::PointerEventData& event) override;

private:
    AudioType m_audioType = AudioType::Pop;
    bool m_triggerOnPointerDown = false;
    bool m_triggerOnPointerUp = false;
    bool m_triggerOnPointerClick = false;
    IAudioSourceSoundManager* m_soundManager = nullptr;  // the main game manager's, borrowed
};

}  // namespace pimo
