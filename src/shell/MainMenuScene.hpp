#pragma once
// The hero's house behind the main menu. Its opening sequence shows the
// house, a robot crash and the hero, fades the 2D interface in (switching
// the snow on during a snow event) and hands over to the main menu at its
// end. The sequence's events call PlayCrashingSound, FadeInMenu and
// OpeningAnimationFinished by name.
#include <functional>

#include "platform/engine/Routine.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"
#include "shell/IMainMenuScene.hpp"

namespace pimo {

namespace platform {
class SequencePlayer;
}

class AudioSourceSoundManager;

class MainMenuScene final : public platform::Component, public IMainMenuScene {
public:
    PIMO_COMPONENT(MainMenuScene)

    static constexpr const char* kCrashSound = "screen_main_menu_robot_crash";

    // Scene data; every part may be absent.
    struct Parts {
        platform::SequencePlayer* houseAnimator = nullptr;  // the opening sequence
        platform::GameObject* opcamera = nullptr;           // opening-only objects
        platform::GameObject* pimoAnim = nullptr;
        platform::GameObject* ghost = nullptr;
        platform::GameObject* cleanDoor = nullptr;  // destroyed after the opening
        platform::GameObject* cleanWall = nullptr;
        platform::GameObject* xmasVfx = nullptr;  // the snow
        platform::Component* animator = nullptr;  // destroyed after the opening
        AudioSourceSoundManager* soundManager = nullptr;
    };
    void SetParts(const Parts& parts);

    void PrepareMainMenuScene() override {}
    void PlayOpeningAnimation() override;
    void OpeningAnimationFinished() override;
    void SetOpeningFinish(std::function<void()> onOpeningFinished) override {
        m_onFinish = std::move(onOpeningFinished);
    }

    void PlayCrashingSound();
    void FadeInMenu();

    // The 2D layer has been faded in fully.
    bool menuShown() const { return m_menuShown; }

    void Awake() override;
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine FadeIn();
    platform::Routine CleanUp();

    platform::Weak<platform::SequencePlayer> m_houseAnimator;
    platform::Weak<platform::GameObject> m_opcamera;
    platform::Weak<platform::GameObject> m_pimoAnim;
    platform::Weak<platform::GameObject> m_ghost;
    platform::Weak<platform::GameObject> m_cleanDoor;
    platform::Weak<platform::GameObject> m_cleanWall;
    platform::Weak<platform::GameObject> m_xmasVfx;
    platform::Weak<platform::Component> m_animator;
    AudioSourceSoundManager* m_soundManager = nullptr;  // borrowed
    std::function<void()> m_onFinish;
    bool m_menuShown = false;
};

}  // namespace pimo
