#pragma once
// The start-up wait screen the game manager holds: the company logo, and
// below it a progress bar with its percentage and a description of the
// sign-in with the platform's games service. Until a screen manager binds it
// the screen shows only the logo and its per-frame step does nothing; bound,
// the target follows the progress curve over time (the description naming
// the stage it has reached) until SetComplete sends it on to 1.
#include <string>
#include <string_view>

#include "platform/engine/Routine.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

namespace platform {
class Slider;
class Text;
}  // namespace platform

class PrePlatformLoginWaitScreen final : public BasicScreenUI {
public:
    PIMO_COMPONENT(PrePlatformLoginWaitScreen)

    // How fast the bar closes in on its target, and the target on 1 once complete (per second).
    static constexpr float kBarSpeed = 10.0f;
    static constexpr float kCompleteSpeed = 5.0f;
    // Seconds between two steps of the dots.
    static constexpr double kDotSeconds = 0.4;

    PrePlatformLoginWaitScreen();
    PrePlatformLoginWaitScreen(const PrePlatformLoginWaitScreen& other);

    // Adds the screen and its panel (description, bar, percentage) to the
    // wait screen's object `root`, a canvas whose picture is the logo.
    static PrePlatformLoginWaitScreen& Build(platform::GameObject& root);

    // Binding starts the per-frame step and shows the panel.
    void SetUIManager(IUIManager* uiManager) override;
    // Switches the bar and its percentage on.
    void ActivateSlider();
    // The sign-in is over: the target runs on to 1.
    void SetComplete() { m_isComplete = true; }
    // The dots after `message`, one to three, every kDotSeconds.
    void StartDots(std::string_view message);

    float targetValue() const { return m_targetValue; }
    bool sliderIsActivated() const { return m_sliderIsActivated; }
    bool isComplete() const { return m_isComplete; }
    float barValue() const;

    // The target over the seconds since binding; it stays below 1.
    platform::AnimationCurve progressCurve;

    // The widgets.
    platform::GameObject* panel = nullptr;
    platform::Slider* progressSlider = nullptr;
    platform::Text* progressPercentageText = nullptr;
    platform::Text* progressDescriptionText = nullptr;

    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Describe(std::string_view key);
    platform::Routine AnimateDots();

    float m_targetValue = 0.0f;
    float m_previousTarget = 0.0f;
    float m_timer = 0.0f;
    bool m_sliderIsActivated = false;
    bool m_isComplete = false;
    std::string m_message;
    int m_dotCount = 0;
    platform::RoutineHandle m_dots;
};

}  // namespace pimo
