// A drawn frame of the main menu: the game started offline on an empty data
// folder, stepped until the main menu shows, through the menu's opening (its
// texts appear one group after another and its timeline fires its events),
// then ten more frames; every frame is 1/60 s, drawn by the off-screen
// presenter at 720 x 1280. One benchmark gives the cost of such a frame, the
// other the heap allocations the whole process makes in it (HeapCounter).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchGameFolder.hpp"
#include "HeapCounter.hpp"
#include "core/Paths.hpp"
#include "game/MainGameManager.hpp"
#include "game/MainSceneBuilder.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/Preferences.hpp"
#include "shell/IUIManager.hpp"

using namespace pimo;

namespace {

bool MenuShown() {
    IMainGameManager* game = MainGameManager::Instance();
    IUIManager* ui = game ? game->uiManager() : nullptr;
    platform::GameObject* menu = ui ? IChangeUI::ObjectOf(ui->FindUI(Paths::UI_MAIN_MENU)) : nullptr;
    return menu && menu->activeInHierarchy();
}

// The game on an empty data folder, at its main menu, drawn off-screen.
class MenuAtHand {
public:
    explicit MenuAtHand(benchmark::State& state) {
        m_presenter = platform::Presenter::CreateOffscreen();
        if (!m_presenter) {
            state.SkipWithError("no software renderer");
            return;
        }
        m_engine = std::make_unique<platform::Engine>();
        m_presenter->Attach(*m_engine);
        m_presenter->SetDrawing(false);
        m_engine->RegisterScene(0, MainSceneBuilder::kSceneName, MainSceneBuilder::Build);
        m_engine->LoadScene(0);
        for (int frame = 0; frame < 3600 && !MenuShown(); ++frame) Tick();
        if (!MenuShown()) {
            state.SkipWithError("the main menu was not shown within a minute of game time");
            return;
        }
        m_presenter->SetDrawing(true);
        const long long before = bench::HeapAllocations();
        for (int frame = 0; frame < kOpeningFrames; ++frame) Tick();
        m_openingAllocations = bench::HeapAllocations() - before;
        for (int frame = 0; frame < 10; ++frame) Tick();
        m_ready = true;
    }
    ~MenuAtHand() {
        m_engine.reset();
        m_presenter.reset();
    }
    static constexpr int kOpeningFrames = 6 * 60;

    bool ready() const { return m_ready; }
    long long openingAllocations() const { return m_openingAllocations; }
    void Tick() { m_engine->Tick(1.0 / 60.0); }
    const platform::Presenter& presenter() const { return *m_presenter; }

private:
    bench::BenchGameFolder m_folder;  // first: it outlasts the game
    std::unique_ptr<platform::Presenter> m_presenter;
    std::unique_ptr<platform::Engine> m_engine;
    long long m_openingAllocations = 0;
    bool m_ready = false;
};

void BM_MenuDrawnFrame(benchmark::State& state) {
    MenuAtHand menu(state);
    if (!menu.ready()) return;
    for (auto _ : state) menu.Tick();
    state.counters["images"] = menu.presenter().uiStats().images;
    state.counters["looks"] = menu.presenter().uiStats().looks;
    state.counters["texts"] = menu.presenter().uiStats().texts;
    state.counters["triangles"] = menu.presenter().worldStats().triangles;
    state.counters["renderers"] = menu.presenter().worldStats().renderers;
    state.counters["renderers_listed"] = menu.presenter().worldStats().listed;
    state.counters["renderers_kept"] = menu.presenter().worldStats().kept;
    state.counters["world_redrawn_px"] = static_cast<double>(menu.presenter().screenWorld().redrawnPixels());
}
BENCHMARK(BM_MenuDrawnFrame)->Unit(benchmark::kMillisecond);

// Heap allocations per drawn frame once the menu has opened: 0 is the goal.
void BM_MenuDrawnFrameAllocations(benchmark::State& state) {
    MenuAtHand menu(state);
    if (!menu.ready()) return;
    long long allocations = 0;
    long long frames = 0;
    long long allocating = 0;
    long long lastAllocating = -1;
    for (auto _ : state) {
        const long long before = bench::HeapAllocations();

        menu.Tick();
        const long long made = bench::HeapAllocations() - before;
        allocations += made;
        if (made > 0) {
            ++allocating;
            lastAllocating = frames;
        }
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocs_total"] = static_cast<double>(allocations);
    state.counters["frames_allocating"] = static_cast<double>(allocating);
    state.counters["last_allocating"] = static_cast<double>(lastAllocating);
    state.counters["opening_allocs"] = static_cast<double>(menu.openingAllocations());
}
BENCHMARK(BM_MenuDrawnFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
