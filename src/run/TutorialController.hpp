#pragma once
// The first run's swipe tutorial, on the hero controller's object. Ten
// trigger volumes along the start of the track count the hero's progress:
// at triggers 1, 3, 5 and 7 the game slows to a quarter and asks for a left,
// right, up and down swipe, which it then performs on the hero; reaching the
// next trigger before that swipe stops the game until it comes. The player's
// own steering and the pause button are off meanwhile. Trigger 10 ends it:
// the player steers, the session records the tutorial as finished, and the
// triggers and this component go away.
#include "core/TouchInputState.hpp"
#include "hero/SwipeInput.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class GameObject;
}

class GameplayManager;
class ICharacterControl;
class IGameplayUI;
class IMainGameManager;
class ITutorialForceInput;
class TutorialUI;
class TutorialUITitle;

class TutorialController final : public platform::Component {
public:
    PIMO_COMPONENT(TutorialController)

    static constexpr float kSlowTimeScale = 0.25f;
    static constexpr float kSlowPhysicsStep = 0.004f;
    static constexpr float kPhysicsStep = 0.0167f;
    static constexpr int kLastStep = 10;
    static constexpr float kUiDelay = 3.0f;  // game seconds from set-up to the prompt screens

    void Awake() override;
    void Update() override;
    // Gone mid-prompt (the scene reloads): the clocks go back to normal speed.
    void OnDestroy() override;

    // Set-up, when the run controller creates the hero on a session whose
    // tutorial is not finished: locks the player's steering, fetches the
    // screens 3 s later and removes `triggers` and itself after trigger 10.
    void OnGameInitialize(GameplayManager& gm, platform::GameObject* triggers);
    // A trigger volume was reached.
    void OnPlayerTouchTrigger();
    // Fetches the prompt and the HUD, switches the pause button off and shows the title.
    void GetTutorialUI();
    // Opens the prompt of the current step.
    void TutorialShowInput();
    // Stops time while the open prompt has no swipe yet (nothing calls it).
    void TutorialForceInput();
    void TouchInput();
    void MouseInput();
    // The desktop's arrow keys stand in for the swipes.
    void KeyboardInput();
    // Performs `input` on the hero when it is the swipe the prompt asks for.
    void ActionSwipeInput(SwipeInput input);

    int tutorialStep() const { return m_tutorialStep; }
    void SetTutorialStep(int step) { m_tutorialStep = step; }

    ICharacterControl* icc = nullptr;
    ITutorialForceInput* forceInput = nullptr;
    TutorialUI* tutorialUI = nullptr;
    IGameplayUI* gameplayUI = nullptr;
    IMainGameManager* mainGM = nullptr;
    bool isInputEntered = false;    // the open prompt's swipe was made
    bool isWaitingForInput = false; // a prompt is open and input is read
    SwipeInput requiredInput = SwipeInput::NONE;
    int fingerID = 0;
    platform::Vector2 initialTouchPosition{0.0f};
    float minSwipeDistance = 32.0f;  // pixels, strictly more
    TouchInputState state = TouchInputState::None;
    platform::Vector2 touchInput{0.0f};    // where the mouse button went down
    platform::Vector2 releaseInput{0.0f};  // the mouse while held
    int isPressed = 0;                     // 0 up, 1 held, 2 held with its swipe taken

private:
    // The swipe from `from` to `to`, or NONE below `least` pixels or on a diagonal.
    static SwipeInput SwipeBetween(const platform::Vector2& from, const platform::Vector2& to, float least);
    // Ends the tutorial's objects once the last trigger has passed.
    platform::Routine CleanUp(platform::GameObject* triggers);

    int m_tutorialStep = 0;  // triggers passed
};

}  // namespace pimo
