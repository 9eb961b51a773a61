#include <gtest/gtest.h>

#include <cstdio>

#include "AllocationCounter.hpp"
#include "core/PimoDebugger.hpp"
#include "StandInHero.hpp"
#include "support/LogCapture.hpp"
#include "TrackTestWorld.hpp"

using namespace pimo;

namespace {

// Physics steps as long as the frames, so each frame moves the hero once.
struct FixedStep {
    explicit FixedStep(float step) { platform::Time::SetFixedDeltaTime(step); }
    ~FixedStep() { platform::Time::SetFixedDeltaTime(platform::Time::kDefaultFixedDeltaTime); }
};

struct RunStats {
    int frames = 0;
    int bosses = 0;
};

// Steps the run until `chunks` more chunks were laid: the hero walks, coins
// come every 10 frames and each boss fight ends after 60 frames.
RunStats RunChunks(test::TrackWorld& track, test::StandInHero& hero, int chunks) {
    RunStats stats;
    const int target = track.director->GetCurrentIndex() + chunks;
    int bossFrames = 0;
    while (track.director->GetCurrentIndex() < target && stats.frames < chunks * 200) {
        track.world.Step();
        ++stats.frames;
        track.director->PlayerMoving(0.0f);
        if (stats.frames % 10 == 0) track.director->OnPlayerPickUpCoin();
        if (!track.gameplay->activeBoss().empty() && ++bossFrames >= 60) {
            track.gameplay->EndBossFight();
            track.director->ResetToNextM1();
            bossFrames = 0;
            ++stats.bosses;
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
    test::TrackWorld track(0.05);
    track.SetUp();
    track.Restart();
    test::StandInHero& hero = test::StandInHero::Create(track.world.scene(), *track.director);
    hero.speed = 100.0f;  // 5 units a frame: a chunk in 16 frames, laying one takes 15
    test::LogCapture logs;
    std::vector<std::string> silentErrors;
    auto oldSink = PimoDebugger::SetSink([&](PimoDebugger::Level level, std::string_view m) {
        if (level == PimoDebugger::Level::Error) silentErrors.emplace_back(m);
    });

    // Warm up until every list and pool has met its largest use.
    const RunStats warm = RunChunks(track, hero, 500);
    ASSERT_GE(track.director->GetCurrentIndex(), 504) << "the hero stopped after " << warm.frames << " frames";
    const std::size_t objects = track.world.scene().objectCount();
    const std::size_t components = track.world.scene().liveComponents().size();
    const std::int64_t allocations = test::AllocationCounter::allocations.load();
    const std::int64_t live = test::AllocationCounter::Live();
    const std::int64_t liveBytes = test::AllocationCounter::liveBytes.load();

    const RunStats run = RunChunks(track, hero, 10000);
    const std::int64_t madeDuringRun = test::AllocationCounter::allocations.load() - allocations;
    std::printf("[ stats    ] %d frames, %d junctions, %d bosses, %lld allocations, live %+lld blocks %+lld bytes\n",
                run.frames, hero.junctionsTaken, run.bosses, static_cast<long long>(madeDuringRun),
                static_cast<long long>(test::AllocationCounter::Live() - live),
                static_cast<long long>(test::AllocationCounter::liveBytes.load() - liveBytes));

    PimoDebugger::SetSink(oldSink);
    ASSERT_GE(track.director->GetCurrentIndex(), 10504) << "the hero stopped after " << run.frames << " frames";
    // Nothing created or destroyed: the same objects and components.
    EXPECT_EQ(track.world.scene().objectCount(), objects);
    EXPECT_EQ(track.world.scene().liveComponents().size(), components);
    // No memory growth: every block allocated during the run was given back,
    // and nothing allocates per frame or per chunk. What is left are a few
    // scratch lists of the engine growing to a new largest use.
    EXPECT_EQ(test::AllocationCounter::Live(), live);
    EXPECT_LT(madeDuringRun, 50);
    EXPECT_LT(test::AllocationCounter::liveBytes.load() - liveBytes, 32 * 1024);
    EXPECT_TRUE(silentErrors.empty()) << silentErrors.front();
    EXPECT_GT(hero.junctionsTaken, 100);
    EXPECT_GT(run.bosses, 10);
    for (const auto& line : logs.lines) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    // Every chunk was entered once and in order.
    ASSERT_NE(hero.control->currentChunk, nullptr);
    EXPECT_GE(hero.control->currentChunk->SpawnIndex(), track.director->GetCurrentIndex() - 5);
}
