#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

constexpr double kDt = 0.1;

// Notes the frames in which its object's particle system reported a stop.
class StopListener final : public Component {
public:
    PIMO_COMPONENT(StopListener)
    std::vector<std::int64_t> frames;
    void OnParticleSystemStopped() override { frames.push_back(Time::frameCount()); }
};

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
        HeadlessScene world(kDt);
        ParticleSystem& ps = MakeSystem(world, c.rate, c.lifetime, c.loop, c.duration);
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
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 10);
    world.Step(9);
    EXPECT_TRUE(listener.frames.empty()) << "particles still live";
    EXPECT_EQ(ps.particleCount(), 1);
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
        world.Step(20);
        EXPECT_EQ(listener.frames, std::vector<std::int64_t>{c.expected});
    }

    HeadlessScene world(kDt);
    ParticleSystem& ps = MakeSystem(world, 0, 0.3f);
    ps.main().stopAction = ParticleSystemStopAction::Callback;
    auto& listener = ps.gameObject().AddComponent<StopListener>();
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
    EXPECT_TRUE(ps.isPlaying());
    world.Step(2);
    EXPECT_EQ(ps.particleCount(), 30);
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
    ps.velocityOverLifetime().zMultiplier += -0.5f * 20.0f;
    EXPECT_EQ(ps.velocityOverLifetime().zMultiplier, -9.0f);

    ps.Play();
    world.Step(5);
    EXPECT_EQ(ps.particleCount(), 0) << "rate 0 emits nothing";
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
