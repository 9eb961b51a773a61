/*
 * Feeds touches, mouse drags, arrow keys and direct calls to a running hero and checks which lane
 * he heads for and where he ends up. An accepted swipe sets _targetPosX at once, the body then
 * moves there over several steps, and a swipe made meanwhile waits in _queuedInput until the
 * change ends. The target therefore shows the decision and the body's x shows the movement, and
 * tests let the change run out before they compare the two. The injector's events are lined up
 * frame by frame and take effect when the world steps. The snow and the oil warning are checked
 * here as well.
 */
#include <gtest/gtest.h>

#include "HeroTestWorld.hpp"
#include "core/PimoDebugger.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/particles/ParticleSystem.hpp"

using namespace pimo;
using platform::InputInjector;
using platform::KeyCode;
using platform::Vector2;
using test::HeroWorld;

namespace {

// Distance of an outer lane from the middle one, 2.8. It is taken from the control because lanes
// are compared for exact equality.
constexpr float kLane = CharacterControl::kLaneOffset;

// Steps until the lane change (and any queued one) has ended.
void Settle(HeroWorld& w) {
    // Both conditions are needed: a change may have ended while a queued swipe is about to start
    // the next. The result is not looked at, so a change that hangs for 200 steps shows up in the
    // caller's checks.
    w.StepUntil([&] { return !w.control->_isChangingLane && w.control->_queuedInput == SwipeInput::NONE; }, 200);
    w.Step();
}

enum class Device { Touch, Mouse };

// A drag from (200, 600) by (dx, dy) pixels, a move a frame, then lifted.
void Drag(HeroWorld& w, Device device, float dx, float dy) {
    const Vector2 from(200.0f, 600.0f);
    const Vector2 to = from + Vector2(dx, dy);
    if (device == Device::Touch) {
        // Each branch sets the touch support anew, because the setting is shared by the whole
        // process and would carry over from the case before.
        platform::Input::SetTouchSupported(true);
        InputInjector::Swipe(from, to, 2);
    } else {
        platform::Input::SetTouchSupported(false);
        InputInjector::MouseMove(from);
        InputInjector::MouseDown();
        InputInjector::NextFrame();
        // Half way first, then the full distance: a drag of 40 px goes 200, 220, 240. NextFrame
        // between the events gives each its own input frame.
        InputInjector::MouseMove(from + (to - from) * 0.5f);
        InputInjector::NextFrame();
        InputInjector::MouseMove(to);
        InputInjector::NextFrame();
        InputInjector::MouseUp();
    }
    // Up to here the events are only lined up; these steps play them. The mouse drag needs four
    // frames, so five cover it.
    w.Step(5);
}

}  // namespace

TEST(HeroLanes, DragsAndKeysMoveTheBodyBetweenTheThreeLanes) {
    struct Case {
        Device device;
        float dx, dy;
        float lane;  // target after the gesture, from the mid lane
        const char* why;
    };
    // The rule behind the rows: the drag must be longer than 32 px, and its larger part decides
    // the direction. With both parts equal neither wins.
    const Case cases[] = {
        {Device::Touch, 33.0f, 0.0f, kLane, "33 px right is a swipe"},
        {Device::Touch, -33.0f, 5.0f, -kLane, "left with a little drift"},
        {Device::Touch, 32.0f, 0.0f, 0.0f, "exactly 32 px is not a swipe"},
        {Device::Touch, 60.0f, 60.0f, 0.0f, "a diagonal with dx = dy does nothing"},
        {Device::Touch, 40.0f, 50.0f, 0.0f, "mostly upward: a jump, not a lane change"},
        {Device::Mouse, 40.0f, 0.0f, kLane, "mouse drag right"},
        {Device::Mouse, -40.0f, -10.0f, -kLane, "mouse drag left"},
        {Device::Mouse, 20.0f, 0.0f, 0.0f, "too short a mouse drag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeroWorld w;
        w.StartRunning();
        Drag(w, c.device, c.dx, c.dy);
        Settle(w);
        // The target proves that the gesture was understood, the body that the move was completed.
        EXPECT_FLOAT_EQ(w.control->_targetPosX, c.lane);
        EXPECT_FLOAT_EQ(w.Body().x, c.lane);
    }
}

TEST(HeroLanes, ArrowKeysActInTheOrderUpRightLeftDown) {
    HeroWorld w;
    w.StartRunning();
    InputInjector::PressKey(KeyCode::LeftArrow);
    w.Step(2);
    Settle(w);
    EXPECT_EQ(w.control->lanePosition(), PlayerLanePosition::Left);
    InputInjector::PressKey(KeyCode::RightArrow);
    w.Step(2);
    Settle(w);
    EXPECT_EQ(w.control->lanePosition(), PlayerLanePosition::Mid);
    // Right and left pressed together: right is tested first.
    InputInjector::KeyDown(KeyCode::LeftArrow);
    InputInjector::KeyDown(KeyCode::RightArrow);
    w.Step(2);
    Settle(w);
    EXPECT_EQ(w.control->lanePosition(), PlayerLanePosition::Right);
}

TEST(HeroLanes, ALaneChangeTakesLaneWidthOverSpeedAndTheTriggerJumpsAhead) {
    HeroWorld w;
    w.StartRunning();
    w.control->TryMoveRight();
    // Checked before the first step: the trigger is already on the new lane while the body has yet
    // to move.
    EXPECT_FLOAT_EQ(w.control->entryPointCollider()->transform().localPosition().x, kLane)
        << "the lane trigger is on the target lane at once";
    const int steps = w.StepUntil([&] { return !w.control->_isChangingLane; });
    // 2.8 / 8 = 0.35 s = 22.4 steps of 1/64 s.
    EXPECT_NEAR(steps, 23, 1);
    // Exact, although 23 steps of 8/64 add up to 2.875: the last step has to stop at the lane and
    // not run past it.
    EXPECT_FLOAT_EQ(w.Body().x, kLane);
    EXPECT_TRUE(w.character->animator()->IsInState("Right Jump"));
}

TEST(HeroLanes, ASwipeDuringALaneChangeIsQueuedAndTheLastOneWins) {
    HeroWorld w;
    w.StartRunning();
    w.control->TryMoveLeft();
    w.Step(3);
    w.control->TryMoveLeft();
    EXPECT_EQ(w.control->_queuedInput, SwipeInput::SWIPE_LEFT);
    w.control->TryMoveRight();
    EXPECT_EQ(w.control->_queuedInput, SwipeInput::SWIPE_RIGHT) << "a second swipe replaces the first";
    // The change ends in a physics step; the queued swipe runs in that frame's input.
    w.StepUntil([&] { return w.control->_queuedInput == SwipeInput::NONE; });
    // Traced: the first change ends at -2.8, then the queued swipe to the right moves him 8/64 =
    // 0.125 in the same frame, to -2.675. Its target is the middle lane, 0.
    EXPECT_FLOAT_EQ(w.Body().x, -kLane + 8.0f / 64.0f) << "the first change ended; the next made its first move";
    EXPECT_FLOAT_EQ(w.control->_targetPosX, 0.0f);
    EXPECT_TRUE(w.control->_isChangingLane);
}

TEST(HeroLanes, ARefusedSwipeStillEmptiesTheQueue) {
    HeroWorld w;
    w.StartRunning();
    w.control->TryMoveRight();
    Settle(w);
    // Written directly while he stands on a lane. No step runs before the check, so it is the
    // refused call that clears it and not the input handling of a frame.
    w.control->_queuedInput = SwipeInput::SWIPE_UP;
    w.control->TryMoveRight();  // already on the right lane
    EXPECT_EQ(w.control->_queuedInput, SwipeInput::NONE);
    EXPECT_FLOAT_EQ(w.control->_targetPosX, kLane);
}

TEST(HeroLanes, LaneLocksRefuseMovesAndMoveTheHeroOffAForbiddenLane) {
    struct Case {
        ControlScheme scheme;
        float start;      // lane before the lock
        float afterLock;  // where writing the lock sends him
        float left;       // target after TryMoveLeft from afterLock
        float right;      // target after TryMoveRight from afterLock
        const char* why;
    };
    // A refused move leaves the target where it was, so the expected value then equals afterLock.
    // LockLeft from the left lane, for example: sent to 0, a move left is refused and stays 0, a
    // move right reaches 2.8. The lock on the middle lane that leaves him on the left still lets
    // him go right to 0.
    const Case cases[] = {
        {ControlScheme::Normal, 0.0f, 0.0f, -kLane, kLane, "no lock"},
        {ControlScheme::LockLeft, -kLane, 0.0f, 0.0f, kLane, "off the left lane; mid to left refused"},
        {ControlScheme::LockRight, kLane, 0.0f, -kLane, 0.0f, "off the right lane; mid to right refused"},
        {ControlScheme::LockLeftRight, kLane, 0.0f, 0.0f, 0.0f, "only the mid lane"},
        {ControlScheme::LockMidLeft, 0.0f, kLane, kLane, kLane, "off the mid lane to the right; right to mid refused"},
        {ControlScheme::LockMidRight, 0.0f, -kLane, -kLane, -kLane, "off the mid lane to the left; left to mid refused"},
        {ControlScheme::LockMidLeft, -kLane, -kLane, -kLane, 0.0f, "the far outer lane stays"},
        {ControlScheme::Disabled, kLane, kLane, 0.0f, kLane, "no effect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Left and right each get a new world, because the first move would change the lane that
        // the second starts from.
        for (const bool moveLeft : {true, false}) {
            HeroWorld w;
            w.StartRunning();
            if (c.start != 0.0f) {
                c.start < 0.0f ? w.control->TryMoveLeft() : w.control->TryMoveRight();
                Settle(w);
            }
            w.control->SetControlScheme(c.scheme);
            // Writing the lock may itself start a change. It has to end first, or the next move
            // would be queued and not judged.
            Settle(w);
            ASSERT_FLOAT_EQ(w.control->_targetPosX, c.afterLock);
            moveLeft ? w.control->TryMoveLeft() : w.control->TryMoveRight();
            Settle(w);
            EXPECT_FLOAT_EQ(w.control->_targetPosX, moveLeft ? c.left : c.right) << (moveLeft ? "left" : "right");
        }
    }
}

TEST(HeroLanes, ALockWrittenMidChangeJudgesTheLaneHeIsHeadingFor) {
    HeroWorld w;
    w.StartRunning();
    w.control->TryMoveLeft();
    // Three steps move him at most 3 * 8/64 = 0.375, so the body is still close to the middle.
    // Only the target is on the locked lane.
    w.Step(3);
    w.control->SetControlScheme(ControlScheme::LockLeft);
    EXPECT_FLOAT_EQ(w.control->_targetPosX, 0.0f) << "sent back to mid at once";
    Settle(w);
    EXPECT_FLOAT_EQ(w.Body().x, 0.0f);
}

TEST(HeroLanes, LocksWrittenWhileNotRunningAreIgnored) {
    HeroWorld w;
    // StartRunning is left out on purpose. A lock has to be written after the run has started to
    // take effect.
    w.control->SetControlScheme(ControlScheme::LockLeftRight);
    EXPECT_EQ(w.control->controlScheme(), ControlScheme::Normal);
}

TEST(HeroLanes, LanesAreReadByExactEquality) {
    HeroWorld w;
    struct Case {
        float x;
        PlayerLanePosition lane;
    };
    for (const Case& c : {Case{-kLane, PlayerLanePosition::Left}, Case{kLane, PlayerLanePosition::Right},
                          Case{2.79f, PlayerLanePosition::Mid}, Case{0.0f, PlayerLanePosition::Mid}}) {
        // Sets the target alone, with no step, so the lane is read from _targetPosX and not from
        // the body. 2.79 misses 2.8 by 0.01 and already counts as the middle, so targets must be
        // set from the constant and not summed up.
        w.control->_targetPosX = c.x;
        EXPECT_EQ(w.control->lanePosition(), c.lane) << c.x;
    }
    w.control->_targetPosX = kLane;
    w.control->SetLanePosition(PlayerLanePosition::Left);
    EXPECT_FLOAT_EQ(w.control->_targetPosX, kLane) << "writing Left does nothing";
    w.control->SetLanePosition(PlayerLanePosition::Mid);
    EXPECT_FLOAT_EQ(w.control->_targetPosX, 0.0f);
}

TEST(HeroLanes, TheTutorialsForcedSwipeActsWhileThePlayersInputIsLocked) {
    HeroWorld w;
    w.StartRunning();
    w.control->SetPlayerControlActive(false);
    InputInjector::PressKey(KeyCode::RightArrow);
    w.Step(3);
    EXPECT_FLOAT_EQ(w.control->_targetPosX, 0.0f) << "the player's key is ignored";
    // CommitInput acts inside the call and passes by the lock that just stopped the key.
    w.control->CommitInput(SwipeInput::SWIPE_LEFT);
    EXPECT_FLOAT_EQ(w.control->_targetPosX, -kLane);
}

TEST(HeroTouch, AfterASwipeTheTouchIsIgnoredUntilEveryFingerIsLifted) {
    HeroWorld w;
    w.StartRunning();
    platform::Input::SetTouchSupported(true);
    const int finger = InputInjector::TouchDown(Vector2(100.0f, 500.0f));
    InputInjector::NextFrame();
    InputInjector::TouchMove(finger, Vector2(140.0f, 500.0f));
    InputInjector::NextFrame();
    // 60 px back from the last point would be a swipe to the left if tracking went on, so this
    // move would reveal a touch that was not ignored.
    InputInjector::TouchMove(finger, Vector2(80.0f, 500.0f));  // back left, still down
    w.Step(4);
    Settle(w);
    EXPECT_FLOAT_EQ(w.control->_targetPosX, kLane);
    EXPECT_EQ(w.control->touchState(), TouchInputState::Swiped);
    InputInjector::TouchUp(finger);
    w.Step(3);
    EXPECT_EQ(w.control->touchState(), TouchInputState::None);
}

TEST(HeroTouch, AnotherFingerReanchorsTheTrackingWithoutASwipe) {
    HeroWorld w;
    w.StartRunning();
    platform::Input::SetTouchSupported(true);
    // Two fingers have to be reported at once. The last line switches this off again, since the
    // setting would outlive the test.
    platform::Input::SetMultiTouchEnabled(true);
    const int first = InputInjector::TouchDown(Vector2(100.0f, 500.0f));
    InputInjector::NextFrame();
    const int second = InputInjector::TouchDown(Vector2(400.0f, 500.0f));
    InputInjector::NextFrame();
    InputInjector::TouchUp(first);
    InputInjector::NextFrame();
    InputInjector::NextFrame();
    // 20 px from the second finger's own start at 400, under the 32 px limit. Measured from the
    // first finger's 100 it would be 320 px and count as a swipe.
    InputInjector::TouchMove(second, Vector2(420.0f, 500.0f));
    w.Step(6);
    EXPECT_FLOAT_EQ(w.control->_targetPosX, 0.0f) << "300 px between the fingers is no swipe";
    InputInjector::TouchMove(second, Vector2(440.0f, 500.0f));
    w.Step(2);
    Settle(w);
    EXPECT_FLOAT_EQ(w.control->_targetPosX, kLane) << "40 px from the new anchor is";
    platform::Input::SetMultiTouchEnabled(false);
}

TEST(HeroSnow, TheSnowFollowsTheSeasonAndSlowsForTheBike) {
    HeroWorld w;
    auto& snow = *w.control->_particleSnow->GetComponent<platform::ParticleSystem>();
    w.StartRunning();
    // Any rate above zero will do: it is put back before both checks so that the zero found
    // afterwards must have been written by the step.
    snow.emission().rateOverTime = 150.0f;
    w.mgm.snow = true;
    w.Step();
    EXPECT_FLOAT_EQ(snow.emission().rateOverTime.constant(), 0.0f) << "snow season, but not in AmbrelTown";
    snow.emission().rateOverTime = 150.0f;
    w.mgm.snow = false;
    w.Step();
    EXPECT_FLOAT_EQ(snow.emission().rateOverTime.constant(), 0.0f) << "out of season with no HUD shown";

    // The values before the bike starts. The later checks measure against them.
    const float z = snow.velocityOverLifetime().zMultiplier;
    const float speed = w.control->totalSpeed();
    w.run.bike = true;
    // Three steps and not one: if the slowdown were applied in each frame, 1.5 times the speed
    // would be missing instead of 0.5.
    w.Step(3);
    EXPECT_FLOAT_EQ(snow.velocityOverLifetime().zMultiplier, z - 0.5f * speed) << "once, when the bike starts";
    w.run.bike = false;
    w.Step();
    EXPECT_FLOAT_EQ(snow.velocityOverLifetime().zMultiplier, z) << "and back when it ends";
}

TEST(HeroLanes, OilIsNotSupportedAndOnlyLogged) {
    HeroWorld w;
    w.StartRunning();
    std::vector<std::string> warnings;
    // The sink refers to the local list, so the old sink must be back before the list goes out of
    // scope. The message is a view, and emplace_back makes a string of its own from it.
    auto old = PimoDebugger::SetSink([&](PimoDebugger::Level level, std::string_view m) {
        if (level == PimoDebugger::Level::Warning) warnings.emplace_back(m);
    });
    w.control->SetOiled(true);
    PimoDebugger::SetSink(std::move(old));
    EXPECT_EQ(warnings, std::vector<std::string>{"SetOiled is not supported"});
    EXPECT_TRUE(w.control->isRunning());
    EXPECT_EQ(w.control->lanePosition(), PlayerLanePosition::Mid);
}
