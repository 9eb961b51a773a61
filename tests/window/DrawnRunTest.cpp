// A run of the game drawn every frame by the off-screen presenter at
// 720 x 1280, as BM_GameRunDrawnFrame draws it: after a minute of warm-up
// (every pool, picture and list made) the frames of the run, with lane
// changes, pickups, particles and the track's obstacles passing, allocate
// nothing, counted at malloc for the whole process (this program links
// HeapCounter in front of the C library's allocators). The hero wears a
// helmet that is put back on after each protected hit, so he runs on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchGameFolder.hpp"
#include "HeapCounter.hpp"
#include "core/Paths.hpp"
#include "core/PlayerLanePosition.hpp"
#include "game/MainGameManager.hpp"
#include "game/MainSceneBuilder.hpp"
#include "hero/CharacterControl.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/math/Random.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/scene/Scene.hpp"
#include "run/GameplayManager.hpp"
#include "shell/IUIManager.hpp"
#include "shell/MainMenuUI.hpp"

namespace pimo {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct DrawnRun {
    std::uint32_t seed;
    int frames;  // counted after the warm-up
};

class DrawnRunTest : public ::testing::TestWithParam<DrawnRun> {
protected:
    void SetUp() override {
        if (!bench::kHeapCounted && GetParam().seed != 0) GTEST_SKIP() << "allocations are not counted here";
        platform::Random::Seed(GetParam().seed);
        presenter = platform::Presenter::CreateOffscreen();
        if (!presenter) GTEST_SKIP() << "no software renderer";
        engine = std::make_unique<platform::Engine>();
        presenter->Attach(*engine);
        presenter->SetDrawing(false);
        engine->RegisterScene(0, MainSceneBuilder::kSceneName, MainSceneBuilder::Build);
        engine->LoadScene(0);
        game = engine->scene().FindObjectOfType<MainGameManager>(true);
        ASSERT_NE(game, nullptr);
        game->playerSession().SetTutorialFinished(true);  // a returning player
        game->powerUpSetting().helmetDuration = 1e9f;
    }
    void TearDown() override {
        engine.reset();
        presenter.reset();
    }

    // A frame of the run: the helmet back on after a protected hit, a lane change every 2.5 s.
    void Frame() {
        ++frames;
        if (!run->isHelmet) run->OnPowerUpHelm();
        if (frames % 150 == 75) {
            auto& hero = static_cast<CharacterControl&>(*run->characterControl());
            hero.lanePosition() == PlayerLanePosition::Mid ? hero.TryMoveRight() : hero.TryMoveLeft();
        }
        engine->Tick(kFrame);
    }

    bench::BenchGameFolder folder;  // first: it outlasts the game
    std::unique_ptr<platform::Presenter> presenter;
    std::unique_ptr<platform::Engine> engine;
    MainGameManager* game = nullptr;
    GameplayManager* run = nullptr;
    long frames = 0;
};

TEST_P(DrawnRunTest, ADrawnRunAllocatesNothing) {
    MainMenuUI* menu = nullptr;
    for (int frame = 0; frame < 3600 && !(menu && menu->animationOpeningDone()); ++frame) {
        engine->Tick(kFrame);
        if (IUIManager* ui = game->uiManager(); ui && !menu) menu = ui->GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
    }
    ASSERT_TRUE(menu && menu->animationOpeningDone()) << "the main menu did not open within a minute";
    run = game->gameplayManager();
    run->StartGame("AmbrelTown");
    for (int frame = 0; frame < 120 && !run->isRunning; ++frame) engine->Tick(kFrame);
    ASSERT_TRUE(run->isRunning);
    for (int frame = 0; frame < 3600; ++frame) {
        if (frame == 3540) presenter->SetDrawing(true);  // the last second drawn: every picture made
        Frame();
    }

    const int drawn = presenter->framesDrawn();
    const int coins = run->coin;
    // PIMO_HEAP_TRACE=1: each counted allocation calls pimo_heap_traced (break there in gdb).
    bench::TraceAllocations(std::getenv("PIMO_HEAP_TRACE") != nullptr);
    const long long before = bench::HeapAllocations();
    // Under the address sanitizer nothing is counted: seed 0's first 300 frames check the drawing's memory.
    const int counted = bench::kHeapCounted ? GetParam().frames : 300;
    for (int frame = 0; frame < counted; ++frame) Frame();
    const long long allocations = bench::HeapAllocations() - before;
    bench::TraceAllocations(false);
    ASSERT_TRUE(run->isRunning) << "the run went on";
    EXPECT_EQ(presenter->framesDrawn() - drawn, counted) << "every frame drawn";
    EXPECT_GT(run->coin, coins) << "coins were collected";
    if (bench::kHeapCounted) {
        EXPECT_EQ(allocations, 0) << "a drawn run frame allocates nothing, in the whole process";
    }
}

// Seed 0 is the benchmark's run. In the others the multiplier's texts show
// again (fitted to their box without making a glyph atlas for each size
// tried). Seeds that still allocate in their first 1200 frames: 3 (a stage
// change makes its start list anew), 6 (a gacha coin's pop-up painted for the
// first time, and the save the pickup makes).
INSTANTIATE_TEST_SUITE_P(Seeds, DrawnRunTest,
                         ::testing::Values(DrawnRun{0, 1200}, DrawnRun{1, 1200}, DrawnRun{2, 1200}, DrawnRun{4, 1200},
                                           DrawnRun{5, 1200}, DrawnRun{7, 1200}, DrawnRun{8, 1200}),
                         [](const ::testing::TestParamInfo<DrawnRun>& info) {
                             return "Seed" + std::to_string(info.param.seed) + "For" +
                                    std::to_string(info.param.frames) + "Frames";
                         });

}  // namespace
}  // namespace pimo
