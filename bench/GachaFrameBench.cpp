// A headless frame of the gacha screen: the game started offline on an empty
// data folder, stepped to its main menu and a second past it, the gacha screen opened and its two
// machines' 60 balls left to settle in their domes (BallBowl); then a frame
// with the balls at rest, and one with the coin machine held and shaken
// (every ball pushed in every physics step). Every frame is 1/60 s, nothing
// drawn; the counters give the heap allocations a frame makes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchGameFolder.hpp"
#include "HeapCounter.hpp"
#include "core/Paths.hpp"
#include "gacha/GachaponUI.hpp"
#include "gacha/GachaponUI3D.hpp"
#include "game/MainGameManager.hpp"
#include "game/MainSceneBuilder.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/Preferences.hpp"
#include "shell/IUIManager.hpp"

using namespace pimo;

namespace {

bool Shown(std::string_view path) {
    IMainGameManager* game = MainGameManager::Instance();
    IUIManager* ui = game ? game->uiManager() : nullptr;
    platform::GameObject* screen = ui ? IChangeUI::ObjectOf(ui->FindUI(path)) : nullptr;
    return screen && screen->activeInHierarchy();
}

class GachaAtHand {
public:
    GachaAtHand(benchmark::State& state, bool shaking) {
        m_engine = std::make_unique<platform::Engine>();
        m_engine->RegisterScene(0, MainSceneBuilder::kSceneName, MainSceneBuilder::Build);
        m_engine->LoadScene(0);
        for (int frame = 0; frame < 3600 && !Shown(Paths::UI_MAIN_MENU); ++frame) Tick();
        if (!Shown(Paths::UI_MAIN_MENU)) {
            state.SkipWithError("the main menu was not shown within a minute of game time");
            return;
        }
        for (int frame = 0; frame < 60; ++frame) Tick();  // a second at the menu, as a player would
        MainGameManager::Instance()->uiManager()->ShowUI(Paths::UI_GACHAPON);
        for (int frame = 0; frame < 300; ++frame) Tick();
        if (!Shown(Paths::UI_GACHAPON)) {
            state.SkipWithError("the gacha screen did not open");
            return;
        }
        if (shaking) {
            GachaponUI::OnPrepareGachapoolWithCoinEventHandler.Raise(nullptr);
            GachaponUI::turnOnShakeCoin.Raise(nullptr);
            for (int frame = 0; frame < 60; ++frame) Tick();
        }
        m_ready = true;
    }
    ~GachaAtHand() {
        m_engine.reset();
    }
    bool ready() const { return m_ready; }
    void Tick() { m_engine->Tick(1.0 / 60.0); }

private:
    bench::BenchGameFolder m_folder;  // first: it outlasts the game
    std::unique_ptr<platform::Engine> m_engine;
    bool m_ready = false;
};

void Run(benchmark::State& state, bool shaking) {
    GachaAtHand gacha(state, shaking);
    if (!gacha.ready()) return;
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = bench::HeapAllocations();
        gacha.Tick();
        allocations += bench::HeapAllocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_GachaFrame(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_GachaFrame)->Unit(benchmark::kMicrosecond);

void BM_GachaShakeFrame(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_GachaShakeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
