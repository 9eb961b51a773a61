/*
 * Checks the two static events that carry achievement and daily-task reports: a raise calls the
 * current listeners in the order they subscribed, with the arguments unchanged. Subscribe returns
 * a handle, and releasing it ends that one subscription.
 */
#include "core/PimoEventCallbacks.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace pimo {
namespace {

// Reports can be raised before any service listens, for example from a run without a task manager,
// so an empty listener list has to be harmless. The test passes by returning.
TEST(PimoEventCallbacks, RaisingWithoutListenersDoesNothing) {
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::CoinCollected, 5, false, true);
    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::GachaSpin, 1,
                                                 AchievementProgressionType::Accumulative);
}

TEST(PimoEventCallbacks, EachSubscriptionIsCalledInOrderUntilReleased) {
    struct Report {
        AchievementActionType type;
        float value;
        AchievementProgressionType progression;
        int listener;
    };
    std::vector<Report> reports;
    auto listen = [&](int id) {
        return PimoEventCallbacks::OnAchievementEvent.Subscribe(
            [&reports, id](AchievementActionType type, float value, AchievementProgressionType progression) {
                // Stores the listener's id with the arguments, so that the order of the calls can
                // be checked as well as their number.
                reports.push_back({type, value, progression, id});
            });
    };
    platform::Subscription first = listen(1);
    // Two subscriptions of an equal callback stay separate: both are called, and each has its own
    // handle.
    platform::Subscription twice = listen(2);
    platform::Subscription again = listen(2);

    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::PortalUsedInOneRun, 2,
                                                 AchievementProgressionType::SingleRun);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].listener, 1);
    EXPECT_EQ(reports[1].listener, 2);
    EXPECT_EQ(reports[2].listener, 2);
    EXPECT_EQ(reports[0].type, AchievementActionType::PortalUsedInOneRun);
    EXPECT_EQ(reports[0].value, 2.0f);
    EXPECT_EQ(reports[0].progression, AchievementProgressionType::SingleRun);

    reports.clear();
    // Releases the third subscription. The second, with the same id, must stay, so the next raise
    // gives two reports and not one.
    again.Release();
    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::ObstacleHit, 1,
                                                 AchievementProgressionType::Accumulative);
    EXPECT_EQ(reports.size(), 2u);
}

TEST(PimoEventCallbacks, DailyTaskReportsCarryTheirFlags) {
    int calls = 0;
    // The two flags are given different values, so that swapping them on the way would fail.
    platform::Subscription sub = PimoEventCallbacks::OnDailyTaskMissionEvent.Subscribe(
        [&](DailyTaskType type, float value, bool singleRun, bool save) {
            ++calls;
            EXPECT_EQ(type, DailyTaskType::TimeRunningWithoutCrash);
            EXPECT_EQ(value, 12.0f);
            EXPECT_TRUE(singleRun);
            EXPECT_FALSE(save);
        });
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::TimeRunningWithoutCrash, 12, true, false);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace pimo
