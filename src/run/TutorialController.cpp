/*
 * Leads the player through four swipes at the start of a run, driven by triggers on the track.
 * Trigger touches come in pairs: the first slows time and asks for a swipe, the second freezes
 * time if that swipe has not come. Update reads touch, mouse and keyboard while a prompt is open,
 * and the three meet in ActionSwipeInput, which performs the move and restores normal speed. Time
 * scale and physics step are global, so every way out of a prompt has to put them back. CleanUp
 * waits for the last step, then removes the triggers and this component.
 */
#include "run/TutorialController.hpp"

#include <cmath>

#include "core/AnalyticsEventsManager.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayUI.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "hero/ITutorialForceInput.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "run/GameplayManager.hpp"
#include "run/TutorialUI.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

using platform::Input;
using platform::KeyCode;
using platform::Routine;
using platform::Time;
using platform::Vector2;

// Invoke finds its target by name, so this string must match the ones passed to Invoke below.
void TutorialController::Awake() { RegisterMethod("GetTutorialUI", [this] { GetTutorialUI(); }); }

void TutorialController::OnGameInitialize(GameplayManager& gm, platform::GameObject* triggers) {
    icc = gameObject().GetComponent<ICharacterControl>();
    forceInput = gameObject().GetComponent<ITutorialForceInput>();
    // Normal control stays off until the last step; until then the hero gets his tutorial moves
    // through forceInput.
    if (icc) icc->SetPlayerControlActive(false);
    mainGM = gm.mainGameManager();
    Invoke("GetTutorialUI", kUiDelay);
    StartRoutine(CleanUp(triggers));
}

void TutorialController::OnDestroy() {
    // With no prompt open, ActionSwipeInput has already restored both values. If the run is torn
    // down during a prompt, the slow or frozen time would otherwise carry over into whatever
    // follows.
    if (!isWaitingForInput) return;
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(kPhysicsStep);
}

void TutorialController::GetTutorialUI() {
    IUIManager* ui = mainGM ? mainGM->uiManager() : nullptr;
    if (!ui || !ui->FindUI(Paths::UI_TUTORIAL) || !ui->FindUI(Paths::UI_GAMEPLAY)) {
        // The game is still loading its screens: look again a second later.
        Invoke("GetTutorialUI", 1.0f);
        return;
    }
    tutorialUI = ui->GetUI<TutorialUI>(Paths::UI_TUTORIAL);
    gameplayUI = ui->GetUI<IGameplayUI>(Paths::UI_GAMEPLAY);
    // The lookup can succeed late, after retries. Without the step check it would disable the
    // pause button and show the title again when the tutorial is already over, and nothing would
    // undo it.
    if (gameplayUI && m_tutorialStep < kLastStep) gameplayUI->SetPauseButton(false);
    if (m_tutorialStep < kLastStep) ui->ShowUI(Paths::UI_TUTORIAL_TITLE);
}

void TutorialController::OnPlayerTouchTrigger() {
    ++m_tutorialStep;
    // Odd steps up to 7 open a prompt and even steps up to 8 enforce it. Touch 1 asks for a left
    // swipe; if the player swipes in time, touch 2 passes unnoticed, otherwise it stops time until
    // the swipe comes.
    if (m_tutorialStep <= 8 && m_tutorialStep % 2 == 1) TutorialShowInput();
    if (m_tutorialStep <= 8 && m_tutorialStep % 2 == 0 && !isInputEntered) Time::SetTimeScale(0.0f);
    if (m_tutorialStep == kLastStep) {
        if (icc) icc->SetPlayerControlActive(true);
        if (mainGM) {
            // The flag is set before saving, so that the saved session contains it.
            mainGM->playerSession().SetTutorialFinished(true);
            mainGM->SaveSession();
        }
        if (gameplayUI) gameplayUI->SetPauseButton(true);
        if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
            analytics->LogEventTutorialComplete();
    }
}

void TutorialController::TutorialShowInput() {
    if (IUIManager* ui = mainGM ? mainGM->uiManager() : nullptr) {
        // The first trigger may be touched before the delayed lookup has run, so the screen is
        // fetched here if needed.
        if (!tutorialUI) tutorialUI = ui->GetUI<TutorialUI>(Paths::UI_TUTORIAL);
        ui->ShowUI(Paths::UI_TUTORIAL);
    }
    // Scale and physics step change together, and ActionSwipeInput and OnDestroy reset them
    // together.
    Time::SetTimeScale(kSlowTimeScale);
    Time::SetFixedDeltaTime(kSlowPhysicsStep);
    isInputEntered = false;
    isWaitingForInput = true;
    switch (m_tutorialStep) {
        case 1: requiredInput = SwipeInput::SWIPE_LEFT; break;
        case 3: requiredInput = SwipeInput::SWIPE_RIGHT; break;
        case 5: requiredInput = SwipeInput::SWIPE_UP; break;
        case 7: requiredInput = SwipeInput::SWIPE_DOWN; break;
        default: break;
    }
    if (tutorialUI) tutorialUI->ShowArrow(requiredInput);
    // A finger or button held from before the prompt must be lifted first.
    state = Input::touchCount() > 0 ? TouchInputState::Swiped : TouchInputState::None;
    // 0 waits for a press, 1 follows a drag and 2 ignores the button until it is released.
    isPressed = Input::GetMouseButton(0) ? 2 : 0;
}

void TutorialController::TutorialForceInput() {
    if (!isInputEntered) Time::SetTimeScale(0.0f);
}

void TutorialController::Update() {
    if (!isWaitingForInput) return;
    TouchInput();
    // A handler may have closed the prompt, so the flag is checked again before the next one reads
    // the same frame.
    if (isWaitingForInput) MouseInput();
    if (isWaitingForInput) KeyboardInput();
}

// The longer axis decides and must exceed `least`. From (100, 100) to (160, 130) with 32, dx is 60
// and dy 30, so it is a right swipe. An exact diagonal gives NONE, and the caller keeps measuring
// from the same start.
SwipeInput TutorialController::SwipeBetween(const Vector2& from, const Vector2& to, float least) {
    const float dx = std::abs(to.x - from.x);
    const float dy = std::abs(to.y - from.y);
    if (dx > dy && dx > least) return to.x > from.x ? SwipeInput::SWIPE_RIGHT : SwipeInput::SWIPE_LEFT;
    if (dy > dx && dy > least) return to.y > from.y ? SwipeInput::SWIPE_UP : SwipeInput::SWIPE_DOWN;
    return SwipeInput::NONE;
}

void TutorialController::TouchInput() {
    if (Input::touchCount() == 0) {
        state = TouchInputState::None;
        return;
    }
    if (state == TouchInputState::Swiped) return;
    const platform::Touch touch = Input::GetTouch(0);
    if (state != TouchInputState::Touched) {
        fingerID = touch.fingerId;
        initialTouchPosition = touch.position;
        state = TouchInputState::Touched;
    }
    // Touch 0 is now another finger, so measuring starts afresh; a distance between two fingers
    // would look like a swipe.
    if (touch.fingerId != fingerID) {
        fingerID = touch.fingerId;
        initialTouchPosition = touch.position;
        return;
    }
    if (touch.phase == platform::TouchPhase::Began) {
        initialTouchPosition = touch.position;
        return;
    }
    const SwipeInput swipe = SwipeBetween(initialTouchPosition, touch.position, minSwipeDistance);
    if (swipe == SwipeInput::NONE) return;
    // Set for a wrong direction too: the finger must be lifted before the next try.
    state = TouchInputState::Swiped;
    ActionSwipeInput(swipe);
}

void TutorialController::MouseInput() {
    if (Input::GetMouseButtonDown(0)) {
        touchInput = Input::mousePosition();
        isPressed = 1;
    }
    // The release is handled first, so a drag counts only while the button is held.
    if (Input::GetMouseButtonUp(0)) isPressed = 0;
    if (isPressed != 1) return;
    releaseInput = Input::mousePosition();
    const SwipeInput swipe = SwipeBetween(touchInput, releaseInput, 32.0f);
    if (swipe == SwipeInput::NONE) return;
    isPressed = 2;
    ActionSwipeInput(swipe);
}

void TutorialController::KeyboardInput() {
    if (Input::GetKeyDown(KeyCode::UpArrow)) ActionSwipeInput(SwipeInput::SWIPE_UP);
    else if (Input::GetKeyDown(KeyCode::RightArrow)) ActionSwipeInput(SwipeInput::SWIPE_RIGHT);
    else if (Input::GetKeyDown(KeyCode::LeftArrow)) ActionSwipeInput(SwipeInput::SWIPE_LEFT);
    else if (Input::GetKeyDown(KeyCode::DownArrow)) ActionSwipeInput(SwipeInput::SWIPE_DOWN);
}

void TutorialController::ActionSwipeInput(SwipeInput input) {
    // Only the asked swipe, and once: the touch also drives the mouse path.
    if (!isWaitingForInput || input != requiredInput) return;
    if (forceInput) forceInput->CommitInput(input);
    // Tells the following even step not to freeze time.
    isInputEntered = true;
    isWaitingForInput = false;
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(kPhysicsStep);
    if (IUIManager* ui = mainGM ? mainGM->uiManager() : nullptr) ui->HideUI(Paths::UI_TUTORIAL);
}

Routine TutorialController::CleanUp(platform::GameObject* triggers) {
    while (m_tutorialStep < kLastStep) co_await platform::WaitForSeconds(1.0);
    if (gameplayUI) gameplayUI->FadeIn(1.0f, true);
    if (IUIManager* ui = mainGM ? mainGM->uiManager() : nullptr) ui->HideUI(Paths::UI_TUTORIAL_TITLE);
    if (platform::Scene* scene = gameObject().scene()) {
        if (triggers) scene->Destroy(*triggers);
        // Removes this component, not the character it sits on. It comes last because nothing may
        // use the members afterwards.
        scene->Destroy(*this);
    }
}

}  // namespace pimo
