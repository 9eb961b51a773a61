#pragma once
// The in-run tutorial of the friendship powers, on the HUD. In the first-run
// tutorial it shows a "Grab it!" label on the track and, once the swipe
// tutorial has passed its ninth trigger, its message (without a dimmer); it
// ends when the player picks up a friendship power. Any run without the
// swipe tutorial records it at once.
#include "core/DailyTaskType.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/math/MathTypes.hpp"
#include "shell/Tutorial.hpp"

namespace pimo {

namespace platform {
class GameObject;
class TextMesh;
}  // namespace platform

class PowerUpTutorial final : public Tutorial {
public:
    PIMO_COMPONENT(PowerUpTutorial)

    static constexpr int kShowAfterStep = 8;  // swipe tutorial triggers passed before the message
    static constexpr platform::Vector3 kLabelPosition{0.0f, 0.0f, 386.0f};

    PowerUpTutorial() = default;
    PowerUpTutorial(const PowerUpTutorial& other);

    void InitializeTutorialActions() override;
    void OnDisable() override;
    void RemapReferences(const platform::CloneMap& map) override;

    platform::GameObject* magnetPickUI = nullptr;   // holder of the label, in the run's world once shown
    platform::TextMesh* magnetPickText = nullptr;

private:
    platform::Routine WaitForSwipeTutorial();
    void DailyTaskMissionEventListener(DailyTaskType type, float value, bool singleRun, bool save);
    void SetDimmerActive(bool active);

    platform::Subscription m_listener;
};

}  // namespace pimo
