/*
 * Follows a ball from lying on the track, through the kick and the timed flight, to the burst at
 * the boss's target. Each test builds a BallWorld, which joins a pickup world to a boss that
 * counts hits; Place puts a ball in play and Reach brings it to the hero and steps once, which is
 * what kicks it. The outcome is then read from the ball's state, the boss's hits and the names
 * counted by the run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameConfigs.hpp"
#include "core/IBossCharacter.hpp"
#include "hero/PowerBall.hpp"
#include "platform/engine/Time.hpp"
#include "support/LogCapture.hpp"
#include "PickupTestWorld.hpp"

namespace pimo {

using platform::Vector3;

namespace {

// A boss that counts its hits, with its ball target 30 units ahead of the hero.
class StandInBoss final : public IBossCharacter {
public:
    platform::Transform* StickPoint() override { return nullptr; }
    void StartRewardCountdown() override {}
    platform::Transform* BallTargetTransform() override { return target; }
    void PlayDamageAnimation() override { ++hits; }
    platform::Transform* target = nullptr;
    int hits = 0;
};

struct BallWorld {
    // The members are declared below but are already built when this body runs, so the target can
    // be created in w's world and placed relative to the hero.
    BallWorld() {
        target = &w.world.Create("BallTarget").transform();
        target->SetPosition(w.body->transform().position() + Vector3(0.0f, 3.0f, 30.0f));
        boss.target = target;
        w.run->boss = &boss;
    }
    // A ball in play `ahead` units in front of the hero, on chunk `index`.
    PowerBall& Place(float ahead = 20.0f, int index = 1) {
        platform::GameObject* object = platform::Prefabs::Instantiate(PickupPrefabs::PowerBall);
        EXPECT_NE(object, nullptr);
        PowerBall& ball = *object->GetComponent<PowerBall>();
        // The ball gets its manager and its place before Spawn puts it in play.
        ball.SetTrackManager(w.pickups);
        ball.SetPosition(w.body->transform().position() + Vector3(0.0f, 1.0f, ahead), index);
        ball.Spawn();
        return ball;
    }
    void Reach(PowerBall& ball) {
        // Half a unit ahead and one unit up is close enough for the next step to make contact, so
        // callers needn't run the hero up to the ball.
        ball.transform().SetPosition(w.body->transform().position() + Vector3(0.0f, 1.0f, 0.5f));
        w.world.Step();
    }

    test::PickupWorld w;
    StandInBoss boss;
    platform::Transform* target = nullptr;
};

}  // namespace

TEST(PowerBall, AKickedBallFliesForItsDurationHitsTheBossOnlyWhileItCanAndBurstsThere) {
    struct Case {
        bool heroRunning;
        bool escaping;
        int hits;
        const char* what;
    };
    const Case cases[] = {
        {true, false, 1, "a hit"},
        {true, true, 0, "the boss's escape has begun"},
        {false, false, 0, "the hero is not running"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BallWorld b;
        PowerBall& ball = b.Place();
        // A second ball, out of reach, shows that the kick also acts on balls that were not
        // kicked.
        PowerBall& other = b.Place(40.0f);
        IBossCharacter::IntervalElapsedWithoutDamage.Raise(&b.boss);
        EXPECT_TRUE(ball.instructionUI->activeSelf());
        EXPECT_TRUE(ball.trailParticle->isPlaying());
        b.Reach(ball);
        ASSERT_TRUE(ball.isMoving);
        EXPECT_FALSE(other.instructionUI->activeSelf()) << "any kick hides every instruction";
        EXPECT_EQ(b.w.run->Count("boss_pimo_ball"), 1);
        // Set after the kick and before the landing, so the cases differ only in what holds when
        // the ball arrives: the kick succeeds in all three, the hit in one.
        b.w.control->SetIsRunning(c.heroRunning);
        b.w.run->bossEscaping = c.escaping;

        b.w.world.Step(118);
        EXPECT_TRUE(ball.isMoving) << "still in flight after 118 of its 120 frames";
        EXPECT_TRUE(ball.IsPickedUp);
        // 118 + 3 = 121 steps, just past the flight's 120 frames.
        b.w.world.Step(3);
        EXPECT_FALSE(ball.isMoving);
        EXPECT_FALSE(ball.Spawned());
        EXPECT_EQ(ball.GetWorldPosition(), GameConfigs::HIDDEN);
        EXPECT_EQ(b.boss.hits, c.hits);
        EXPECT_EQ(b.w.run->Count("boss_damage"), c.hits);
        // Checked in every case: the burst plays at the target even when no hit is counted.
        EXPECT_EQ(ball.impactParticle->transform().parent(), b.target) << "the burst shows at the boss";
        EXPECT_TRUE(ball.impactParticle->isPlaying());
        EXPECT_FALSE(ball.trailParticle->isPlaying());

        b.w.world.StepSeconds(1.0);  // past the impact's lifetime
        // The effects must return to the ball, or a reused ball would have left them behind under
        // the boss's target.
        EXPECT_EQ(ball.impactParticle->transform().parent(), &ball.transform());
        EXPECT_EQ(ball.psImpact2->transform().parent(), &ball.transform());
        EXPECT_FALSE(ball.impactParticle->isPlaying());
    }
}

TEST(PowerBall, AKickWithNoBossFightIsIgnoredWithALogLine) {
    BallWorld b;
    // Removed before the ball is placed, so no part of its life sees a boss.
    b.w.run->boss = nullptr;
    PowerBall& ball = b.Place();
    int kicks = 0;
    auto listener = PowerBall::BallKicked.Subscribe([&](PowerBall*) { ++kicks; });
    test::LogCapture log;
    b.Reach(ball);
    // Further steps show that the kick isn't merely delayed.
    b.w.world.Step(5);
    EXPECT_EQ(kicks, 0);
    EXPECT_FALSE(ball.isMoving);
    EXPECT_TRUE(ball.Spawned()) << "it stays where it lies";
    EXPECT_EQ(b.w.run->Count("boss_pimo_ball"), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "no boss fight"));
}

TEST(PowerBall, APausedFlightWaitsAndABallIsKeptOneChunkLongerThanOtherObjects) {
    BallWorld b;
    PowerBall& ball = b.Place();
    b.Reach(ball);
    const Vector3 at = ball.transform().position();
    platform::Time::SetTimeScale(0.0f);
    // 200 steps are well beyond the 120-frame flight, so a flight that counted frames instead of
    // scaled time would have ended here.
    b.w.world.Step(200);
    EXPECT_TRUE(ball.isMoving);
    EXPECT_EQ(ball.transform().position(), at);
    platform::Time::SetTimeScale(1.0f);

    // Placed on chunk 5, the ball is still valid at index 7 (5 + 2) and becomes invalid at 8 (5 +
    // 3).
    PowerBall& lying = b.Place(20.0f, 5);
    EXPECT_FALSE(lying.IsInvalid(7)) << "two chunks behind";
    EXPECT_TRUE(lying.IsInvalid(8)) << "three chunks behind";
}

}  // namespace pimo
