/*
 * Drives the event mission screen by writing progress straight into the session and calling
 * Refresh, then reads back the screen's texts and markers and the session itself. Refresh is what
 * notices a finished mission: it moves the session on to the next one and raises an achievement
 * event, which the fixture counts. A finished last mission must not be counted again when the
 * screen is hidden and shown.
 */
#include <gtest/gtest.h>

#include "core/AchievementActionType.hpp"
#include "core/Paths.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "game/StartupWorld.hpp"
#include "social/EventMissionUI.hpp"

namespace pimo::test {
namespace {

// The built game offline: the catalogue's three missions of 20, 50 and 100 snowflakes.
class EventMissions : public ::testing::Test {
protected:
    void SetUp() override {
        game.Build();
        ASSERT_TRUE(game.RunStartup());
        // On hold: the start-up does not create the screen, so the test does.
        screen = game.ui().InitiateUI<EventMissionUI>(Paths::UI_EVENT_MISSION);
        ASSERT_NE(screen, nullptr);
        onReport = PimoEventCallbacks::OnAchievementEvent.Subscribe(
            [this](AchievementActionType type, float, AchievementProgressionType) {
                // The comparison adds 1 for a finished mission and 0 for other action types.
                reports += type == AchievementActionType::EventMissionFinished;
            });
    }
    EventMissionSession& progress() { return game.session().EventMissionSession(); }

    StartupWorld game;
    EventMissionUI* screen = nullptr;
    int reports = 0;
    // Declared after reports, so it is destroyed before the counter its callback writes to.
    platform::Subscription onReport;
};

TEST_F(EventMissions, EachFinishedMissionMovesOnAndTheLastIsReportedOnce) {
    game.ui().ShowUI(Paths::UI_EVENT_MISSION);
    EXPECT_EQ(screen->missionNameText(), "Snowflakes 20 snowflakes");
    EXPECT_EQ(screen->requirementText(), "0/20");
    EXPECT_EQ(screen->rewardTexts(), (std::vector<std::string>{"2 x", "500 x", "0 x"}));
    EXPECT_EQ(screen->markersShown(), 0);
    EXPECT_EQ(reports, 0);

    // Meeting the 20 exactly is enough. The count then starts again: the screen shows 0/50, not
    // 20/50.
    progress().missionItemCollected = 20;
    screen->Refresh();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(progress().missionProgress, 1);
    EXPECT_EQ(screen->requirementText(), "0/50");
    EXPECT_EQ(screen->markersShown(), 1);

    // Index 2 is the last of the three missions, so the one of 50 is skipped and reports goes from
    // 1 to just 2.
    progress().missionProgress = 2;
    progress().missionItemCollected = 100;
    screen->Refresh();
    EXPECT_TRUE(screen->isDone());
    EXPECT_TRUE(screen->completedShown());
    EXPECT_EQ(screen->markersShown(), 3);
    game.ui().HideUI(Paths::UI_EVENT_MISSION);
    game.ui().ShowUI(Paths::UI_EVENT_MISSION);
    screen->Refresh();
    EXPECT_EQ(reports, 2) << "the last mission is reported once, not at every showing";
    EXPECT_TRUE(screen->completedShown());
    game.ui().HideUI(Paths::UI_EVENT_MISSION);
    EXPECT_TRUE(game.Shown(Paths::UI_MAIN_MENU));
}

}  // namespace
}  // namespace pimo::test
