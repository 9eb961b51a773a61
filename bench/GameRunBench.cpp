// One frame of a run of the game as it ships, headless, on one core: the main
// scene built as the game builds it (track director, hero, pooled coins and
// pickups, effect pools, the HUD and every other screen), started offline on
// an empty data folder by a returning player, a run started from the main
// menu's home state. The hero wears a helmet that is put back on after each
// protected hit, so he runs on through the track's obstacles, and he changes
// lane now and then, collecting what lies in his lane. After a minute of
// warm-up (every pool and list warm, about fifteen chunks laid) repeated runs
// give the minimum and the median of a frame, and the heap allocations per
// frame (HeapCounter, the whole process's). Every enabled animator samples
// its curves each frame: the hero's (run cycle, lane-change bounces,
// blinking) and the run screens' (the boss-alert banner, the multiplier glow
// while it shows); "animators" counts them. The drawn run frame is the same
// run drawn every frame by the off-screen presenter at 720 x 1280.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchGameFolder.hpp"
#include "HeapCounter.hpp"
#include "core/ICharacterControl.hpp"
#include "core/Paths.hpp"
#include "core/PlayerLanePosition.hpp"
#include "game/MainGameManager.hpp"
#include "game/MainSceneBuilder.hpp"
#include "hero/CharacterControl.hpp"
#include "platform/animation/AnimationSystem.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/Preferences.hpp"
#include "run/GameplayManager.hpp"
#include "shell/IUIManager.hpp"
#include "shell/MainMenuUI.hpp"
#include "track/ITreadmillManager.hpp"

using namespace pimo;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class GameRun {
public:
    explicit GameRun(benchmark::State& state, bool drawn = false) {
        m_engine = std::make_unique<platform::Engine>();
        if (drawn) {
            m_presenter = platform::Presenter::CreateOffscreen();
            if (!m_presenter) {
                state.SkipWithError("no software renderer");
                return;
            }
            m_presenter->Attach(*m_engine);
            m_presenter->SetDrawing(false);
        }
        m_engine->RegisterScene(0, MainSceneBuilder::kSceneName, MainSceneBuilder::Build);
        m_engine->LoadScene(0);
        m_game = m_engine->scene().FindObjectOfType<MainGameManager>(true);
        if (!m_game) {
            state.SkipWithError("no main game manager");
            return;
        }
        m_game->playerSession().SetTutorialFinished(true);  // a returning player
        m_game->powerUpSetting().helmetDuration = 1e9f;
        IUIManager* ui = nullptr;
        MainMenuUI* menu = nullptr;
        for (int frame = 0; frame < 3600 && !(menu && menu->animationOpeningDone()); ++frame) {
            Tick();
            ui = m_game->uiManager();
            if (ui && !menu) menu = ui->GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
        }
        if (!menu || !menu->animationOpeningDone()) {
            state.SkipWithError("the main menu did not open within a minute of game time");
            return;
        }
        m_run = m_game->gameplayManager();
        m_run->StartGame("AmbrelTown");
        for (int frame = 0; frame < 120 && !m_run->isRunning; ++frame) Tick();
        if (!m_run->isRunning) {
            state.SkipWithError("the run did not start");
            return;
        }
        for (int frame = 0; frame < 3600; ++frame) {
            // The last second is drawn too, so every picture the run shows is made.
            if (m_presenter && frame == 3540) m_presenter->SetDrawing(true);
            Frame();
        }
        if (!m_run->isRunning) {
            state.SkipWithError("the run stopped during the warm-up");
            return;
        }
        m_ready = true;
    }
    ~GameRun() {
        m_engine.reset();
        m_presenter.reset();
    }

    void Tick() { m_engine->Tick(kFrame); }
    // A frame of the run: the helmet back on after a protected hit, a lane change every 2.5 s.
    void Frame() {
        ++m_frames;
        if (!m_run->isHelmet) {
            m_run->OnPowerUpHelm();
            ++m_hits;
        }
        if (m_frames % 150 == 75) {
            auto& hero = static_cast<CharacterControl&>(*m_run->characterControl());
            hero.lanePosition() == PlayerLanePosition::Mid ? hero.TryMoveRight() : hero.TryMoveLeft();
        }
        Tick();
    }
    bool ready() const { return m_ready; }
    int chunk() const { return m_run->treadmillManager()->GetCurrentIndex(); }
    long hits() const { return m_hits; }
    GameplayManager& run() const { return *m_run; }

private:
    bench::BenchGameFolder m_folder;  // first: it outlasts the game
    std::unique_ptr<platform::Presenter> m_presenter;
    std::unique_ptr<platform::Engine> m_engine;
    MainGameManager* m_game = nullptr;
    GameplayManager* m_run = nullptr;
    long m_frames = 0;
    long m_hits = 0;
    bool m_ready = false;
};

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void RunFrames(benchmark::State& state, GameRun& run) {
    const long long before = bench::HeapAllocations();
    bench::TraceAllocations(std::getenv("PIMO_HEAP_TRACE") != nullptr);
    long long frames = 0;
    for (auto _ : state) {
        run.Frame();
        ++frames;
    }
    bench::TraceAllocations(false);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(std::max<long long>(frames, 1));
    state.counters["chunk"] = static_cast<double>(run.chunk());
    state.counters["helmets"] = static_cast<double>(run.hits());
    state.counters["coins"] = static_cast<double>(run.run().coin);
    state.counters["animators"] = static_cast<double>(platform::AnimationSystem::Instance().animatorCount());
    if (!run.run().isRunning) state.SkipWithError("the run stopped");
}

void BM_GameRunFrame(benchmark::State& state) {
    GameRun run(state);
    if (run.ready()) RunFrames(state, run);
}
BENCHMARK(BM_GameRunFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1800)
    ->Repetitions(9)
    ->ComputeStatistics("min", Min)
    ->ReportAggregatesOnly(true);

// The same run drawn every frame (goal: within 5 ms, no allocation).
void BM_GameRunDrawnFrame(benchmark::State& state) {
    GameRun run(state, true);
    if (run.ready()) RunFrames(state, run);
}
BENCHMARK(BM_GameRunDrawnFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->Repetitions(5)
    ->ComputeStatistics("min", Min)
    ->ReportAggregatesOnly(true);

}  // namespace
