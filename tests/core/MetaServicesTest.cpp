/*
 * Checks the services around a run (friendship, achievements, daily tasks, shop, wallet and
 * analytics) against one in-memory session. Catalogues are written as JSON into a temporary
 * resource folder, load routines run on a small host component, and reports arrive through static
 * events, as they do between the services themselves. Much of the state involved is global: the
 * resource root, the preferences, the installed services and some static flags. Each is put back
 * by a destructor or at the end of the test that changed it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/AnalyticsManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "economy/ShopManager.hpp"
#include "game/MainGameManager.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/services/analytics/LocalEngineAnalytics.hpp"
#include "platform/services/Services.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/TempFolder.hpp"
#include "run/GameplayManager.hpp"
#include "social/AchievementsManager.hpp"
#include "social/DailyTasksManager.hpp"
#include "social/FriendshipManager.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

// A game manager that holds a session and counts its saves.
class SessionHolder final : public IMainGameManager {
public:
    // Hands out the session by reference, so what a service writes is what the test reads.
    PlayerSession& playerSession() override { return session; }
    // Stores nothing. The counter shows whether a service asked for a save, which is part of what
    // the tests check.
    void SaveSession() override { ++saves; }
    PlayerSession session;
    int saves = 0;
};

// Runs the services' load routines (each finishes in its first step).
class RoutineHost final : public platform::Component {
public:
    PIMO_COMPONENT(RoutineHost)
};

// Built-in resources from a folder of the test's own.
class ResourceFolder {
public:
    // The resource root is global. The folder member exists before this body runs, and the
    // destructor's body puts the root back before that member is destroyed, so the root doesn't
    // outlive the folder it points to.
    ResourceFolder() { platform::Resources::SetRoot(folder.Path()); }
    ~ResourceFolder() { platform::Resources::ResetRoot(); }
    void Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a following load reads it.
        std::ofstream(folder.Path() / (name + ".json")) << text;
    }
    TempFolder folder;
};

// A catalogue "Power" of `entries` friends, each with ten cost rows (row r: r parts, 10 r coins).
std::string PowerCatalogue(int entries) {
    // Row r = 3 reads level 4, 3 parts and 30 coins. The conditional comma goes before each row
    // but the first, which keeps the JSON valid.
    std::string rows;
    for (int r = 0; r < 10; ++r)
        rows += (r ? "," : "") + std::string("{\"level\":") + std::to_string(r + 1) +
                ",\"req_part\":" + std::to_string(r) + ",\"req_coin\":" + std::to_string(10 * r) + "}";
    // Entry i = 3 gets index 3, powerup_id 103 and the name "Friend3"; the expected ids in the
    // test come from this rule.
    std::string list;
    for (int i = 0; i < entries; ++i)
        list += (i ? "," : "") + std::string("{\"index\":") + std::to_string(i) +
                ",\"powerup_id\":" + std::to_string(100 + i) + ",\"name\":\"Friend" + std::to_string(i) +
                "\",\"friendship_detail\":[" + rows + "]}";
    return "{\"friendshipData\":[" + list + "]}";
}

class MetaServicesTest : public ::testing::Test {
protected:
    // The result can be checked right after the call, because the routine's first step runs within
    // StartRoutine. A load that waited a frame would need the world to be stepped.
    void Run(platform::Routine routine) { host.StartRoutine(std::move(routine)); }

    LogCapture log;
    ResourceFolder resources;
    HeadlessScene world;
    // Initialised from world, so it has to stay declared after it.
    RoutineHost& host = world.Add<RoutineHost>();
    SessionHolder game;
};

// The trigger for a rebuild is the number of entries. Seven against an empty list rebuilds all
// levels at 1 and saves once; seven against seven touches nothing.
TEST_F(MetaServicesTest, TheFriendshipLevelsAreRebuiltOnlyWhenTheCatalogueCountDiffers) {
    FriendshipManager friendship;
    friendship.SetMainGameManager(game);
    Run(friendship.LoadData());
    EXPECT_TRUE(friendship.friendshipDataList().empty()) << "no catalogue: nothing changes";
    EXPECT_TRUE(game.session.FriendshipLevelList().empty());

    resources.Write("Power", PowerCatalogue(7));
    Run(friendship.LoadData());
    ASSERT_EQ(game.session.FriendshipLevelList().size(), 7u);
    for (const FriendshipLevel& level : game.session.FriendshipLevelList()) EXPECT_EQ(level.level, 1);
    EXPECT_EQ(game.session.FriendshipLevelList()[3].powerup_id, 103);
    EXPECT_EQ(game.saves, 1);

    // The same count keeps the stored levels, whatever they are.
    game.session.FriendshipLevelList()[2].level = 6;
    Run(friendship.LoadData());
    EXPECT_EQ(game.session.FriendshipLevelList()[2].level, 6);
    EXPECT_EQ(game.saves, 1);
    EXPECT_EQ(friendship.GetFriendshipLevelByIndex(2), 6);
    EXPECT_EQ(friendship.GetFriendshipIdByIndex(4), 104);
    EXPECT_EQ(friendship.GetFriendshipIdByName("Friend5"), 105);
    // Names are matched with their case, and 0 stands for no match.
    EXPECT_EQ(friendship.GetFriendshipIdByName("friend5"), 0);
    // The level is used as the row number counted from 0: level 3 reads row 3, which asks for 3
    // parts. Level 10 would be row 10, one past the end, so it reads row 9 and gives 90 coins. An
    // unknown index, such as 99, costs 0.
    EXPECT_EQ(friendship.GetReqPart(1, 3), 3);
    EXPECT_EQ(friendship.GetReqCoin(1, 10), 90) << "level 10 reads the last row again";
    EXPECT_EQ(friendship.GetReqPart(99, 3), 0);
}

TEST_F(MetaServicesTest, TheAchievementCatalogueIsMergedIntoTheTrackersByType) {
    resources.Write("Achievements", R"({"achievements":[
        {"achievement_id":1,"type":"TimeRunning","name":"ACH_RUN","tiers":[{"requirement":10,"reward":5}]},
        {"achievement_id":2,"type":"BossDefeated","name":"ACH_BOSS","tiers":[{"requirement":1,"reward":9}]}]})");
    // One tracker has a counterpart in the catalogue and carries progress, the other has a type
    // that the catalogue lacks. The merge keeps the first with new texts, drops the second and
    // adds BossDefeated, so the size is 2 again but with other contents.
    AchievementProgressTracker running;
    running.achievement.type = "TimeRunning";
    running.achievement.name = "OLD";
    running.currentValue = 7.5f;
    running.lastUnrewardedTierIndex = 1;
    AchievementProgressTracker gone;
    gone.achievement.type = "PearlCollected";
    game.session.AchievementProgressTrackers() = {running, gone};

    AchievementsManager achievements;
    achievements.SetMainGameManager(game);
    Run(achievements.LoadAchievementData());
    // A reference into the session, so the changes made by the events below show through it.
    const auto& trackers = game.session.AchievementProgressTrackers();
    ASSERT_EQ(trackers.size(), 2u);
    EXPECT_EQ(trackers[0].achievement.name, "ACH_RUN") << "the catalogue's texts";
    EXPECT_FLOAT_EQ(trackers[0].currentValue, 7.5f) << "the player's progress stays";
    EXPECT_EQ(trackers[0].lastUnrewardedTierIndex, 1);
    EXPECT_EQ(trackers[1].achievement.type, "BossDefeated") << "new ones are added";
    EXPECT_EQ(game.saves, 0) << "the merge does not save";

    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::BossDefeated, 1.0f,
                                                 AchievementProgressionType::Accumulative);
    EXPECT_FLOAT_EQ(trackers[1].currentValue, 1.0f) << "reports count from the service's creation";
    // From here the service no longer hears the event: a TimeRunning report of 1 would otherwise
    // turn 7.5 into 8.5.
    achievements.ResetEventHandler();
    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::TimeRunning, 1.0f,
                                                 AchievementProgressionType::Accumulative);
    EXPECT_FLOAT_EQ(trackers[0].currentValue, 7.5f) << "and stop at the reset";
    EXPECT_FALSE(achievements.listening());
}

TEST_F(MetaServicesTest, TheDailyTaskServiceListensFromItsCreationUntilItsReset) {
    DailyTasksManager tasks;
    EXPECT_TRUE(tasks.listening());
    tasks.SetMainGameManager(game);
    Run(tasks.LoadDailyTaskData());
    DailyTaskMissionProgressTracker coins;
    // Fills the nested mission from text; currentValue isn't named there, so the tracker keeps its
    // own starting value.
    ASSERT_TRUE(platform::json::FromJsonOverwrite(R"({"task":{"group":"Collect","type":"CoinCollected"},"requirement":50})", coins));
    game.session.CurrentDailyTaskTracker().missionProgressTrackers = {coins};
    // The flag is static and would leak into other tests, so its old value is kept and put back
    // below. The checks in between are EXPECTs, which don't return early and skip that.
    const bool wasAvailable = IDailyTasksManager::isAvailable;
    IDailyTasksManager::isAvailable = true;
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::CoinCollected, 3.0f, false, false);
    EXPECT_FLOAT_EQ(game.session.CurrentDailyTaskTracker().missionProgressTrackers[0].currentValue, 3.0f);
    tasks.ResetEventHandler();
    EXPECT_FALSE(tasks.listening());
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::CoinCollected, 3.0f, false, false);
    EXPECT_FLOAT_EQ(game.session.CurrentDailyTaskTracker().missionProgressTrackers[0].currentValue, 3.0f);
    IDailyTasksManager::isAvailable = wasAvailable;

    DailyTasksManager::ForceDailyTaskType(nullptr, true, DailyTaskType::BossDefeated);
    EXPECT_TRUE(DailyTasksManager::ForceType);
    EXPECT_EQ(DailyTasksManager::ForcedType, DailyTaskType::BossDefeated);
    // Switches the forcing off again, since ForceType is static as well.
    DailyTasksManager::ForceDailyTaskType(nullptr, false, DailyTaskType::TimeRunning);
}

TEST_F(MetaServicesTest, ANewDayResetsTheDailyShopPrices) {
    ShopManager shop;
    shop.SetMainGameManager(game);
    // The prices change on the event alone: the shop listens without any load routine having run.
    // Both entries go back to 0 and the list keeps its length of two.
    game.session.DailyShopItemPriceTracker() = {3, 2};
    MainGameManager::DayChanged.Raise(nullptr);
    EXPECT_EQ(game.session.DailyShopItemPriceTracker(), (std::vector<int>{0, 0}));
}

TEST_F(MetaServicesTest, TheWalletKeepsTheSessionsBalancesAndReportsCoinsSpent) {
    TempFolder prefs;
    // Changing the wallet's coins saves the session to the global preferences. Pointing them at a
    // temporary folder keeps that save with the test, and the Reset at the end lets go of the
    // folder.
    platform::Preferences::Instance().Load(prefs.Path());
    // Asked before a wallet exists, instance() gives null and logs it; it doesn't create one.
    EXPECT_EQ(CurrencyServerManager::instance(), nullptr);
    EXPECT_TRUE(log.Contains("No CurrencyServerManager exists in the scene"));

    game.session.SetCoin(500);
    game.session.SetDeltaGachaCoin(4);
    auto& wallet = world.Create("Wallet").AddComponent<CurrencyServerManager>();
    EXPECT_EQ(CurrencyServerManager::instance(), &wallet);
    // Copies the balances set on the session above into the wallet, so they have to be set first.
    wallet.LoadLocalBalances(game.session);
    EXPECT_EQ(wallet.coin(), 500);
    EXPECT_EQ(wallet.deltaGachaCoin(), 4);

    float spent = 0.0f;
    int coinEvents = 0;
    platform::Subscription onSpent = PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [&](AchievementActionType type, float value, AchievementProgressionType) {
            if (type == AchievementActionType::CoinSpent) spent += value;
        });
    platform::Subscription onCoin = CurrencyServerManager::CoinChanged.Subscribe([&](auto*) { ++coinEvents; });
    // 500 to 650 is a gain: it raises CoinChanged but no CoinSpent report. 650 to 400 then reports
    // the difference of 250 as a positive amount, which makes two CoinChanged events in all.
    wallet.SetCoin(650);
    EXPECT_FLOAT_EQ(spent, 0.0f);
    wallet.SetCoin(400);
    EXPECT_FLOAT_EQ(spent, 250.0f);
    EXPECT_EQ(coinEvents, 2);
    EXPECT_EQ(game.session.Coin(), 400) << "written back through the session";
    EXPECT_NE(platform::Preferences::Instance().GetString("PIMO"), "") << "and saved";
    platform::Preferences::Instance().Reset();
}

TEST_F(MetaServicesTest, FocusLostReportsThePlayTimeCategoryAndTheRunsStarted) {
    struct Case {
        float minutes;
        const char* category;
    };
    // The lower bound belongs to its category: exactly 10 falls in the middle one and exactly 30
    // in the last.
    const Case cases[] = {{9.99f, "Played < 10 minutes"},
                          {10.0f, "Played >= 10 minutes, but < 30 minutes"},
                          {30.0f, "Played >= 30 minutes"}};
    // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
    for (const Case& c : cases) EXPECT_STREQ(AnalyticsManager::PlayTimeCategory(c.minutes), c.category);

    // Has to come before the component is added, because AnalyticsManager sends DeviceInfo and
    // AppInfo at that point and both would go to another service.
    platform::Services::Set(std::make_unique<platform::LocalEngineAnalytics>());
    // Refers to the object that Services owns, so it must not be used after the Reset at the end.
    auto& recorded = dynamic_cast<platform::LocalEngineAnalytics&>(platform::Services::engineAnalytics());
    auto& analytics = world.Create("Main").AddComponent<AnalyticsManager>();
    ASSERT_EQ(recorded.events().size(), 2u);
    EXPECT_EQ(recorded.events()[0].name, "DeviceInfo");
    EXPECT_EQ(recorded.events()[1].name, "AppInfo");

    GameplayManager::GameStarted.Raise(nullptr);
    GameplayManager::GameStarted.Raise(nullptr);
    world.StepSeconds(3.0);
    // Losing focus sends the report, and gaining it clears both counters. Each report thus covers
    // the time and the runs since the last return to the game.
    analytics.OnApplicationFocus(false);
    ASSERT_EQ(recorded.events().size(), 3u);
    const platform::AnalyticsParams& lost = recorded.events()[2].params;
    EXPECT_EQ(recorded.events()[2].name, "AppFocusLost");
    EXPECT_EQ(*lost.Find("play_count"), platform::AnalyticsValue(2));
    EXPECT_EQ(*lost.Find("play_time_category"), platform::AnalyticsValue("Played < 10 minutes"));
    analytics.OnApplicationFocus(true);
    EXPECT_EQ(analytics.playCount(), 0);
    EXPECT_FLOAT_EQ(analytics.seconds(), 0.0f);
    platform::Services::Reset();
}

// Whole minutes of 60 fps frames land in their own category: a single-precision sum
// drifted to 599.9 s at ten minutes and past 1,800 s before thirty.
TEST_F(MetaServicesTest, PlayTimeCategoriesHoldAtTheirEdgesAfterMinutesOfFrames) {
    platform::Services::Set(std::make_unique<platform::LocalEngineAnalytics>());
    auto& recorded = dynamic_cast<platform::LocalEngineAnalytics&>(platform::Services::engineAnalytics());
    auto& analytics = world.Create("Main").AddComponent<AnalyticsManager>();
    // Gaining focus first sets the timer to zero, so the cases don't add up. The category is then
    // read from the newest event, which is the one that losing focus has just sent.
    auto reportAfter = [&](int frames) {
        analytics.OnApplicationFocus(true);
        world.Step(frames);
        analytics.OnApplicationFocus(false);
        return std::get<std::string>(recorded.events().back().params.Find("play_time_category")->value());
    };
    struct Case {
        int frames;  // at 60 a second
        const char* category;
    };
    // At 60 frames a second, 10 * 3600 frames are 600 seconds, exactly ten minutes, and one frame
    // fewer is about 599.98. Likewise 1799 * 60 frames are 1,799 seconds, and 30 * 3600 are 1,800.
    // The pairs one frame apart pin each edge from both sides.
    const Case cases[] = {{10 * 3600 - 1, "Played < 10 minutes"},
                          {10 * 3600, "Played >= 10 minutes, but < 30 minutes"},
                          {1799 * 60, "Played >= 10 minutes, but < 30 minutes"},
                          {30 * 3600 - 1, "Played >= 10 minutes, but < 30 minutes"},
                          {30 * 3600, "Played >= 30 minutes"}};
    for (const Case& c : cases) EXPECT_EQ(reportAfter(c.frames), c.category) << c.frames << " frames";
    platform::Services::Reset();
}

}  // namespace
}  // namespace pimo::test
