/*
 * Asks an effect pool for copies and checks when they appear, in what order, and when they go
 * back. Requests only join a queue; a serving routine works through it on later frames within a
 * time budget, so tests step the world before they look at the result. The x of a requested
 * position serves as a label that shows which requests have been served.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Time.hpp"
#include "platform/scene/GameObject.hpp"
#include "SilentLog.hpp"
#include "support/HeadlessScene.hpp"
#include "track/EffectPoolManager.hpp"

using namespace pimo;
using platform::GameObject;
using platform::Vector3;

namespace {

// A stopwatch that moves on by `perRead` ticks each time it is read, as if
// each request took that long to serve.
class BusyStopwatch final : public platform::IClocks {
public:
    // Puts itself in place of the process-wide clocks for as long as it lives and restores the
    // previous ones afterwards. The base clocks are held by reference and must outlive it.
    BusyStopwatch(const platform::IClocks& base, std::int64_t perRead) : m_base(base), m_perRead(perRead) {
        m_previous = platform::Clocks::Set(this);
    }
    ~BusyStopwatch() override { platform::Clocks::Set(m_previous); }
    // The extra ticks add up over reads: with 2,000 per read, the third read is 6,000 ahead of the
    // base. The counter is mutable because the interface makes reading const.
    int64_t StopwatchTicks() const override { return m_base.StopwatchTicks() + (m_extra += m_perRead); }
    platform::DateTime UtcNow() const override { return m_base.UtcNow(); }
    platform::DateTime LocalNow() const override { return m_base.LocalNow(); }

private:
    const platform::IClocks& m_base;
    std::int64_t m_perRead;
    mutable std::int64_t m_extra = 0;
    platform::IClocks* m_previous = nullptr;
};

struct EffectWorld {
    explicit EffectWorld(int smokes = 12) {
        smoke = GameObject::CreateTemplate("Smoke");
        spark = GameObject::CreateTemplate("Spark");
        GameObject& holder = world.Create("EffectPools");
        holder.SetActive(false);  // configured before it wakes
        pools = &holder.AddComponent<EffectPoolManager>();
        pools->objectsToPool = {{"PowerUpSmoke", smokes, smoke.get()}, {"Spark", 1, spark.get()}};
        pools->poolAtCreation = true;
        holder.SetActive(true);
        // Copies may take several frames to make, so the world runs until the whole configured
        // number exists.
        world.RunUntil([&] { return pools->totalPooled() == pools->totalPoolSize(); }, 100);
        world.Step();  // the serving routine starts
    }
    // The handed-out copies of the smoke pool, by the x of where they stand.
    std::vector<float> ShownSmokes() const {
        std::vector<float> xs;
        const platform::Transform& holder = pools->transform();
        for (int i = 0; i < holder.childCount(); ++i) {
            const GameObject& copy = holder.GetChild(i)->gameObject();
            if (copy.name().starts_with("Smoke") && copy.activeSelf()) xs.push_back(copy.transform().position().x);
        }
        // Sorted, so the result does not depend on the order of the holder's children. Serving
        // order shows in which labels are out after each frame.
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // With 0 seconds the copy stays out until something stores it; a positive time sends it back
    // by itself.
    void Request(float x, float seconds = 0.0f, std::uint32_t hash = EffectPoolManager::Hash("PowerUpSmoke")) {
        pools->GetObjectDelayed(hash, Vector3(x, 0.0f, 0.0f), platform::kIdentity, true, seconds);
    }

    test::HeadlessScene world;
    std::unique_ptr<GameObject> smoke, spark;
    EffectPoolManager* pools = nullptr;
};

}  // namespace

TEST(EffectPools, CopiesAreMadeOnceSwitchedOffAndQueuedWithPowerOfTwoRoom) {
    EffectWorld effects(5);
    EXPECT_EQ(effects.pools->totalPoolSize(), 6);
    EXPECT_EQ(effects.pools->totalPooled(), 6);
    EXPECT_EQ(effects.pools->readyCount(EffectPoolManager::Hash("PowerUpSmoke")), 5u);
    // Room is the next power of two that holds the pool: 8 for five copies, 1 for a single one.
    EXPECT_EQ(effects.pools->queueRoom(EffectPoolManager::Hash("PowerUpSmoke")), 8u);
    EXPECT_EQ(effects.pools->queueRoom(EffectPoolManager::Hash("Spark")), 1u);
    EXPECT_TRUE(effects.ShownSmokes().empty());
}

TEST(EffectPools, ABurstIsServedInRequestOrderWithinEachFramesBudget) {
    EffectWorld effects;
    for (int i = 0; i < 10; ++i) effects.Request(static_cast<float>(i));
    EXPECT_TRUE(effects.ShownSmokes().empty()) << "requests wait for the serving routine";

    {
        // Each request costs 2,000 ticks of the 5,000 a frame may spend: three a frame.
        BusyStopwatch busy(effects.world.clocks(), 2000);
        // After two requests 4,000 ticks are spent, still under 5,000, so a third is served; it
        // brings the total to 6,000 and ends the frame's work.
        effects.world.Step();
        EXPECT_EQ(effects.ShownSmokes(), (std::vector<float>{0, 1, 2}));
        effects.world.Step();
        EXPECT_EQ(effects.ShownSmokes(), (std::vector<float>{0, 1, 2, 3, 4, 5}));
    }
    // With time to spare the rest go out in one frame.
    effects.world.Step();
    EXPECT_EQ(effects.ShownSmokes(), (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(effects.pools->pendingRequests(), 0u);
}

TEST(EffectPools, ATimedCopyGoesBackAfterItsScaledSecondsAndNeverAtTimeScaleZero) {
    EffectWorld effects;
    effects.Request(1.0f, 2.0f);
    effects.world.Step();
    ASSERT_EQ(effects.ShownSmokes().size(), 1u);
    EXPECT_EQ(effects.pools->timedCount(), 1u);
    effects.world.StepSeconds(1.9);
    EXPECT_EQ(effects.ShownSmokes().size(), 1u);
    effects.world.StepSeconds(0.2);
    EXPECT_TRUE(effects.ShownSmokes().empty());
    EXPECT_EQ(effects.pools->readyCount(EffectPoolManager::Hash("PowerUpSmoke")), 12u);

    effects.Request(2.0f, 2.0f);
    effects.world.Step();
    // Five seconds at scale 0 use up none of the copy's two. The scale is process-wide, so it is
    // put back to 1 before the remaining time is run.
    platform::Time::SetTimeScale(0.0f);
    effects.world.StepSeconds(5.0);
    EXPECT_EQ(effects.ShownSmokes().size(), 1u);
    platform::Time::SetTimeScale(1.0f);
    effects.world.StepSeconds(2.1);
    EXPECT_TRUE(effects.ShownSmokes().empty());
}

TEST(EffectPools, FailedRequestsAreDroppedWithTheirReasonAndServingGoesOn) {
    EffectWorld effects;
    test::SilentLines log;
    const std::uint32_t spark = EffectPoolManager::Hash("Spark");
    // The first request takes the pool's single copy, with no return time, so it is still out when
    // the next one is served and at the end of the test.
    effects.Request(0.0f, 0.0f, spark);
    effects.Request(0.0f, 0.0f, spark);             // its only copy is out
    effects.Request(0.0f, 0.0f, 0xDEADBEEFu);       // no such pool
    effects.Request(7.0f);                          // still served, in the same frame
    effects.world.Step();
    EXPECT_TRUE(log.Has("Pool Spark is empty"));
    EXPECT_TRUE(log.Has("Pool with hash " + std::to_string(0xDEADBEEFu) + " is not found"));
    EXPECT_EQ(effects.ShownSmokes(), (std::vector<float>{7}));
    EXPECT_EQ(effects.pools->pendingRequests(), 0u);
    effects.world.Step(3);
    EXPECT_EQ(effects.pools->readyCount(spark), 0u) << "a dropped request is not served later";

    // Storing something that never was pooled here only switches it.
    GameObject& stranger = effects.world.Create("Stranger");
    effects.pools->StoreObject(stranger, false);
    EXPECT_FALSE(stranger.activeSelf());
    EXPECT_TRUE(log.Has("Object does not belong in any pool"));
}
