/*
 * Moves the hero's node along the track and checks position, distance and speed step by step.
 * Speeds are chosen so that a step of 1/64 s covers a handy distance, and they are set before
 * RestartGame, which takes them over. SetIsRunning(true) already makes the first path step, so
 * several tests check right after it. Setting _totalDistanceTraveled to 80 skips the straight
 * opening stretch, after which the curves in pathCurves lead the way.
 */
#include <gtest/gtest.h>

#include "HeroTestWorld.hpp"
#include "platform/math/VectorMath.hpp"
#include "track/BezierCurve.hpp"
#include "track/ChunkObject.hpp"

using namespace pimo;
using platform::Vector3;
using test::HeroWorld;

namespace {

// A straight curve from `from` to `to`, on its own object at the origin.
BezierCurve& Straight(HeroWorld& w, const Vector3& from, const Vector3& to) {
    BezierCurve& curve = w.world.Create("Curve").AddComponent<BezierCurve>();
    // Both handles are zero, which makes the line between the two points straight. UpdateCurve
    // follows once both points are in the list.
    curve.points.emplace_back(from, Vector3(0.0f), Vector3(0.0f));
    curve.points.emplace_back(to, Vector3(0.0f), Vector3(0.0f));
    curve.UpdateCurve();
    return curve;
}

}  // namespace

TEST(HeroPath, TheFirstEightyUnitsRunStraightAndEachStepReportsSpeedTimesStep) {
    HeroWorld w;
    w.run.setting.speed = 10.0f;
    w.control->RestartGame();
    w.StartRunning();
    int steps = 0;
    // The limit of 1000 ends the loop if the hero does not move; the step count below then fails.
    while (w.control->_totalDistanceTraveled < CharacterControl::kStraightStretch && steps < 1000) {
        const Vector3 node = w.control->transform().position();
        ASSERT_FLOAT_EQ(node.x, 0.0f);
        ASSERT_FLOAT_EQ(platform::Angle(w.control->transform().forward(), platform::Axis::Forward), 0.0f);
        // The last distance reported to the run must be that of the latest step, so this is
        // checked before stepping again.
        ASSERT_FLOAT_EQ(w.run.travelled.back(), w.control->totalSpeed() * static_cast<float>(HeroWorld::kStep));
        w.Step();
        ++steps;
    }
    EXPECT_NEAR(w.control->transform().position().z, 80.0f, 0.2f);
    // 80 / 10 = 8 s, and 8 * 64 = 512 steps.
    EXPECT_NEAR(steps, 512, 2) << "80 units at 10 a second";
}

TEST(HeroPath, AStepPastTheEndOfACurveCarriesTheOvershootIntoTheNext) {
    HeroWorld w;
    w.run.setting.speed = 736.0f;  // 11.5 units a step
    // The cap has to lie above 736, or the speed would be cut and the step would no longer be
    // 11.5.
    w.run.setting.maxSpeed = 1000.0f;
    w.control->RestartGame();
    BezierCurve& a = Straight(w, Vector3(0.0f, 0.0f, 80.0f), Vector3(0.0f, 0.0f, 90.0f));
    BezierCurve& b = Straight(w, Vector3(0.0f, 0.0f, 90.0f), Vector3(0.0f, 0.0f, 130.0f));
    w.control->_totalDistanceTraveled = 80.0f;
    w.control->pathCurves = {&a, &b};
    w.control->SetIsRunning(true);  // first step: at a's start, then 11.5 on
    // A step places the node first and moves the distance on afterwards, so he still stands at the
    // start of the first curve. That curve is 10 long: 11.5 uses it up, it leaves the list, and
    // 1.5 is left for the second.
    EXPECT_FLOAT_EQ(w.control->transform().position().z, 80.0f);
    ASSERT_EQ(w.control->pathCurves.size(), 1u);
    EXPECT_EQ(w.control->pathCurves.front(), &b);
    EXPECT_FLOAT_EQ(w.control->distanceTraveledInCurrentChunk(), 1.5f);
    w.Step();
    // The second step places him at that remainder: 90 + 1.5 = 91.5.
    EXPECT_FLOAT_EQ(w.control->transform().position().z, 91.5f);
}

TEST(HeroPath, TheSpeedRampClimbsEveryIntervalAndStopsAtTheCap) {
    struct Case {
        float base, elapsed, powerUp, bike;
        // State after one step: the speed without bonuses, the clock of the ramp, and the speed he
        // really runs at.
        float wantBase, wantElapsed, wantTotal;
        const char* why;
    };
    constexpr float dt = 1.0f / 64.0f;
    // The bonus row traced: 40 climbs by 2/64 to 40.03, the power-up adds 10, the sum is cut to
    // 47, and the bike's 6 goes on top, giving 53. In the row starting at 46.99 the base ends at
    // 47.02, yet the total stays 47.
    const Case cases[] = {
        {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, dt, 1.0f, "the start speed holds for the first interval"},
        {1.0f, 59.99f, 0.0f, 0.0f, 1.0f + 2.0f * dt, 59.99f + dt, 1.0f + 2.0f * dt, "then climbs at 2 a second"},
        {4.0f, 70.0f, 0.0f, 0.0f, 4.0f, 70.0f + dt, 4.0f, "held at the step's target"},
        {20.0f, 0.0f, 0.0f, 0.0f, 1.0f, dt, 1.0f, "a super car start comes down to the target"},
        {47.0f, 10.0f, 0.0f, 0.0f, 47.0f, 10.0f, 47.0f, "at the cap the clock stops"},
        {46.99f, 1000.0f, 0.0f, 0.0f, 46.99f + 2.0f * dt, 1000.0f + dt, 47.0f, "the last climb may pass the cap"},
        {40.0f, 900.0f, 10.0f, 6.0f, 40.0f + 2.0f * dt, 900.0f + dt, 53.0f, "the bonus comes above the cap"},
        {45.0f, 900.0f, 6.0f, 0.0f, 45.0f + 2.0f * dt, 900.0f + dt, 47.0f, "a bought speed-up only reaches the cap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeroWorld w;
        w.control->baseSpeed = c.base;
        w.control->_timeElapsed = c.elapsed;
        w.control->SetPowerUpSpeed(c.powerUp);
        w.control->SetBikeSpeedBonus(c.bike);
        w.control->SetIsRunning(true);  // one path step at once
        EXPECT_FLOAT_EQ(w.control->baseSpeed, c.wantBase);
        EXPECT_FLOAT_EQ(w.control->_timeElapsed, c.wantElapsed);
        EXPECT_FLOAT_EQ(w.control->totalSpeed(), c.wantTotal);
    }
}

TEST(HeroPath, WithNoCurveAheadAndNoEntryPointTheHeroKeepsHisHeading) {
    HeroWorld w;
    w.run.setting.speed = 32.0f;
    w.control->RestartGame();
    w.control->transform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    w.control->_totalDistanceTraveled = 80.0f;
    w.control->SetIsRunning(true);
    w.Step(64);
    const Vector3 node = w.control->transform().position();
    // 0.5 a step over 64 steps is 32 units. The first step inside SetIsRunning may add another
    // 0.5, hence the tolerance of 0.6.
    EXPECT_NEAR(node.x, 32.0f, 0.6f) << "on along +x, the last heading";
    EXPECT_NEAR(node.z, 0.0f, 1e-3f);
    EXPECT_TRUE(w.control->isRunning());
}

TEST(HeroPath, TheForcedSearchEntersTheChunkWhoseEntryPointLiesAhead) {
    HeroWorld w;
    w.run.setting.speed = 64.0f;  // one unit a step
    w.run.setting.maxSpeed = 100.0f;
    w.control->RestartGame();
    // A chunk ahead whose entry trigger the lane trigger will not reach in time.
    platform::GameObject& root = w.world.Create("Chunk");
    BezierCurve& next = root.AddComponent<BezierCurve>();
    next.points.emplace_back(Vector3(0.0f, 0.0f, 100.0f), Vector3(0.0f), Vector3(0.0f));
    next.points.emplace_back(Vector3(0.0f, 0.0f, 180.0f), Vector3(0.0f), Vector3(0.0f));
    next.UpdateCurve();
    ChunkObject& chunk = root.AddComponent<ChunkObject>();
    // Made a child of the chunk's object, which ties the entry point to the chunk that is to be
    // entered.
    platform::GameObject& entry = w.world.Create("EntryPoint", &root.transform());
    entry.SetLayer(platform::Layers::EntryPoint);
    entry.transform().SetPosition(Vector3(0.0f, 5.0f, 100.0f));
    entry.AddComponent<platform::BoxCollider>(Vector3(9.0f, 10.0f, 2.0f)).SetIsTrigger(true);

    // One unit long, so the first step uses it up and leaves no curve. That starts the search,
    // with the entry point at 100 still about 19 units ahead.
    BezierCurve& last = Straight(w, Vector3(0.0f, 0.0f, 80.0f), Vector3(0.0f, 0.0f, 81.0f));
    w.control->_totalDistanceTraveled = 80.0f;
    w.control->pathCurves = {&last};
    w.control->SetIsRunning(true);
    EXPECT_FALSE(entry.activeSelf()) << "the entry point that was found can no longer trigger";
    EXPECT_EQ(w.control->currentChunk(), &chunk);
    // The list was empty after the last curve ended, so this one curve was taken from the chunk
    // found.
    ASSERT_EQ(w.control->pathCurves.size(), 1u);
    EXPECT_EQ(w.control->pathCurves.front(), &next);
}
