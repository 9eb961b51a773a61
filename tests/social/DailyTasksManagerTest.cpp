/*
 * Takes the daily tasks through their whole cycle with a small catalogue, a three-day schedule and
 * a server date the tests choose. Loading copies the schedule into the player session, and a
 * successful time check then draws the tasks of the current day or moves on to the next. Reports
 * raised through the global event fill the tasks, and a completed day waits as an unrewarded
 * tracker until TryGiveReward has paid it. Reports are ignored while the tasks are unavailable, so
 * tests check in with CheckOn before completing a day. Availability and the forced kind are static
 * and outlive a manager, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PimoEventCallbacks.hpp"
#include "platform/math/Random.hpp"
#include "social/DailyTasksManager.hpp"
#include "social/SocialWorld.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

using platform::DateTime;

// Two or three kinds per group, requirements by difficulty 0 to 2.
constexpr const char* kCatalogue = R"({"dailyTaskMissions":[
    {"group":"Distance","type":"TimeRunning","description":"T_RUN","spritePath":"run","requirements":[60,120,180]},
    {"group":"Distance","type":"ScoreGained","description":"T_SCORE","spritePath":"score","requirements":[1000,2000,3000]},
    {"group":"Distance","type":"TimeRunningWithoutCrash","description":"T_SAFE","spritePath":"safe","requirements":[30,60,90]},
    {"group":"Collect","type":"CoinCollected","description":"T_COIN","spritePath":"coin","requirements":[50,100,150]},
    {"group":"Collect","type":"ItemComicBook","description":"T_BOOK","spritePath":"book","requirements":[3,5,7]},
    {"group":"Obstacle","type":"ObstacleJumped","description":"T_JUMP","spritePath":"jump","requirements":[5,10,15]},
    {"group":"Obstacle","type":"ObstacleSlid","description":"T_SLIDE","spritePath":"slide","requirements":[5,10,15]},
    {"group":"Object","type":"BossDefeated","description":"T_BOSS","spritePath":"boss","requirements":[1,1,2]},
    {"group":"Object","type":"PortalUsed","description":"T_PORTAL","spritePath":"portal","requirements":[1,2,3]}]})";

// The length of the difficulties list is the number of tasks, so the days ask for two, three and
// four, and each value picks one of a kind's three requirements. Days count from 1 here, while the
// session's index counts from 0. "UpgradeParts" is the kind still to be drawn; the session's copy
// gets a concrete part in its place.
constexpr const char* kSchedule = R"({"dailyTaskConfigurations":[
    {"day":1,"difficulties":[0,0],"rewards":[{"type":"Coins","amount":100}]},
    {"day":2,"difficulties":[1,1,1],"rewards":[{"type":"Diamonds","amount":5},{"type":"UpgradeParts","amount":2}]},
    {"day":3,"difficulties":[2,2,2,2],"rewards":[{"type":"Coins","amount":50},{"type":"Diamonds","amount":3},
                                                {"type":"UpgradeParts","amount":1}]}]})";

constexpr int kToday = 18000;  // a server day number

// The time of nine hours is deliberate in effect: the stored day number must come out as the plain
// number, so the manager has to drop the time of day.
DateTime Day(int number) { return DateTime::FromCivil(1970, 1, 1).AddDays(number).AddHours(9); }

// Type is dereferenced unchecked, so each task in the tracker must name a known kind.
std::vector<DailyTaskType> Types(const DailyTaskProgressTracker& tracker) {
    std::vector<DailyTaskType> types;
    for (const DailyTaskMissionProgressTracker& task : tracker.missionProgressTrackers) types.push_back(*task.task.Type());
    return types;
}

class DailyTasksTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // A fixed seed makes the random draws of tasks and part rewards repeat from run to run.
        platform::Random::Seed(7);
        resources.Write("DailyTasks", kCatalogue);
        resources.Write("DailyTaskSchedule", kSchedule);
        // Part rewards are added at the index given by their reward type, so the list needs its
        // entries before the first one is paid.
        game.session.PartsSessionsList().resize(7);
        IDailyTasksManager::isAvailable = false;
        DailyTasksManager::ForceType = false;
        tasks.SetMainGameManager(game);
        manager->StartRoutine(tasks.LoadDailyTaskData());
    }
    void TearDown() override { IDailyTasksManager::isAvailable = false; }
    // A successful server time check on server day `day`.
    void CheckOn(int day) {
        // The date must be set before the success call, which reads the current server day from
        // it.
        SecuredConnectionManager::SetAuthoritativeServerDate(Day(day));
        tasks.OnServerTimeSuccess();
    }
    PlayerSession& S() { return game.session; }
    // Reports every open task as done.
    void CompleteDay() {
        // One million is far above the largest requirement of 3000, so a single report finishes
        // each task. The tasks must be available, or the reports are dropped and the check below
        // fails.
        for (const DailyTaskMissionProgressTracker& task : S().CurrentDailyTaskTracker().missionProgressTrackers)
            PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(*task.task.Type(), 1e6f, false, false);
        ASSERT_TRUE(S().CurrentDailyTaskCompleted());
    }

    ResourceFolder resources;
    DailyTasksManager tasks;
};

TEST_F(DailyTasksTest, TheFirstLoadCopiesTheScheduleAndDrawsItsPartRewards) {
    ASSERT_EQ(S().DailyTaskConfigurations().size(), 3u);
    std::vector<RewardType> parts;
    for (const DailyTaskConfiguration& day : S().DailyTaskConfigurations())
        for (const RewardData& reward : day.Rewards())
            if (reward.Type() != RewardType::Coins && reward.Type() != RewardType::Diamonds) parts.push_back(reward.Type());
    // Days 2 and 3 each hold one part reward, which makes two.
    ASSERT_EQ(parts.size(), 2u);
    for (RewardType part : parts) EXPECT_LE(static_cast<int>(part), 5) << "a friend's parts, not the undrawn kind";
    // The draw happens in the session's copy only. The loaded schedule keeps the general kind, so
    // parts can be drawn anew when the cycle starts over.
    EXPECT_EQ(tasks.dailyTaskSchedule().dailyTaskConfigurations[1].Rewards()[1].Type(), RewardType::UpgradeParts)
        << "the resource keeps its undrawn kind";
}

TEST_F(DailyTasksTest, ANewPlayersFirstCheckMakesTheFirstDay) {
    CheckOn(kToday);
    EXPECT_TRUE(IDailyTasksManager::isAvailable);
    const DailyTaskProgressTracker& tracker = S().CurrentDailyTaskTracker();
    EXPECT_EQ(tracker.index, 0);
    EXPECT_EQ(tracker.unixDate, kToday);
    ASSERT_EQ(tracker.missionProgressTrackers.size(), 2u);
    // Tasks of one day come from different groups, so a player never gets two distance tasks
    // together here.
    EXPECT_NE(tracker.missionProgressTrackers[0].task.Group(), tracker.missionProgressTrackers[1].task.Group());
    EXPECT_EQ(S().DailyTaskStreak(), 0);

    const std::vector<DailyTaskType> first = Types(tracker);
    const int saves = game.saves;
    CheckOn(kToday);
    EXPECT_EQ(Types(S().CurrentDailyTaskTracker()), first) << "the same server day changes nothing";
    // A repeated check on the same day still saves once, though it draws nothing.
    EXPECT_EQ(game.saves, saves + 1);
}

// The day change: where the index and the streak go, by whether the day was completed and the gap.
TEST_F(DailyTasksTest, TheNextServerDayMovesOnWithTheStreakRule) {
    // The completed flag and the gap in days together decide the result; the index moves only for
    // a completed day, and the streak grows only when the gap is exactly one.
    struct Case {
        int startIndex, startStreak;
        bool completed;
        int gap;
        int index, streak;
    } cases[] = {
        {0, 4, true, 1, 1, 5},   // completed, the very next day
        {0, 4, true, 3, 1, 1},   // completed, a gap
        {1, 4, false, 1, 1, 0},  // not completed: the day again with new tasks
        {1, 4, true, 0, 1, 4},   // the same day: nothing
    };
    for (const Case& c : cases) {
        S().SetCurrentDailyTaskIndex(c.startIndex);
        // This check may itself change the day, as the previous case left its own date and flags
        // behind. The date, streak and completed flag are therefore set after it and not before.
        CheckOn(kToday);  // makes the day's tasks if needed
        S().CurrentDailyTaskTracker().unixDate = kToday;
        S().SetDailyTaskStreak(c.startStreak);
        const std::vector<DailyTaskType> before = Types(S().CurrentDailyTaskTracker());
        S().SetCurrentDailyTaskCompleted(c.completed);
        CheckOn(kToday + c.gap);
        EXPECT_EQ(S().CurrentDailyTaskIndex(), c.index) << c.gap << " " << c.completed;
        EXPECT_EQ(S().DailyTaskStreak(), c.streak) << c.gap << " " << c.completed;
        if (c.gap > 0 && !c.completed) {
            // Drawing a day again avoids the kinds just replaced. Each group in the catalogue has
            // at least two kinds, so one is always left to draw.
            for (DailyTaskType type : Types(S().CurrentDailyTaskTracker()))
                EXPECT_EQ(std::count(before.begin(), before.end(), type), 0) << "no kind of the replaced tasks";
        }
        // The completed flag belongs to the day and is cleared with each change, also when the
        // finished day was the reason for moving on.
        if (c.gap > 0) {
            EXPECT_FALSE(S().CurrentDailyTaskCompleted());
        }
    }
}

TEST_F(DailyTasksTest, TheLastDayOfTheCycleStartsANewOneAndDropsItsUnclaimedDays) {
    CheckOn(kToday);
    CompleteDay();
    // Index 2 is the last of the three days. The completed flag stays set from the first day, so
    // the next check finds a finished last day.
    S().SetCurrentDailyTaskIndex(2);
    ASSERT_EQ(S().UnrewardedDailyTaskTrackers().size(), 1u);
    int redrawn = 0;
    platform::Subscription onRedraw = DailyTasksManager::DailyTaskPartRewardsRandomized.Subscribe([&] { ++redrawn; });
    CheckOn(kToday + 1);
    EXPECT_EQ(S().CurrentDailyTaskIndex(), 0);
    // The day completed above was never collected, and it is dropped as the new cycle begins.
    EXPECT_TRUE(S().UnrewardedDailyTaskTrackers().empty());
    EXPECT_EQ(redrawn, 1);
    // Starting a new cycle does not restart the streak: a completed day followed by the very next
    // day still takes it from 0 to 1.
    EXPECT_EQ(S().DailyTaskStreak(), 1);
    EXPECT_EQ(S().CurrentDailyTaskTracker().missionProgressTrackers.size(), 2u) << "day 1 again";
}

TEST_F(DailyTasksTest, ReportsKeepTheBestOrAddAndStopAtTheRequirement) {
    CheckOn(kToday);
    DailyTaskProgressTracker& tracker = S().CurrentDailyTaskTracker();
    // The drawn kinds are random, so the test puts in two fixed ones. The task is emptied first
    // because overwriting from JSON changes only the fields the text names.
    tracker.missionProgressTrackers[0].task = DailyTaskMissionProgressTracker().task;
    ASSERT_TRUE(platform::json::FromJsonOverwrite(R"({"group":"Distance","type":"TimeRunningWithoutCrash"})",
                                                  tracker.missionProgressTrackers[0].task));
    tracker.missionProgressTrackers[0].requirement = 30;
    ASSERT_TRUE(platform::json::FromJsonOverwrite(R"({"group":"Collect","type":"CoinCollected"})",
                                                  tracker.missionProgressTrackers[1].task));
    tracker.missionProgressTrackers[1].requirement = 50;
    std::vector<float> seen;
    bool completedWhenUpdated = true;
    platform::Subscription onUpdate = DailyTasksManager::DailyTaskTrackerUpdated.Subscribe(
        [&](DailyTaskMissionProgressTracker& t) {
            seen.push_back(t.currentValue);
            // Overwritten by every update, so at the end it holds the state seen during the last
            // one.
            completedWhenUpdated = S().CurrentDailyTaskCompleted();
        });
    int finished = 0;
    platform::Subscription onFinished = PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [&](AchievementActionType type, float, AchievementProgressionType) { finished += type == AchievementActionType::DailyTaskFinished; });
    // The last two arguments are the ones under test: whether the best value counts instead of the
    // sum, and whether the session is saved.
    auto report = [](DailyTaskType type, float value, bool singleRun, bool save) {
        PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(type, value, singleRun, save);
    };

    report(DailyTaskType::TimeRunningWithoutCrash, 15, true, false);
    report(DailyTaskType::TimeRunningWithoutCrash, 12, true, false);
    EXPECT_FLOAT_EQ(tracker.missionProgressTrackers[0].currentValue, 15) << "single run keeps the best";
    report(DailyTaskType::CoinCollected, 20, false, false);
    report(DailyTaskType::CoinCollected, 20, false, false);
    EXPECT_FLOAT_EQ(tracker.missionProgressTrackers[1].currentValue, 40);
    report(DailyTaskType::ObstacleJumped, 5, false, true);  // no such task
    const int saves = game.saves;
    // Adds nothing, yet the value 40 is announced a second time, which is the second 40 in the
    // list of updates below.
    report(DailyTaskType::CoinCollected, 0, false, true);
    EXPECT_EQ(game.saves, saves + 1) << "a report of 0 still raises and saves";
    report(DailyTaskType::TimeRunningWithoutCrash, 99, true, false);
    EXPECT_FLOAT_EQ(tracker.missionProgressTrackers[0].currentValue, 30) << "capped at the requirement";
    EXPECT_FALSE(S().CurrentDailyTaskCompleted());
    // 40 + 25 would be 65, but the value stops at the requirement of 50. This is the last open
    // task, so the day completes.
    report(DailyTaskType::CoinCollected, 25, false, false);
    EXPECT_FALSE(completedWhenUpdated) << "the last task's update comes before the day completes";
    EXPECT_TRUE(S().CurrentDailyTaskCompleted());
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(S().UnrewardedDailyTaskTrackers().size(), 1u);
    const std::size_t updates = seen.size();
    // Asks for a save and changes nothing: the finished task takes no report, and the day does not
    // complete twice.
    report(DailyTaskType::CoinCollected, 5, false, true);
    EXPECT_EQ(seen.size(), updates) << "a done task ignores reports";
    EXPECT_EQ(finished, 1);
    // The second 15 comes from the report of 12, which kept the best value but still raised an
    // update. The jump report and the one after completion are missing because no open task took
    // them.
    EXPECT_EQ(seen, (std::vector<float>{15, 15, 20, 40, 40, 30, 50}));

    IDailyTasksManager::isAvailable = false;
    // The flag and the value are put back so the task is open again and only the missing
    // availability can stop the next report.
    S().SetCurrentDailyTaskCompleted(false);
    tracker.missionProgressTrackers[1].currentValue = 0;
    const int savesBefore = game.saves;
    report(DailyTaskType::CoinCollected, 5, false, true);
    EXPECT_FLOAT_EQ(tracker.missionProgressTrackers[1].currentValue, 0) << "unavailable: ignored";
    EXPECT_EQ(game.saves, savesBefore);
}

// Without the server the tasks stay available only while the device's date has not passed the server's.
TEST_F(DailyTasksTest, TheOfflineRuleFollowsTheLastServerDate) {
    // Equal or earlier device days pass, a later one does not. Without a server date there is
    // nothing to compare with, so the tasks are unavailable.
    struct Case {
        bool serverDate;  // a server date was reported in this run
        int deviceDay;
        bool available;
    } cases[] = {{false, kToday, false}, {true, kToday, true}, {true, kToday - 1, true}, {true, kToday + 1, false}};
    for (const Case& c : cases) {
        // The minimum date stands for no server date, which clears what an earlier case or test
        // left in the static.
        SecuredConnectionManager::SetAuthoritativeServerDate(c.serverDate ? Day(kToday) : DateTime::MinValue());
        world.clocks().SetLocalNow(Day(c.deviceDay));
        int failed = 0;
        platform::Subscription onFailed = DailyTasksManager::OnLoadFailed.Subscribe([&] { ++failed; });
        tasks.OnServerTimeFailed();
        EXPECT_EQ(IDailyTasksManager::isAvailable, c.available) << c.deviceDay;
        // The failure event is raised in every case, also when the tasks stay available, so a
        // listener has to read isAvailable to know which it is.
        EXPECT_EQ(failed, 1);
    }
}

TEST_F(DailyTasksTest, TheServerTimeCheckRunsTheDayChange) {
    int loaded = 0;
    platform::Subscription onLoad = DailyTasksManager::OnLoadSuccess.Subscribe([&] { ++loaded; });
    // Goes through the real request instead of the direct call that CheckOn makes, so the date
    // comes from the server's answer.
    manager->StartRoutine(tasks.PerformLoadDailyTaskFromServer());
    ASSERT_TRUE(Pump([&] { return loaded > 0; }));
    EXPECT_TRUE(IDailyTasksManager::isAvailable);
    EXPECT_EQ(S().CurrentDailyTaskTracker().unixDate, 18628) << "the stand-in server's 2021-01-01";
    EXPECT_EQ(S().CurrentDailyTaskTracker().missionProgressTrackers.size(), 2u);
}

TEST_F(DailyTasksTest, AGroupWithNothingToDrawIsSkipped) {
    LogCapture log;
    resources.Write("DailyTasks", R"({"dailyTaskMissions":[
        {"group":"Distance","type":"TimeRunning","requirements":[60,120,180]},
        {"group":"Collect","type":"CoinCollected","requirements":[50,100,150]}]})");
    // A manager of its own, so that it loads the short catalogue written above instead of the one
    // the fixture's manager already holds.
    DailyTasksManager sparse;
    sparse.SetMainGameManager(game);
    manager->StartRoutine(sparse.LoadDailyTaskData());
    S().SetCurrentDailyTaskIndex(2);  // four tasks asked for
    SecuredConnectionManager::SetAuthoritativeServerDate(Day(kToday));
    sparse.OnServerTimeSuccess();
    std::vector<DailyTaskType> drawn = Types(S().CurrentDailyTaskTracker());
    // The order of the groups is drawn too, so the kinds are sorted before the comparison.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<DailyTaskType>{DailyTaskType::TimeRunning, DailyTaskType::CoinCollected}))
        << "the two groups with tasks; the other two are skipped";
    EXPECT_TRUE(log.Contains("it is skipped"));
}

TEST_F(DailyTasksTest, ADayOfPartsIsPaidOnceAndOnlyWhenItIsCollectable) {
    CheckOn(kToday);
    DailyTaskConfiguration& day2 = S().DailyTaskConfigurations()[1];
    // A named part replaces the drawn one, so the test knows which entry of the parts list has to
    // grow.
    RewardData zeph;
    zeph.type = "UpgradePartsZeph";
    zeph.amount = 2;
    day2.Rewards() = {zeph};
    int given = 0;
    platform::Subscription onGiven = DailyTasksManager::DailyTaskRewardGiven.Subscribe([&](const DailyTaskConfiguration&) { ++given; });
    // Only day 1 is open at this point, so the attempt must pay nothing and leave no mark that
    // would stop the later payment.
    tasks.TryGiveReward(day2);
    EXPECT_EQ(S().PartsSessionsList()[3].qty, 0) << "day 2 is not completed";

    // The session and the tracker each hold an index. Both are moved so that the day completed
    // next is recorded as day 2.
    S().SetCurrentDailyTaskIndex(1);
    S().CurrentDailyTaskTracker().index = 1;
    CompleteDay();
    tasks.TryGiveReward(day2);
    tasks.TryGiveReward(day2);
    // Two calls but only 2 parts and not 4: the first call removes the day from the unrewarded
    // list, so the second finds nothing to pay.
    EXPECT_EQ(S().PartsSessionsList()[3].qty, 2);
    EXPECT_EQ(game.inventory.uploads, (std::vector<PartsType>{static_cast<PartsType>(3)}));
    EXPECT_TRUE(S().UnrewardedDailyTaskTrackers().empty());
    EXPECT_EQ(given, 1);
}

TEST_F(DailyTasksTest, ACurrencyThatFailsStaysCollectableAndARetryPaysOnlyIt) {
    CheckOn(kToday);
    S().SetCurrentDailyTaskIndex(2);
    S().CurrentDailyTaskTracker().index = 2;
    CompleteDay();
    DailyTaskConfiguration& day3 = S().DailyTaskConfigurations()[2];
    // Fails only the first coin request; the retry further down reaches the server normally.
    server.SetKnobs("currency/add", {.code = -1, .message = "busy", .times = 1});
    int given = 0;
    platform::Subscription onGiven = DailyTasksManager::DailyTaskRewardGiven.Subscribe([&](const DailyTaskConfiguration&) { ++given; });

    tasks.TryGiveReward(day3);
    ASSERT_TRUE(Settle());
    // The 3 diamonds arrive on top of 20 although the coins of the same day failed. Rewards are
    // settled one by one, not as a group.
    EXPECT_EQ(wallet->Diamond(), 23);
    EXPECT_EQ(wallet->Coin(), 500) << "the coins failed";
    // The argument is the day number of the schedule, so this is the day at index 2. It stays
    // collectable as long as one of its rewards is unpaid.
    EXPECT_TRUE(tasks.IsCollectable(3));
    EXPECT_EQ(given, 0);
    // The part was drawn at random, so the entry to check is taken from the reward itself.
    const int parts = S().PartsSessionsList()[static_cast<std::size_t>(day3.Rewards()[2].Type())].qty;
    EXPECT_EQ(parts, 1);

    tasks.TryGiveReward(day3);
    ASSERT_TRUE(Settle());
    // Only the missing 50 coins are added to the 500. The parts and diamonds paid the first time
    // are remembered and skipped.
    EXPECT_EQ(wallet->Coin(), 550);
    EXPECT_EQ(wallet->Diamond(), 23) << "not paid again";
    EXPECT_EQ(S().PartsSessionsList()[static_cast<std::size_t>(day3.Rewards()[2].Type())].qty, 1);
    EXPECT_EQ(server.Count("premium/add"), 1u);
    EXPECT_FALSE(tasks.IsCollectable(3));
    EXPECT_EQ(given, 1);
    EXPECT_EQ(Guest()["coin"], 550);
    EXPECT_EQ(Guest()["diamond"], 23);
}

TEST_F(DailyTasksTest, AScheduleOfAnotherLengthReplacesTheCopy) {
    CheckOn(kToday);
    CompleteDay();
    S().SetCurrentDailyTaskIndex(1);
    const std::vector<DailyTaskType> tasksBefore = Types(S().CurrentDailyTaskTracker());
    // One day instead of three. The differing length is what makes the load replace the session's
    // copy, and the index and unclaimed days that refer to the old schedule are reset with it.
    resources.Write("DailyTaskSchedule", R"({"dailyTaskConfigurations":[{"day":1,"difficulties":[0],"rewards":[]}]})");
    manager->StartRoutine(tasks.LoadDailyTaskData());
    EXPECT_EQ(S().DailyTaskConfigurations().size(), 1u);
    EXPECT_EQ(S().CurrentDailyTaskIndex(), 0);
    EXPECT_TRUE(S().UnrewardedDailyTaskTrackers().empty());
    EXPECT_EQ(Types(S().CurrentDailyTaskTracker()), tasksBefore) << "the tracker stays until the next day";
}

TEST_F(DailyTasksTest, AForcedDayHasOneTaskOfTheForcedKind) {
    // The first flag turns forcing on. It is static, so it is switched off again right after the
    // draw, or it would affect later draws as well.
    DailyTasksManager::ForceDailyTaskType(nullptr, true, DailyTaskType::ItemComicBook);
    CheckOn(kToday);
    DailyTasksManager::ForceDailyTaskType(nullptr, false, DailyTaskType::TimeRunning);
    EXPECT_EQ(Types(S().CurrentDailyTaskTracker()), (std::vector<DailyTaskType>{DailyTaskType::ItemComicBook}));
    // Day 1 has difficulty 0, and the first requirement of this kind is 3. The day would normally
    // ask for two tasks, but a forced day gets just one.
    EXPECT_FLOAT_EQ(S().CurrentDailyTaskTracker().missionProgressTrackers[0].requirement, 3);

    CompleteDay();
    // Moves to the next day without a new server date, and a completed day still raises the index
    // and the streak by one.
    PimoEventCallbacks::ForceChangeDailyTask.Raise(nullptr);
    EXPECT_EQ(S().CurrentDailyTaskIndex(), 1);
    EXPECT_EQ(S().DailyTaskStreak(), 1);
}

}  // namespace
}  // namespace pimo::test
