// pimo: builds the engine and the main scene, then runs the frame loop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.hpp"
#include "net/ConnectionSettings.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/services/deeplink/DeepLinks.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/Preferences.hpp"

using namespace pimo;
using platform::Log;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

void BuildMainScene(platform::Scene& scene) { (void)scene; }

// Saves what the player has and reports whether it reached the disk.
bool SaveAll() {
    if (!platform::Preferences::Instance().Save()) {
        Log::Error("Could not save the stored preferences");
        return false;
    }
    return true;
}

int Run(const app::CommandLine& line) {
    if (line.dataDir) platform::DataFolder::Set(*line.dataDir);
    if (!platform::DataFolder::EnsureExists()) return 1;
    platform::Preferences::Instance().Load();
    if (line.server && !ConnectionSettings::SetServerOverride(*line.server)) return 2;

    platform::Engine engine;
    engine.RegisterScene(0, "MainScene", BuildMainScene);
    engine.LoadScene(0);
    // Kept until the game subscribes, then delivered.
    if (line.link) platform::DeepLinks::Instance().Activate(*line.link);

    const long long frames = line.seconds ? static_cast<long long>(*line.seconds / kFrameSeconds + 0.5) : -1;
    auto next = std::chrono::steady_clock::now();
    for (long long frame = 0; frames < 0 || frame < frames; ++frame) {
        if (g_stop || engine.quitRequested()) break;
        engine.Tick(kFrameSeconds);
        if (!line.headless) {
            // Real time: hold 60 frames a second.
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(kFrameSeconds));
            std::this_thread::sleep_until(next);
        }
    }
    if (line.screenshot) Log::Warning("--screenshot needs the presenter, which this build does not have yet");
    return SaveAll() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "pimo: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    if (line->help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    return Run(*line);
}
