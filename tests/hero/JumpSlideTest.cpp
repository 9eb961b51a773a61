/*
 * Puts a hero into jumps, dives, slides and ramps and checks his state after a known number of
 * physics steps. Each test builds its own HeroWorld, starts the run unless standing still is the
 * point, calls a method of the control and then steps until a condition holds. StepUntil gives the
 * number of steps it took, so times are checked as frames at 64 a second, and a negative result
 * means that the condition was not met within the limit. Many checks come straight after a call
 * with no step between, which pins down what the call itself must do.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HeroTestWorld.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/physics/Collider.hpp"

using namespace pimo;
using test::HeroWorld;

namespace {

// Steps through a jump until the hero falls again; the top height and the frames it took to rise.
struct JumpShape {
    // Height of the body in the step in which the rise ended.
    float top = 0.0f;
    int riseFrames = 0;
    // Steps spent at the top, counting the one in which he first drops below it.
    int hoverFrames = 0;
};

// The order matters: the top is read as soon as the rise ends, and the hover is then measured
// against that very value. Reading it later could catch him already falling.
JumpShape MeasureJump(HeroWorld& w) {
    JumpShape shape;
    w.control->TryJump();
    shape.riseFrames = w.StepUntil([&] { return !w.control->_isAscending; });
    shape.top = w.Body().y;
    shape.hoverFrames = w.StepUntil([&] { return w.Body().y < shape.top; });
    return shape;
}

// 1 while the running collider is enabled, 0 while it is off, as it is during a slide or dive.
int RunCollider(const HeroWorld& w) { return w.character->runCollider->enabled() ? 1 : 0; }

}  // namespace

TEST(HeroJump, JumpHeightsAndTimesFollowTheTuning) {
    struct Case {
        float bonus;
        float top;
        int riseFrames;
        const char* why;
    };
    // Frames come from height over speed, rounded up to whole steps: 2 / 5 = 0.4 s = 25.6 steps,
    // so 26; 4 / 5 = 0.8 s = 51.2 steps, so 52.
    const Case cases[] = {
        {0.0f, 2.0f, 26, "2 units at 5 a second: 0.4 s"},
        {2.0f, 4.0f, 52, "a jump bonus of 2 rises 4 units"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeroWorld w;
        w.StartRunning();
        w.control->SetJumpBonus(c.bonus);
        const JumpShape shape = MeasureJump(w);
        // One step at 5 a second rises 5/64, about 0.08, which is how far the last step may pass
        // the exact height.
        EXPECT_NEAR(shape.top, c.top, 5.0f / 64.0f);
        EXPECT_NEAR(shape.riseFrames, c.riseFrames, 1);
        EXPECT_NEAR(shape.hoverFrames, 32 + 1, 2) << "0.5 s of hover, then the grace step";
        // The bonus swaps the sounds: a plain jump plays action_jump alone of the three, a boosted
        // one plays the other two instead.
        EXPECT_EQ(w.run.Played("jump2"), c.bonus > 0.0f);
        EXPECT_EQ(w.run.Played("powerup_nessa_jump"), c.bonus > 0.0f);
        EXPECT_EQ(w.run.Played("action_jump"), c.bonus == 0.0f);
        // Gravity brings him back down; the landing puts him on the ground line.
        ASSERT_GE(w.StepUntil([&] { return !w.control->isJumping; }, 2000), 0);
        // Compared as equal, not as near: the landing has to set the height to the ground line,
        // since a falling step would hardly end exactly on it.
        EXPECT_FLOAT_EQ(w.Body().y, w.control->_defaultRamp);
        EXPECT_TRUE(w.character->animator()->GetBool("Grounded"));
    }
}

TEST(HeroJump, TheBikeJumpsWithItsOwnSound) {
    HeroWorld w;
    w.StartRunning();
    // Set before the jump because the sound is chosen inside TryJump; no step runs before the
    // check.
    w.run.bike = true;
    w.control->TryJump();
    EXPECT_TRUE(w.run.Played("action_jump_bike"));
}

TEST(HeroJump, GraceTimeAfterLeavingTheGroundAllowsAJumpAndHoldsTheHeight) {
    {  // one hero at a time: two bodies in one place would strike each other
        HeroWorld w;
        w.StartRunning();
        platform::GameObject& raised = w.Ground(HeroWorld::Vector(0.0f, 0.5f, 0.0f), 400.0f);
        // Lifts him level with the ground just made. The assert after two steps proves that this
        // ground holds him before it is taken away.
        w.control->OnRampAscend(0.5f);
        w.Step(2);
        ASSERT_FLOAT_EQ(w.Body().y, 0.5f);
        raised.SetActive(false);  // the ramp ends under him
        w.Step(5);                // 5/64 s < 0.15 s
        EXPECT_FLOAT_EQ(w.Body().y, 0.5f) << "no fall during the grace time";
        w.control->TryJump();
        EXPECT_TRUE(w.control->isJumping) << "the jump is still accepted";
    }

    HeroWorld late;
    late.StartRunning();
    platform::GameObject& edge = late.Ground(HeroWorld::Vector(0.0f, 0.5f, 0.0f), 400.0f);
    late.control->OnRampAscend(0.5f);
    late.Step(2);
    edge.SetActive(false);
    // 12/64 = 0.1875 s, so the grace time is over and the fall has begun.
    late.Step(12);  // past 0.15 s
    EXPECT_LT(late.Body().y, 0.5f);
    late.control->TryJump();
    EXPECT_FALSE(late.control->isJumping) << "too late: only queued if near the ground";
}

TEST(HeroJump, ASwipeUpNearTheGroundInTheAirIsQueuedUntilTheLanding) {
    HeroWorld w;
    w.StartRunning();
    w.control->TryJump();
    w.StepUntil([&] { return !w.control->_isAscending; });
    w.control->TryJump();
    EXPECT_EQ(w.control->_queuedInput, SwipeInput::NONE) << "2 units up: dropped";
    // Gravity being active tells the fall from the hover; 1.1 is just inside the 1.13 limit, so
    // the next swipe falls in the queueing range.
    w.StepUntil([&] { return w.control->_gravityActiveAndEnabled && w.Body().y <= 1.1f; });
    w.control->TryJump();
    EXPECT_EQ(w.control->_queuedInput, SwipeInput::SWIPE_UP) << "within 1.13 of the ground: queued";
    // Retried every frame; the jump starts in the frame after the landing.
    const int frames = w.StepUntil([&] { return w.control->_isAscending; }, 2000);
    ASSERT_GE(frames, 0);
    // A rising step adds about 0.08, so a height under 0.2 shows that the new jump started from
    // the ground and not in mid-air.
    EXPECT_LT(w.Body().y, 0.2f);
    EXPECT_EQ(w.control->_queuedInput, SwipeInput::NONE);
}

// Each rule has its own scope, so one hero is gone before the next is made.
TEST(HeroSlide, SlidesAndDivesFollowTheirRules) {
    {
        SCOPED_TRACE("a swipe down in the air dives at once and ends the jump");
        HeroWorld w;
        w.StartRunning();
        w.control->TryJump();
        w.StepUntil([&] { return !w.control->_isAscending; });
        w.control->TrySlide();
        EXPECT_TRUE(w.control->isSliding());
        EXPECT_FALSE(w.control->isJumping);
        // Read with no step in between: the dive's downward speed is set by TrySlide itself,
        // without waiting for the hover to end.
        EXPECT_FLOAT_EQ(w.control->_verticalSpeed, -5.0f);
        EXPECT_TRUE(w.control->_isSlidingAfterJump);
        EXPECT_EQ(RunCollider(w), 0) << "rolling collider";
    }
    {
        SCOPED_TRACE("a swipe down during a lane change waits for its end");
        HeroWorld w;
        w.StartRunning();
        w.control->TryMoveLeft();
        // Two steps leave him in mid-change, as a change takes about 23.
        w.Step(2);
        w.control->TrySlide();
        EXPECT_FALSE(w.control->isSliding());
        EXPECT_EQ(w.control->_queuedInput, SwipeInput::SWIPE_DOWN);
        w.StepUntil([&] { return !w.control->_isChangingLane; });
        w.Step();
        EXPECT_TRUE(w.control->isSliding());
    }
    {
        SCOPED_TRACE("a jump during a slide ends it and restores the running collider");
        HeroWorld w;
        w.StartRunning();
        w.control->TrySlide();
        w.Step(5);
        w.control->TryJump();
        EXPECT_FALSE(w.control->isSliding());
        EXPECT_TRUE(w.control->isJumping);
        EXPECT_EQ(RunCollider(w), 1);
        EXPECT_FALSE(w.character->animator()->GetBool("Sliding"));
    }
}

TEST(HeroSlide, ASecondSlideIsDroppedEarlyAndQueuedLate) {
    HeroWorld w;
    w.StartRunning();
    w.control->TrySlide();
    // Ten steps take 10/64 = 0.156 s off a timer that counts down from about 1 s.
    w.Step(10);
    w.control->TrySlide();
    EXPECT_EQ(w.control->_queuedInput, SwipeInput::NONE) << "0.85 s left: dropped";
    w.StepUntil([&] { return w.control->_slideTimer < 0.1f; });
    w.control->TrySlide();
    ASSERT_EQ(w.control->_queuedInput, SwipeInput::SWIPE_DOWN) << "under 0.15 s left: queued";
    // The first slide ends in a physics step; the queued one starts in that frame's input.
    const int frames = w.StepUntil([&] { return w.control->_slideTimer > 0.9f; }, 200);
    // The timer stood between 0.084 and 0.1 s when the swipe was queued, which is 6 or 7 steps;
    // the bounds leave one step either side. A timer above 0.9 can only come from a new slide.
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 8);
    EXPECT_TRUE(w.control->isSliding());
    EXPECT_EQ(w.control->_queuedInput, SwipeInput::NONE);
}

TEST(HeroGround, RampsLiftTheHeroOnlyBelowKneeHeight) {
    struct Case {
        float ramp;
        bool running;
        bool rising;
        // Height expected after the call; a negative value means that the height must stay what it
        // was before.
        float height;
        const char* why;
    };
    const Case cases[] = {
        {0.5f, true, false, 0.5f, "a low ramp lifts him"},
        {0.79f, true, false, 0.79f, "just under 0.8"},
        {0.8f, true, false, 0.0f, "0.8 above the feet does not"},
        {0.5f, false, false, 0.0f, "ignored while not running"},
        {0.5f, true, true, -1.0f, "ignored while a jump rises"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeroWorld w;
        if (c.running) w.StartRunning();
        if (c.rising) w.control->TryJump();
        // Read after the jump has started and before the ramp call, so the comparison shows the
        // effect of the ramp alone.
        const float before = w.Body().y;
        w.control->OnRampAscend(c.ramp);
        EXPECT_FLOAT_EQ(w.Body().y, c.height < 0.0f ? before : c.height);
    }
}

TEST(HeroGround, ALandingWithNoGroundBelowUsesTheGroundLine) {
    HeroWorld w(false);
    // A line other than 0 shows that the height is taken from _defaultRamp, and the start at 3
    // means that he has to be moved to reach it.
    w.control->_defaultRamp = 0.2f;
    w.character->SetLocalPosition(HeroWorld::Vector(0.0f, 3.0f, 0.0f));
    w.control->SetCharacterToGround();
    EXPECT_FLOAT_EQ(w.Body().y, 0.2f);
    EXPECT_FLOAT_EQ(w.control->_ramp, 0.2f);
}

TEST(HeroGround, GravitySwitchedOffFreezesHeightGraceAndLanding) {
    HeroWorld w;
    w.StartRunning();
    w.control->TryJump();
    w.StepUntil([&] { return w.control->_gravityActiveAndEnabled && w.Body().y < 1.5f; });
    w.control->SetGravityActive(false);
    // Both values are taken once gravity is off. The 60 steps that follow last 0.94 s, far longer
    // than the 0.15 s grace time, so a timer still running would show.
    const float y = w.Body().y;
    const float grace = w.control->_coyoteTimer;
    w.Step(60);
    EXPECT_FLOAT_EQ(w.Body().y, y);
    EXPECT_FLOAT_EQ(w.control->_coyoteTimer, grace);
    EXPECT_TRUE(w.control->isJumping) << "no landing test";
    w.control->SetGravityActive(true);
    EXPECT_GE(w.StepUntil([&] { return !w.control->isJumping; }, 2000), 0);
}

TEST(HeroGround, ASideRampTurnsALaneChangeBackOncePerChange) {
    HeroWorld w;
    // Adds a thin wall along the track at the given x, on the side ramp layer.
    auto wall = [&](float x) {
        platform::GameObject& side = w.world.Create("SideRamp");
        side.SetLayer(platform::Layers::SideRamp);
        side.transform().SetPosition(HeroWorld::Vector(x, 1.0f, 100.0f));
        side.AddComponent<platform::BoxCollider>(HeroWorld::Vector(0.2f, 2.0f, 300.0f));
    };
    wall(-2.3f);  // between the mid and the left lane
    wall(0.6f);   // met on the way back: the same change bounces once
    w.StartRunning();
    w.control->TryMoveLeft();
    w.StepUntil([&] { return !w.control->_isChangingLane; });
    EXPECT_FLOAT_EQ(w.control->_targetPosX, 0.0f);
    EXPECT_FLOAT_EQ(w.Body().x, 0.0f);
    // A count of 1 proves that the second wall did not turn him again.
    EXPECT_EQ(std::count(w.run.sounds.begin(), w.run.sounds.end(), "action_collide_and_tripped"), 1);
    EXPECT_FALSE(w.control->_isHittingSideramp) << "cleared when the change ends";
}
