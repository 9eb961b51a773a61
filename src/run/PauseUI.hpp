#pragma once
// The pause screen ("Gameplay/PauseUI"): the give-up question with its yes
// (give up) and no (resume through the count-down) buttons, and the music and
// sound-effect volume sliders, which are stored in the player session.
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace platform

class GameplayManager;
class IMainGameManager;
class IUIManager;

class PauseUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(PauseUI)

    struct Layout {
        platform::GameObject* giveUpPanel = nullptr;
        platform::Slider* bgmSlider = nullptr;
        platform::Slider* sfxSlider = nullptr;
        platform::Toggle* kinematicToggle = nullptr;  // development builds
        platform::Button* giveUpButton = nullptr;     // yes
        platform::Button* resumeButton = nullptr;     // no
        platform::Text* titleText = nullptr;
        platform::Text* giveUpText = nullptr;
        platform::Text* yesButtonText = nullptr;
        platform::Text* noButtonText = nullptr;
        platform::Text* bgmText = nullptr;
        platform::Text* sfxText = nullptr;
    };
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }

    void Hide() override;
    void Show() override;
    void SetUIManager(IUIManager* uiManager) override;

    void OnResumeButtonClicked();
    void OnGiveUpButtonClicked();
    void SetBgmVolume();
    void SetSfxVolume();
    void KinematicToggleListener(bool value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void SetLangText();
    void PlayUISound(const char* name);
    void ReportScreen(const char* name);

    Layout m_layout;
    IUIManager* m_uiManager = nullptr;
    IMainGameManager* m_mainGameManager = nullptr;
    GameplayManager* m_gameplayManager = nullptr;
};

}  // namespace pimo
