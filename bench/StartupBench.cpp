// Cost of a start of the game up to the main menu shown, headless and
// offline, on an empty data folder: the stored preferences loaded, the
// engine and the main scene built, then frames of 1/60 s stepped as fast as
// the machine goes until the start-up has shown "MainMenu" (the prologue
// passes by its own timeline).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Paths.hpp"
#include "game/MainGameManager.hpp"
#include "game/MainSceneBuilder.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/Preferences.hpp"
#include "shell/IUIManager.hpp"

using namespace pimo;

namespace {

std::filesystem::path EmptyFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pimo-bench-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()));
}

bool MenuShown() {
    IMainGameManager* game = MainGameManager::Instance();
    IUIManager* ui = game ? game->uiManager() : nullptr;
    platform::GameObject* menu = ui ? IChangeUI::ObjectOf(ui->FindUI(Paths::UI_MAIN_MENU)) : nullptr;
    return menu && menu->activeInHierarchy();
}

void BM_StartToMainMenu(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path data = EmptyFolder() / "data";
        state.ResumeTiming();

        platform::DataFolder::Set(data);
        platform::DataFolder::EnsureExists();
        platform::Preferences::Instance().Load();
        {
            platform::Engine engine;
            engine.RegisterScene(0, MainSceneBuilder::kSceneName, MainSceneBuilder::Build);
            engine.LoadScene(0);
            int frame = 0;
            while (!MenuShown() && frame < 3600) {
                engine.Tick(1.0 / 60.0);
                ++frame;
            }
            frames = frame;
            if (!MenuShown()) state.SkipWithError("the main menu was not shown within a minute of game time");
        }

        state.PauseTiming();
        platform::Preferences::Instance().Reset();
        platform::DataFolder::Reset();
        std::filesystem::remove_all(data.parent_path());
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["game_s"] = static_cast<double>(frames) / 60.0;
    platform::Log::SetMinimumLevel(platform::LogLevel::Info);
}

}  // namespace

BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond)->MinTime(2.0);
