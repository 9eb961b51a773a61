#pragma once
// The main scene past its start-up and opening (by default for a player past
// the first-run tutorial), with the run controller's
// engine analytics recorded, ready for a run from the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Paths.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "game/StartupWorld.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/LocalEngineAnalytics.hpp"
#include "run/GameplayManager.hpp"
#include "shell/MainMenuUI.hpp"

namespace pimo::test {

class RunWorld {
public:
    // `tutorialFinished` false: a new player, whose first run is the swipe tutorial.
    explicit RunWorld(bool tutorialFinished = true) {
        auto recording = std::make_unique<platform::LocalEngineAnalytics>();
        analytics = recording.get();
        platform::Services::Set(std::move(recording));
        game.Build();
        game.session().SetTutorialFinished(tutorialFinished);
        EXPECT_TRUE(game.RunStartup());
        auto* menu = game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
        game.world.RunUntil([&] { return menu && menu->animationOpeningDone(); }, 900);
        m_dailyTasks = PimoEventCallbacks::OnDailyTaskMissionEvent.Subscribe(
            [this](DailyTaskType type, float value, bool singleRun, bool save) {
                dailyTasks.push_back({type, value, singleRun, save});
            });
    }

    GameplayManager& run() { return game.run(); }
    PlayerSession& session() { return game.session(); }
    bool Shown(std::string_view path) const { return game.Shown(path); }

    // Starts a run from the home state and steps until it is live.
    void StartRun() {
        run().StartGame("AmbrelTown");
        game.world.RunUntil([&] { return run().isRunning; }, 120);
        ASSERT_TRUE(run().isRunning);
    }
    // The names of the recorded engine events, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->events()) names.push_back(e.name);
        return names;
    }
    const platform::AnalyticsRecord* LastEvent(std::string_view name) const {
        const platform::AnalyticsRecord* found = nullptr;
        for (const auto& e : analytics->events())
            if (e.name == name) found = &e;
        return found;
    }

    struct DailyTask {
        DailyTaskType type;
        float value;
        bool singleRun;
        bool save;
    };
    int CountTasks(DailyTaskType type) const {
        int n = 0;
        for (const DailyTask& t : dailyTasks) n += t.type == type;
        return n;
    }

    StartupWorld game;
    platform::LocalEngineAnalytics* analytics = nullptr;
    std::vector<DailyTask> dailyTasks;

private:
    platform::Subscription m_dailyTasks;
};

}  // namespace pimo::test
