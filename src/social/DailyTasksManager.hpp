#pragma once
// The daily-task service: each server day it draws the day's tasks from the
// catalogue "DailyTasks" following the schedule "DailyTaskSchedule", counts
// the progress hub's daily-task reports, marks the day completed when every
// task is done, moves on (with the streak) at the next server day, and pays a
// completed day's rewards when the player collects them.
#include <set>
#include <utility>
#include <vector>

#include "core/DailyTaskConfiguration.hpp"
#include "core/DailyTaskMissionProgressTracker.hpp"
#include "core/DailyTaskType.hpp"
#include "core/IDailyTasksManager.hpp"
#include "platform/events/Event.hpp"
#include "platform/json/JsonValue.hpp"
#include "social/DailyTaskMissionList.hpp"
#include "social/DailyTaskSchedule.hpp"

namespace pimo {

class PlayerSession;
struct DailyTaskProgressTracker;

class DailyTasksManager final : public IDailyTasksManager {
public:
    static constexpr const char* kCatalogue = "DailyTasks";
    static constexpr const char* kSchedule = "DailyTaskSchedule";
    static constexpr const char* kRewardCategory = "reward";
    static constexpr const char* kRewardReference = "DailyTask";

    // Debug settings: while forcing, the next day's tasks are one task of ForcedType.
    static inline bool ForceType = false;
    static inline DailyTaskType ForcedType = DailyTaskType::ItemWateringCan;
    static void ForceDailyTaskType(const void* caller, bool force, DailyTaskType type);

    // Class-wide events (they survive a reload).
    static inline platform::Event<> DailyTaskCreated;
    static inline platform::Event<> DailyTaskCompleted;
    static inline platform::Event<> DailyTaskPartRewardsRandomized;
    static inline platform::Event<> OnLoadSuccess;  // a server time check applied the day change
    static inline platform::Event<> OnLoadFailed;   // it failed and the offline rule applied
    static inline platform::Event<DailyTaskMissionProgressTracker&> DailyTaskTrackerUpdated;
    // Every reward of the day has been paid.
    static inline platform::Event<const DailyTaskConfiguration&> DailyTaskRewardGiven;

    DailyTasksManager();
    ~DailyTasksManager() override;

    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadDailyTaskData() override;
    platform::Routine PerformLoadDailyTaskFromServer() override;
    void ResetDailyTask() override;
    void ResetEventHandler() override;

    // Pays the rewards of a completed, unclaimed day of the session's schedule
    // copy, each once; a day that is not collectable pays nothing.
    void TryGiveReward(const DailyTaskConfiguration& config);
    // The day `day` (counted from 1) has an unclaimed entry.
    bool IsCollectable(int day) const;

    const DailyTaskSchedule& dailyTaskSchedule() const { return m_schedule; }
    const DailyTaskMissionList& dailyTaskList() const { return m_catalogue; }

    // The outcomes of the server time check, public for tests.
    void OnServerTimeSuccess();
    void OnServerTimeFailed();

    bool listening() const { return m_onSessionReset.Active() || m_onForceChange.Active() || m_onProgress.Active(); }

private:
    void OnProgress(DailyTaskType taskType, float value, bool singleRun, bool save);
    void OnForceChange();
    void CreateDailyTask();
    void RandomizePartRewards();
    void ResetTrackers();
    // Moves past a completed day (the end of the cycle included).
    void MoveOn();
    void Save();
    DailyTaskProgressTracker* Unclaimed(int day);
    // Marks reward `position` of day `day` paid; the last one closes the day.
    void MarkPaid(int day, int position);
    static int ServerDay();

    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    PlayerSession* m_session = nullptr;             // borrowed from the game manager
    DailyTaskMissionList m_catalogue;
    DailyTaskSchedule m_schedule;
    bool m_catalogueLoaded = false;
    bool m_scheduleLoaded = false;
    std::set<std::pair<int, int>> m_paying;  // (day, reward position) requests in flight
    platform::Subscription m_onSessionReset;
    platform::Subscription m_onForceChange;
    platform::Subscription m_onProgress;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // request handlers check it
};

}  // namespace pimo
