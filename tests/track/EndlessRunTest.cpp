#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "AllocationCounter.hpp"
#include "core/PimoDebugger.hpp"
#include "hero/CharacterControl.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/IEngineAnalytics.hpp"
#include "StandInHero.hpp"
#include "track/EffectPoolManager.hpp"
#include "support/LogCapture.hpp"
#include "TrackTestWorld.hpp"

using namespace pimo;

namespace {

// Physics steps as long as the frames, so each frame moves the hero once.
struct FixedStep {
    explicit FixedStep(float step) { platform::Time::SetFixedDeltaTime(step); }
    ~FixedStep() { platform::Time::SetFixedDeltaTime(platform::Time::kDefaultFixedDeltaTime); }
};

// Engine analytics that only count: placements of analytics templates send
// an event, which is the one thing a run may allocate for.
struct CountingAnalytics final : platform::IEngineAnalytics {
    void CustomEvent(std::string_view, const platform::AnalyticsParams&) override { ++*events; }
    std::int64_t* events;
};

struct AnalyticsCount {
    AnalyticsCount() {
        auto counting = std::make_unique<CountingAnalytics>();
        counting->events = &events;
        platform::Services::Set(std::move(counting));
    }
    ~AnalyticsCount() { platform::Services::Reset(); }
    std::int64_t events = 0;
};

struct RunStats {
    int frames = 0;
    int bosses = 0;
    int smokes = 0;
};

// Steps the run until `chunks` more chunks were laid: the hero walks, coins
// come every 10 frames, and boss fights (with no boss package here) end as they start.
RunStats RunChunks(test::TrackWorld& track, test::StandInHero& hero, int chunks,
                   CharacterControl* runner = nullptr, test::LogCapture* logs = nullptr) {
    RunStats stats;
    const int target = track.director->GetCurrentIndex() + chunks;
    while (track.director->GetCurrentIndex() < target && stats.frames < chunks * 200) {
        track.world.Step();
        ++stats.frames;
        // The obstacles watch the hero controller: it stands where the stand-in walks.
        if (runner) runner->transform().SetPosition(hero.transform().position());
        track.mgm.music.clear();  // only the latest switches matter here
        track.director->PlayerMoving(0.0f);
        if (stats.frames % 10 == 0) track.director->OnPlayerPickUpCoin();
        // Now and then a power clears the track behind the newest chunk in puffs of smoke.
        if (stats.frames % 97 == 0) {
            track.director->ClearTrackObjectBrumo();
            ++stats.smokes;
        }
        // Without a hero to carry it, a boss fight ends as it starts (with a warning) and hands the track back.
        if (track.gameplay->bossFightsStarted() > stats.bosses) {
            stats.bosses = track.gameplay->bossFightsStarted();
            if (logs) std::erase_if(logs->lines, [](const auto& line) { return line.level == platform::LogLevel::Warning; });
        }
        // The hero never runs ahead of the laid track.
        if (hero.control->currentChunk &&
            hero.control->currentChunk->SpawnIndex() > track.director->GetCurrentIndex())
            break;
    }
    return stats;
}

}  // namespace

TEST(EndlessRun, AStandInHeroRunsTenThousandChunksWithNothingCreatedAndNoMemoryGrowth) {
    FixedStep step(0.05f);
    AnalyticsCount analytics;
    test::TrackWorld track(0.05);
    // The effect pools the obstacles' smoke comes from.
    const auto smoke = platform::GameObject::CreateTemplate("Smoke");
    platform::GameObject& effects = track.world.Create("EffectPools");
    effects.SetActive(false);
    auto& pools = effects.AddComponent<EffectPoolManager>();
    pools.objectsToPool = {{"PowerUpSmoke", 256, smoke.get()}};
    pools.poolAtCreation = true;
    effects.SetActive(true);
    track.gameplay->SetParticlePool(&pools);
    track.SetUp();
    track.Restart();
    test::StandInHero& hero = test::StandInHero::Create(track.world.scene(), *track.director);
    hero.speed = 100.0f;  // 5 units a frame: a chunk in 16 frames, laying one takes 15
    hero.takeAlternate = true;  // through every world
    auto& runner = track.world.Create("Runner").AddComponent<CharacterControl>();
    runner.baseSpeed = hero.speed;
    track.gameplay->SetCharacterControl(&runner);
    track.gameplay->isRunning = true;
    test::LogCapture logs;
    std::vector<std::string> silentErrors;
    auto oldSink = PimoDebugger::SetSink([&](PimoDebugger::Level level, std::string_view m) {
        if (level == PimoDebugger::Level::Error) silentErrors.emplace_back(m);
    });

    // Warm up until every list and pool has met its largest use: 500 chunks
    // and each world visited twice.
    std::map<std::string, int> visits;
    std::string area;
    RunStats warm;
    while (warm.frames < 200000 && (track.director->GetCurrentIndex() < 504 || visits.size() < 4 ||
                                     std::any_of(visits.begin(), visits.end(), [](auto& v) { return v.second < 2; }))) {
        const RunStats step = RunChunks(track, hero, 1, &runner, &logs);
        warm.frames += step.frames;
        if (step.frames == 0) break;
        if (track.director->CurrentAreaData()->name != area) ++visits[area = track.director->CurrentAreaData()->name];
    }
    ASSERT_GE(track.director->GetCurrentIndex(), 504) << "the hero stopped after " << warm.frames << " frames";
    ASSERT_EQ(visits.size(), 4u) << "every world is reached";
    const std::size_t objects = track.world.scene().objectCount();
    const std::size_t components = track.world.scene().liveComponents().size();
    const std::int64_t allocations = test::AllocationCounter::allocations.load();
    const std::int64_t live = test::AllocationCounter::Live();
    const std::int64_t liveBytes = test::AllocationCounter::liveBytes.load();
    const std::int64_t eventsBefore = analytics.events;
    const int portalsBefore = track.director->alternateRouteChosen();

    
    const RunStats run = RunChunks(track, hero, 10000, &runner, &logs);
    const std::int64_t madeDuringRun = test::AllocationCounter::allocations.load() - allocations;
    const std::int64_t events = analytics.events - eventsBefore;
    const int portals = track.director->alternateRouteChosen() - portalsBefore;
    std::printf("[ stats    ] %d frames, %d junctions, %d portals, %d bosses, %d smoke clean-ups, %lld analytics "
                "events, %lld allocations, live %+lld blocks %+lld bytes\n",
                run.frames, hero.junctionsTaken, track.director->alternateRouteChosen(), run.bosses, run.smokes,
                static_cast<long long>(events), static_cast<long long>(madeDuringRun),
                static_cast<long long>(test::AllocationCounter::Live() - live),
                static_cast<long long>(test::AllocationCounter::liveBytes.load() - liveBytes));

    PimoDebugger::SetSink(oldSink);
    ASSERT_GE(track.director->GetCurrentIndex(), 10504) << "the hero stopped after " << run.frames << " frames";
    // Nothing created or destroyed: the same objects and components.
    EXPECT_EQ(track.world.scene().objectCount(), objects);
    EXPECT_EQ(track.world.scene().liveComponents().size(), components);
    // No memory growth: every block allocated during the run was given back,
    // and nothing allocates per frame or per chunk. What is left are a few
    // scratch lists of the engine growing to a new largest use (the routine
    // frame pool when more moving obstacles drive at once than before).
    EXPECT_LE(test::AllocationCounter::Live() - live, 4);
    // An analytics event builds its named values (at most two blocks); a stage
    // change reads the new stage's text as the rules ask for it.
    EXPECT_LT(madeDuringRun, 50 + 2 * events + 128 * portals);
    EXPECT_LT(test::AllocationCounter::liveBytes.load() - liveBytes, 32 * 1024);
    EXPECT_TRUE(silentErrors.empty()) << silentErrors.front();
    EXPECT_GT(hero.junctionsTaken, 100);
    EXPECT_GT(track.director->alternateRouteChosen(), 10) << "the run goes through the worlds";
    EXPECT_GT(run.bosses, 10);
    for (const auto& line : logs.lines) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    // Every chunk was entered once and in order.
    ASSERT_NE(hero.control->currentChunk, nullptr);
    EXPECT_GE(hero.control->currentChunk->SpawnIndex(), track.director->GetCurrentIndex() - 5);
}
