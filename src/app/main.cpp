// pimo: builds the engine and the main scene, then runs the frame loop.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/LocalGameServer.hpp"
#include "app/SaveOnClose.hpp"
#include "core/ContentSettings.hpp"
#include "game/MainSceneBuilder.hpp"
#include "net/ConnectionSettings.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/SystemBrowser.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Random.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/presenter/PresenterLoop.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/ads/LocalAdNetworkClient.hpp"
#include "platform/services/ads/LocalAdService.hpp"
#include "platform/services/deeplink/DeepLinks.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/FolderLock.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/time/SteppedClocks.hpp"
#include "platform/ui/InputScriptPlayer.hpp"

using namespace pimo;
using platform::Log;

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

// Interrupt, terminate and a closed terminal all end the loop, so the game saves.
void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}


int Run(const app::CommandLine& line) {
    // The fixed-step runs live on the loop's clock from the first reading to the last.
    std::optional<platform::SteppedClocksScope> loopClock;
    if (line.headless || line.screenshot) loopClock.emplace();
    // A bad input file stops the program before anything runs.
    std::unique_ptr<platform::InputScriptPlayer> inputPlayer;
    if (line.input) {
        std::string error;
        auto script = platform::InputScript::Load(*line.input, error);
        if (!script) {
            std::fprintf(stderr, "pimo: %s\n", error.c_str());
            return 2;
        }
        inputPlayer = std::make_unique<platform::InputScriptPlayer>(std::move(*script));
    }
    if (line.dataDir) platform::DataFolder::Set(*line.dataDir);
    if (!platform::DataFolder::EnsureExists()) return 1;
    const std::filesystem::path folder = platform::DataFolder::Path();

    // One running game per data folder: a second one would write over the first's saves.
    const platform::FolderLock lock = platform::FolderLock::TryLock(folder);
    if (!lock.locked()) {
        if (lock.outcome() == platform::FolderLock::Outcome::InUse)
            std::fprintf(stderr, "pimo: the data folder \"%s\" is in use by another running pimo; close it first\n",
                         folder.c_str());
        else
            std::fprintf(stderr, "pimo: cannot lock the data folder \"%s\": %s\n", folder.c_str(),
                         lock.error().c_str());
        return 1;
    }
    if (platform::Preferences::Instance().Load() == platform::Preferences::LoadStatus::Unreadable) {
        std::fprintf(stderr, "pimo: the saved data \"%s\" cannot be read; nothing was changed\n",
                     platform::Preferences::Instance().FilePath().c_str());
        return 1;
    }
    // Only now, holding the folder: files a killed run left half-written.
    platform::DataFolder::RemoveStaleTemporaries(folder);
    if (line.server && !ConnectionSettings::SetServerOverride(*line.server)) return 2;
    if (line.content && !ContentSettings::SetContentOverride(*line.content)) return 2;
    // Stopped only once the engine is gone: its threads answer until the last frame.
    const app::LocalGameServer gameServer(line, folder);
    MainSceneBuilder::options().gameServerGiven = gameServer.serverInUse();

    // The presenter comes first so that the scene is built for its screen size.
    std::unique_ptr<platform::Presenter> presenter;
    const int width = line.size ? line.size->first : platform::Presenter::kDefaultWidth;
    const int height = line.size ? line.size->second : platform::Presenter::kDefaultHeight;
    if (line.screenshot) {
        presenter = platform::Presenter::CreateOffscreen(width, height);
        if (!presenter) return 1;
    } else if (!line.headless) {
        presenter = platform::Presenter::CreateWindow(width, height, !line.size);
        if (!presenter) return 1;
        // A player at the window sees the pages the game opens; scripted runs open none.
        platform::Application::SetUrlOpener([](const std::string& address) { platform::SystemBrowser::Open(address); });
    }

    // Every launch draws its own nicknames and chunks, unless a seed pins them.
    if (line.seed)
        platform::Random::Seed(*line.seed);
    else
        platform::Random::SeedFromEntropy();
    // The stand-in ads: a video ready a second after it is asked for, shown for five seconds.
    const platform::LocalAdBehaviour video{.loadSeconds = 1.0, .playSeconds = 5.0};
    if (auto* local = dynamic_cast<platform::LocalAdNetworkClient*>(&platform::Services::adNetwork()))
        local->localRewardedVideo().SetBehaviour(video);
    if (auto* local = dynamic_cast<platform::LocalAdService*>(&platform::Services::ads())) local->SetBehaviour(video);
    platform::Engine engine;
    if (presenter) presenter->Attach(engine);
    if (inputPlayer) inputPlayer->Attach(engine);
    engine.RegisterScene(0, MainSceneBuilder::kSceneName, MainSceneBuilder::Build);
    engine.LoadScene(0);
    // Kept until the game subscribes, then delivered.
    if (line.link) platform::DeepLinks::Instance().Activate(*line.link);

    const auto interrupted = [] { return g_stop.load(); };
    bool ok = true;
    if (line.screenshot) {
        ok = platform::PresenterLoop::RunScreenshot(engine, *presenter, line.seconds.value_or(0.0), *line.screenshot,
                                                    interrupted);
    } else if (presenter) {
        platform::PresenterLoop::RunWindow(engine, *presenter, line.seconds, interrupted);
    } else {
        // Without a display: 1/60 s frames as fast as the machine goes, waiting on the network.
        platform::PresenterLoop::RunHeadless(engine, line.seconds, interrupted);
    }
    // The window is closed (or the run is over): keep what the player has.
    const bool saved = app::SaveOnClose();
    if (inputPlayer) inputPlayer->Detach();
    if (presenter) presenter->Detach();
    return ok && saved ? 0 : 1;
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
    CatchStopSignals();
    return Run(*line);
}
