/*
 * Steps a headless scene frame by frame and compares particle counts, stop callbacks and the state
 * of single particles with values worked out by hand. MakeSystem prepares a system that waits for
 * Play or Emit, and StopListener on the same object records the frame in which a stop is reported.
 * A particle made in frame k with a lifetime of n frames is gone in frame k + n, and the expected
 * counts follow from that. The ParticleLook tests read particles directly to check size, colour
 * and motion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

// Seconds per frame. The expected numbers depend on it: rate 10 gives one particle per frame, and
// a lifetime of 1 lasts ten frames.
constexpr double kDt = 0.1;

// Notes the frames in which its object's particle system reported a stop.
class StopListener final : public Component {
public:
    PIMO_COMPONENT(StopListener)
    std::vector<std::int64_t> frames;
    // Stores the frame number and not just a flag, so a test can check both when the stop came and
    // that it came once.
    void OnParticleSystemStopped() override { frames.push_back(Time::frameCount()); }
};

// Switches playOnAwake off, because the tests count frames from their own Play or Emit. The
// returned reference belongs to an object in the given world and must not be used after that world
// is gone.
ParticleSystem& MakeSystem(HeadlessScene& world, float rate, float lifetime, bool loop = true, float duration = 5.0f) {
    GameObject& object = world.Create("Effect");
    auto& ps = object.AddComponent<ParticleSystem>();
    ps.main().playOnAwake = false;
    ps.main().loop = loop;
    ps.main().duration = duration;
    ps.main().startLifetime = lifetime;
    ps.emission().rateOverTime = rate;
    return ps;
}

TEST(ParticleSystem, LiveCountsFollowRatesBurstsAndLifetimes) {
    struct Case {
        float rate;
        float lifetime;
        std::vector<ParticleBurst> bursts;
        bool loop;
        float duration;
        int maxParticles;
        int frames;
        int expected;
        const char* why;
    };
    // Traced for the cycle that does not loop: 0.5 s at rate 10 emits in frames 1 to 5. After 12
    // frames those from frames 1 and 2 have lived their second, which leaves 3. For the repeated
    // burst, 3 x 2 = 6 particles are all still alive, since 10 frames are shorter than their 5 s.
    const Case cases[] = {
        {10, 1, {}, true, 5, 1000, 5, 5, "10 per second, one per frame of 0.1 s"},
        {10, 1, {}, true, 5, 1000, 30, 10, "a steady state of rate x lifetime"},
        {10, 1, {}, false, 0.5f, 1000, 12, 3, "the emission ends with a cycle that does not loop"},
        {0, 2, {{0, 30}}, false, 1, 1000, 1, 30, "a burst at 0 comes with the first frame"},
        {0, 2, {{0, 30}}, false, 1, 1000, 21, 0, "its particles die after their lifetime"},
        {0, 0.25f, {{0, 5}}, true, 1, 1000, 11, 5, "a looping burst comes again each cycle"},
        {0, 5, {{0.2f, 2, 3, 0.1f}}, true, 5, 1000, 10, 6, "a burst repeated three times"},
        {100, 5, {}, true, 5, 20, 10, 20, "maxParticles caps the count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A world of its own for each case starts the frames and particles afresh.
        HeadlessScene world(kDt);
        ParticleSystem& ps = MakeSystem(world, c.rate, c.lifetime, c.loop, c.duration);
        // Set before Play, so that a burst at time 0 can come with the first frame.
        ps.emission().bursts = c.bursts;
        ps.main().maxParticles = c.maxParticles;
        ps.Play();
        world.Step(c.frames);
        EXPECT_EQ(ps.particleCount(), c.expected);
    }
}

TEST(ParticleSystem, TheStoppedCallbackComesOnceWhenTheLastParticleHasDied) {
    HeadlessScene world(kDt);
    ParticleSystem& ps = MakeSystem(world, 10, 1);
    ps.main().stopAction = ParticleSystemStopAction::Callback;
    auto& listener = ps.gameObject().AddComponent<StopListener>();
    ps.Play();
    world.Step(10);
    // Stop ends the emission but leaves the ten live particles to run out, so the system is not
    // yet fully stopped and no callback is due.
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 10);
    // Now at frame 19. The particle from frame 10 is the last one left, and it dies in frame 20,
    // which is when the callback must come.
    world.Step(9);
    EXPECT_TRUE(listener.frames.empty()) << "particles still live";
    EXPECT_EQ(ps.particleCount(), 1);
    // Runs on to frame 24, past the stop, so that a repeated callback would appear in the list.
    world.Step(5);
    EXPECT_EQ(listener.frames, std::vector<std::int64_t>{20});
    EXPECT_TRUE(ps.isStopped());
}

TEST(ParticleSystem, StopCallbacksForTheEndOfACycleAClearAndAnEmptyStop) {
    struct Case {
        bool stop;
        bool clear;
        std::int64_t expected;
        const char* why;
    };
    // First case: emission runs in frames 1 to 5, and the last particle lives three frames more,
    // so the stop comes in frame 8. Second case: stopped and cleared after frame 2, so the next
    // frame, 3, reports it.
    const Case cases[] = {
        {false, false, 8, "a cycle of 0.5 s that does not loop, particles of 0.3 s"},
        {true, true, 3, "a clear right after a stop ends it in the next systems phase"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeadlessScene world(kDt);
        ParticleSystem& ps = MakeSystem(world, 10, 0.3f, false, 0.5f);
        ps.main().stopAction = ParticleSystemStopAction::Callback;
        auto& listener = ps.gameObject().AddComponent<StopListener>();
        ps.Play();
        world.Step(2);
        if (c.stop) ps.Stop();
        if (c.clear) ps.Clear();
        // Goes far beyond both expected frames, so a second callback would be caught as well.
        world.Step(20);
        EXPECT_EQ(listener.frames, std::vector<std::int64_t>{c.expected});
    }

    HeadlessScene world(kDt);
    ParticleSystem& ps = MakeSystem(world, 0, 0.3f);
    ps.main().stopAction = ParticleSystemStopAction::Callback;
    auto& listener = ps.gameObject().AddComponent<StopListener>();
    // Emit without Play: the particles live and die within these ten frames, but the system never
    // played, so there is no end to report.
    ps.Emit(4);
    world.Step(10);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(listener.frames.empty()) << "particles emitted without playing give no stop";
}

TEST(ParticleSystem, PlayOnAwakeRestartsOnActivationAndDeactivationClearsSilently) {
    HeadlessScene world(kDt);
    GameObject& object = world.Create("Snow");
    auto& listener = object.AddComponent<StopListener>();
    auto& ps = object.AddComponent<ParticleSystem>();
    ps.main().stopAction = ParticleSystemStopAction::Callback;
    ps.emission().rateOverTime = 150.0f;
    // playOnAwake keeps its default here, and the system is playing without a call to Play.
    EXPECT_TRUE(ps.isPlaying());
    world.Step(2);
    // 150 per second over two frames of 0.1 s makes 30, with none dead yet.
    EXPECT_EQ(ps.particleCount(), 30);
    // Deactivating empties the system at once, without a step. The stop action is set to Callback,
    // yet the listener must hear nothing, neither now nor in the following frames.
    object.SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    world.Step(2);
    EXPECT_TRUE(listener.frames.empty());
    object.SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
}

TEST(ParticleSystem, ModulesReadAndWriteAsTheGameUsesThem) {
    HeadlessScene world(kDt);
    ParticleSystem& ps = MakeSystem(world, 150, 1);
    ps.main().startLifetime = MinMaxCurve(0.5f, 2.5f);
    EXPECT_EQ(ps.LargestStartLifetime(), 2.5f);
    EXPECT_EQ(ps.emission().rateOverTime.constant(), 150.0f);
    ps.emission().rateOverTime = 0.0f;
    // Adds -10 to the multiplier. The expected -9 therefore also fixes its default at 1.
    ps.velocityOverLifetime().zMultiplier += -0.5f * 20.0f;
    EXPECT_EQ(ps.velocityOverLifetime().zMultiplier, -9.0f);

    ps.Play();
    world.Step(5);
    EXPECT_EQ(ps.particleCount(), 0) << "rate 0 emits nothing";
    // Emit works although the rate is 0. From here the steps add up to 4, 14 and 25 frames, so the
    // particles' ages at the checks are 0.4, 1.4 and 2.5 s, against lifetimes drawn between 0.5
    // and 2.5 s.
    ps.Emit(50);
    world.Step(4);
    EXPECT_EQ(ps.particleCount(), 50) << "no lifetime is below 0.5 s";
    world.Step(10);
    EXPECT_GT(ps.particleCount(), 0);
    EXPECT_LT(ps.particleCount(), 50) << "lifetimes are drawn across the range";
    world.Step(11);
    EXPECT_EQ(ps.particleCount(), 0) << "no lifetime is above 2.5 s";

    ps.Pause();
    EXPECT_TRUE(ps.isPaused());
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
}

}  // namespace

TEST(ParticleLook, ColourAndSizeFollowTheirCurvesOverEachParticlesLife) {
    HeadlessScene world(kDt);
    // With a lifetime of 1 s, a particle's age in seconds is also its share of life. Rate 0 keeps
    // the single emitted particle alone.
    ParticleSystem& ps = MakeSystem(world, 0.0f, 1.0f, false, 1.0f);
    ParticleLookModule& look = ps.look();
    look.enabled = true;
    look.SetStartColors({Color(1.0f, 0.5f, 0.0f, 1.0f)});
    look.startSize = 2.0f;
    look.startSpeed = 0.0f;
    look.colorOverLifetime = ParticleGradient{{0.0f, Color::White}, {0.5f, Color::White.WithAlpha(0.8f)},
                                              {1.0f, Color(0.0f, 0.0f, 0.0f, 0.0f)}};
    look.sizeOverLifetime = ParticleCurve{{0.0f, 0.5f}, {0.2f, 1.0f}, {1.0f, 0.0f}};
    ps.Emit(1);
    struct Sample {
        float life;  // share of the particle's second
        float size;
        float red;
        float alpha;
    };
    // Values run in straight lines between keys. At 0.8 the size curve is 1 - 0.6 / 0.8 = 0.25,
    // times the start size 2 gives 0.5. The colour is 0.3 / 0.5 = 60% of the way to its last key,
    // so red is 0.4 and alpha 0.8 x 0.4 = 0.32.
    const Sample samples[] = {
        {0.0f, 1.0f, 1.0f, 1.0f},    // the first keys
        {0.1f, 1.5f, 1.0f, 0.96f},   // halfway up the size's first line
        {0.2f, 2.0f, 1.0f, 0.92f},   // on the size's peak key
        {0.5f, 1.25f, 1.0f, 0.8f},   // on the colour's middle key
        {0.8f, 0.5f, 0.4f, 0.32f},   // both going down to the last keys
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.life);
        // Steps until the particle reaches the sampled share. The count is tested before the first
        // particle is read, so a dead one is not accessed. The 1e-4 absorbs rounding from adding
        // up 0.1, and the limit of 20 ends the loop if the particle does not age.
        for (int i = 0; i < 20 && ps.particleCount() == 1 && ps.particles()[0].Life() + 1e-4f < s.life; ++i)
            world.Step(1);
        ASSERT_EQ(ps.particleCount(), 1);
        const Particle& p = ps.particles()[0];
        EXPECT_NEAR(p.Life(), s.life, 1e-4f);
        EXPECT_NEAR(ps.SizeOf(p), s.size, 1e-4f);
        const Color c = ps.ColorOf(p);
        EXPECT_NEAR(c.r, s.red, 1e-4f);
        EXPECT_NEAR(c.g, 0.5f * s.red, 1e-4f) << "the start colour is multiplied through";
        EXPECT_NEAR(c.a, s.alpha, 1e-4f);
    }
    // Empty curves leave the start values alone; a curve is held flat past its keys.
    ParticleCurve none;
    EXPECT_FLOAT_EQ(none.Evaluate(0.3f, 1.0f), 1.0f);
    // The second argument is the value for a curve without keys. This curve has keys, so the 9
    // must not show: before the first key it gives 0.5, after the last 0.
    EXPECT_FLOAT_EQ(look.sizeOverLifetime.Evaluate(-1.0f, 9.0f), 0.5f);
    EXPECT_FLOAT_EQ(look.sizeOverLifetime.Evaluate(2.0f, 9.0f), 0.0f);
}

TEST(ParticleLook, ParticlesStartInTheirConeAndFallWithGravityWhereTheyWereEmitted) {
    HeadlessScene world(kDt);
    ParticleSystem& ps = MakeSystem(world, 0.0f, 10.0f, false, 1.0f);
    ps.gameObject().transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    ParticleLookModule& look = ps.look();
    look.enabled = true;
    look.startSpeed = 4.0f;
    look.coneAngle = 30.0f;
    look.gravity = 10.0f;
    look.startRotation = MinMaxCurve(0.0f, 90.0f);
    look.rotationSpeed = 100.0f;
    // Emit starts particles at the object's position and EmitAt at the given point. Both add them
    // at once, so the 50 can be checked before any step.
    ps.Emit(40);
    ps.EmitAt(Vector3(0.0f, 20.0f, 0.0f), 10);
    ps.gameObject().transform().SetPosition(Vector3(50.0f, 0.0f, 0.0f));  // world space: what was emitted stays
    ASSERT_EQ(ps.particleCount(), 50);
    const float cosCone = std::cos(30.0f * 3.14159265f / 180.0f);
    for (int i = 0; i < 50; ++i) {
        const Particle& p = ps.particles()[static_cast<std::size_t>(i)];
        EXPECT_NEAR(glm::length(p.velocity), 4.0f, 1e-3f);
        // Velocity y over the speed is the cosine of the angle to straight up. Inside a 30 degree
        // cone it is at least cos 30, about 0.866.
        EXPECT_GE(p.velocity.y / 4.0f, cosCone - 1e-4f) << "within the cone round up";
        EXPECT_EQ(p.position, i < 40 ? Vector3(5.0f, 0.0f, 0.0f) : Vector3(0.0f, 20.0f, 0.0f));
    }
    // A copy, because the step below changes the particle in place and the old values are needed
    // for comparison.
    const Particle first = ps.particles()[0];
    // Stops at the first step that ages the particle, so that exactly one frame of motion is
    // compared; the check on dt confirms it.
    for (int i = 0; i < 3 && ps.particles()[0].age == 0.0f; ++i) world.Step(1);
    const Particle& moved = ps.particles()[0];
    const float dt = moved.age;
    ASSERT_NEAR(dt, static_cast<float>(kDt), 1e-5f);
    EXPECT_NEAR(moved.velocity.y, first.velocity.y - 10.0f * dt, 1e-4f);
    EXPECT_NEAR(moved.position.x, first.position.x + first.velocity.x * dt, 1e-4f);
    EXPECT_NEAR(moved.rotation, first.rotation + 100.0f * dt, 1e-3f);
    // The horizontal speed is at most 4 x sin 30 = 2, so after 0.1 s x can be 5.2 at most. A
    // particle carried along would be near 50.
    EXPECT_LT(moved.position.x, 10.0f) << "the emitter's move took nothing along";
}
