/*
 * Drives the achievement manager with a small catalogue and a test server. The fixture loads the
 * catalogue into the player session, and progress then arrives through the global achievement
 * event, which moves the trackers and raises an update. Reached tiers are paid through the server,
 * and changed trackers are uploaded on request. Replies are processed while Settle runs, so two
 * calls before it overlap, which several tests rely on. The results are read from the trackers,
 * the wallet and the server's own records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "social/AchievementsManager.hpp"
#include "social/SocialWorld.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

using platform::json::JsonValue;

// Three achievements with tiers 1, 2, 3 (rewards 5, 10, 15 diamonds) and an
// AchievementsFinished one with tiers 1, 2, 3.
constexpr const char* kCatalogue = R"({"achievements":[
    {"achievement_id":1,"type":"TimeRunning","name":"ACH_RUN","description":"D_RUN","tiers":[
        {"requirement":1,"reward":5},{"requirement":2,"reward":10},{"requirement":3,"reward":15}]},
    {"achievement_id":2,"type":"CoinCollectedInOneRun","name":"ACH_COIN","tiers":[
        {"requirement":100,"reward":5},{"requirement":200,"reward":10},{"requirement":300,"reward":15}]},
    {"achievement_id":3,"type":"AchievementsFinished","name":"ACH_ALL","tiers":[
        {"requirement":1,"reward":5},{"requirement":2,"reward":10},{"requirement":3,"reward":15}]},
    {"achievement_id":4,"type":"BossDefeted","name":"ACH_TYPO","tiers":[{"requirement":1,"reward":1}]}]})";

// Raises the global event instead of calling the manager, so the manager's subscription is tested
// along with its counting.
void Report(AchievementActionType type, float value, AchievementProgressionType how) {
    PimoEventCallbacks::OnAchievementEvent.Raise(type, value, how);
}

// Accumulative reports are added to the stored value; single-run reports replace it only when they
// are higher.
constexpr auto kAdd = AchievementProgressionType::Accumulative;
constexpr auto kBest = AchievementProgressionType::SingleRun;

class AchievementsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // The catalogue has to be written before the load routine starts. The tests read the
        // trackers straight after SetUp without stepping the world, so the load must finish in its
        // first step.
        resources.Write("Achievements", kCatalogue);
        achievements.SetMainGameManager(game);
        manager->StartRoutine(achievements.LoadAchievementData());
        updated = AchievementsManager::AchievementTrackerUpdated.Subscribe(
            [this](AchievementProgressTracker& t) {
                // Every tier reached elsewhere also moves the AchievementsFinished tracker.
                // Leaving it out keeps the list to the trackers a test reported on directly.
                if (t.achievement.type != "AchievementsFinished") updates.push_back(t.achievement.achievement_id);
            });
    }
    AchievementProgressTracker& Tracker(int id) {
        for (AchievementProgressTracker& t : game.session.AchievementProgressTrackers())
            if (t.achievement.achievement_id == id) return t;
        // A reference has to be returned even when the id is missing. The static tracker lets the
        // test record its failure and go on without a dangling reference.
        static AchievementProgressTracker none;
        ADD_FAILURE() << "no tracker " << id;
        return none;
    }

    ResourceFolder resources;
    LogCapture log;
    AchievementsManager achievements;
    std::vector<int> updates;
    // Declared last and so destroyed first, which ends the subscription before the vector its
    // callback writes to is gone.
    platform::Subscription updated;
};

TEST_F(AchievementsTest, ACatalogueEntryOfNoKindIsDroppedAtLoadWithItsTracker) {
    std::vector<std::string> types;
    for (const AchievementProgressTracker& t : game.session.AchievementProgressTrackers()) types.push_back(t.achievement.type);
    EXPECT_EQ(types, (std::vector<std::string>{"TimeRunning", "CoinCollectedInOneRun", "AchievementsFinished"}));
    EXPECT_TRUE(log.Contains("names no kind"));

    // Put into the session by hand to play a tracker kept from an earlier save; the catalogue
    // check at load would not have let it in.
    AchievementProgressTracker stale;
    stale.achievement.type = "BossDefeted";
    game.session.AchievementProgressTrackers().push_back(stale);
    achievements.ResetAchievements();
    EXPECT_EQ(game.session.AchievementProgressTrackers().size(), 3u) << "a stored tracker of no kind goes too";
    // Reports of every kind reach the listener without a parse failing inside it.
    Report(AchievementActionType::BossDefeated, 1.0f, kAdd);
    EXPECT_TRUE(updates.empty());
}

TEST_F(AchievementsTest, ReportsCountIntoTiersOneAtATime) {
    AchievementProgressTracker& coins = Tracker(2);
    // Set by hand so that the false value further down can only come from the report.
    coins.synced = true;
    Report(AchievementActionType::CoinCollectedInOneRun, 250.0f, kBest);
    EXPECT_FLOAT_EQ(coins.currentValue, 250.0f);
    // 250 is past both 100 and 200, but one report moves the tier index by at most one.
    EXPECT_EQ(coins.currentTrackedTierIndex, 1) << "two tiers passed, one reached";
    EXPECT_FALSE(coins.synced);
    // The value stays at 250, and the tier check uses that stored value, not the reported 40. So
    // the index still advances to the second tier.
    Report(AchievementActionType::CoinCollectedInOneRun, 40.0f, kBest);
    EXPECT_FLOAT_EQ(coins.currentValue, 250.0f) << "a lower single-run report keeps the best";
    EXPECT_EQ(coins.currentTrackedTierIndex, 2) << "yet reaches the tier already passed";
    EXPECT_EQ(updates, (std::vector<int>{2, 2}));

    Report(AchievementActionType::CoinCollectedInOneRun, 300.0f, kBest);
    EXPECT_EQ(coins.currentTrackedTierIndex, 3);
    coins.synced = true;
    Report(AchievementActionType::CoinCollectedInOneRun, 900.0f, kBest);
    EXPECT_FLOAT_EQ(coins.currentValue, 300.0f) << "every tier reached: nothing changes";
    EXPECT_TRUE(coins.synced);
    // Three reports changed something; the one of 900 raised no update and left the synced flag
    // alone.
    EXPECT_EQ(updates.size(), 3u);
}

TEST_F(AchievementsTest, EveryTierReachedCountsTowardsAchievementsFinished) {
    // One coin tier is reached, which counts 1 for AchievementsFinished and reaches its own first
    // tier. That tier counts too, giving 2 and then 3. With the third tier reached the tracker is
    // full, so the chain ends at 3.
    Report(AchievementActionType::CoinCollectedInOneRun, 100.0f, kBest);
    AchievementProgressTracker& all = Tracker(3);
    // Its own first tier reports again, which reaches the second and the third.
    EXPECT_FLOAT_EQ(all.currentValue, 3.0f);
    EXPECT_EQ(all.currentTrackedTierIndex, 3);
    Report(AchievementActionType::CoinCollectedInOneRun, 200.0f, kBest);
    EXPECT_FLOAT_EQ(all.currentValue, 3.0f) << "its tiers are all reached";
}

TEST_F(AchievementsTest, ProgressIsRoundedToFiveDecimalsAfterEachReport) {
    // Each step adds 0.0166667 and is rounded to five decimals, so the value really grows by
    // 0.01667 a time: 0.01667, 0.03334, 0.05001. After sixty steps that is 1.0002 and not 1.
    for (int second = 0; second < 60; ++second)
        Report(AchievementActionType::TimeRunning, 1.0f / 60.0f, kAdd);
    EXPECT_FLOAT_EQ(Tracker(1).currentValue, 1.0002f);
    EXPECT_EQ(Tracker(1).currentTrackedTierIndex, 1);
    // The last case is already beyond what a float can hold to five decimals, so rounding must
    // leave it practically unchanged.
    struct Case {
        float in, out;
    } cases[] = {{0.0166666f, 0.01667f}, {1.000005f, 1.00001f}, {2.5f, 2.5f}, {123456.789f, 123456.79f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(AchievementsManager::RoundProgress(c.in), c.out) << c.in;
}

TEST_F(AchievementsTest, AReachedTierPaysItsDiamondsOnceThroughTheServer) {
    AchievementProgressTracker& run = Tracker(1);
    int given = 0;
    platform::Subscription paid = AchievementsManager::AchievementRewardGiven.Subscribe([&](AchievementProgressTracker&) { ++given; });
    achievements.TryGiveReward(run);
    EXPECT_EQ(server.Count("premium/add"), 0u) << "no tier reached: nothing is asked";

    Report(AchievementActionType::TimeRunning, 1.0f, kAdd);
    ASSERT_TRUE(AchievementsManager::IsCollectable(run));
    achievements.TryGiveReward(run);
    achievements.TryGiveReward(run);  // a second tap while the first is in flight
    ASSERT_TRUE(Settle());
    for (const StandInRecord& r : server.Records()) EXPECT_TRUE(r.Accepted()) << r.path << ": " << r.Verdict();
    // The first tier pays 5 on top of the 20 the wallet held; a second payment would have made it
    // 30.
    EXPECT_EQ(wallet->Diamond(), 25);
    EXPECT_EQ(run.lastUnrewardedTierIndex, 1) << "paid once";
    EXPECT_EQ(given, 1);
    EXPECT_EQ(Guest()["diamond"], 25) << "the second tap asked nothing";
    EXPECT_EQ(server.Count("premium/add"), 1u);
    ASSERT_EQ(server.Count("achievement/set"), 1u);
    EXPECT_TRUE(run.synced) << "the save reply matched";
    const StandInRecord save = server.Records("achievement/set").front();
    // The save goes out after the payment, so it already carries the paid tier as well as the
    // reached one.
    EXPECT_EQ(save.claims["collect"], 1);
    EXPECT_EQ(save.claims["tier"], 1);
    EXPECT_FALSE(AchievementsManager::IsCollectable(run));
    // One tier is reached and one is paid, so nothing is due until the running time passes the
    // second requirement.
    achievements.TryGiveReward(run);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(wallet->Diamond(), 25) << "the next tier is not reached";
}

TEST_F(AchievementsTest, UnsyncedTrackersGoUpOnceAndAFailureLeavesThemPending) {
    // Half a second reaches no tier. Progress alone is enough to make a tracker due for upload.
    Report(AchievementActionType::TimeRunning, 0.5f, kAdd);
    Report(AchievementActionType::CoinCollectedInOneRun, 20.0f, kBest);
    achievements.SaveUpdatedAchievementsToServer();
    EXPECT_TRUE(Tracker(1).syncing);
    // Trackers marked as syncing are passed over, so this second call adds no requests to the
    // three counted below.
    achievements.SaveUpdatedAchievementsToServer();  // while they are under way
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("achievement/set"), 3u) << "the two reported and the never-sent third";
    EXPECT_TRUE(Tracker(1).synced);
    EXPECT_FALSE(Tracker(1).syncing);
    ASSERT_TRUE(Guest()["achievement"].is_array());
    EXPECT_EQ(Guest()["achievement"].size(), 3u);

    Report(AchievementActionType::TimeRunning, 0.25f, kAdd);
    server.SetKnobs("achievement/set", {.code = -1, .message = "down"});
    // Noted before the upload so that the local save following a failure can be seen. That save
    // keeps the pending progress on the device.
    const int saves = game.saves;
    achievements.SaveUpdatedAchievementsToServer();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Tracker(1).synced);
    EXPECT_FALSE(Tracker(1).syncing);
    EXPECT_GT(game.saves, saves);

    Tracker(1).syncing = true;
    // The reply confirms 0.5 while the tracker already stands at 0.75. It must not count as
    // synced, or the last 0.25 would never be sent, but the syncing flag is cleared so that it can
    // go up again.
    achievements.OnSaveReply(JsonValue{{"achievement_id", 1}, {"progress", 0.5}, {"collect", 0}, {"tier", 0}});
    EXPECT_FALSE(Tracker(1).synced) << "the progress moved on while the request ran";
    EXPECT_FALSE(Tracker(1).syncing);
}

TEST_F(AchievementsTest, ATrackerStoredWhileItsRequestRanIsSentAgainAfterALoad) {
    // Plays a game that is saved while a request is under way. After a load no reply will come to
    // clear the flag, so a stored one would keep the tracker from ever being sent again.
    Tracker(1).syncing = true;
    const std::string stored = platform::json::ToJson(game.session);
    PlayerSession loaded;
    ASSERT_TRUE(platform::json::FromJsonOverwrite(stored, loaded));
    ASSERT_FALSE(loaded.AchievementProgressTrackers().empty());
    EXPECT_FALSE(loaded.AchievementProgressTrackers()[0].syncing) << "the flag is not stored";
}

}  // namespace
}  // namespace pimo::test
