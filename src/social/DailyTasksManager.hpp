#pragma once
// The daily-task service. It listens to the session reset, the forced day
// change and the daily-task progress hub from its creation, and at start-up
// reads the catalogue "DailyTasks" and the schedule "DailyTaskSchedule". The
// task draw, progress counting and rewards come with the social issue; until
// then the schedule is only checked against the session.
#include <cstddef>

#include "core/DailyTaskType.hpp"
#include "core/IDailyTasksManager.hpp"
#include "platform/events/Event.hpp"

namespace pimo {

class PlayerSession;

class DailyTasksManager final : public IDailyTasksManager {
public:
    static constexpr const char* kCatalogue = "DailyTasks";
    static constexpr const char* kSchedule = "DailyTaskSchedule";

    // Debug settings: while forcing, the next day's tasks are one task of ForcedType.
    static inline bool ForceType = false;
    static inline DailyTaskType ForcedType = DailyTaskType::TimeRunning;
    static void ForceDailyTaskType(const void* caller, bool force, DailyTaskType type);

    DailyTasksManager();
    ~DailyTasksManager() override = default;

    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadDailyTaskData() override;
    void ResetEventHandler() override;

    std::size_t reportsReceived() const { return m_reportsReceived; }
    bool listening() const { return m_onSessionReset.Active() || m_onForceChange.Active() || m_onProgress.Active(); }

private:
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    PlayerSession* m_session = nullptr;             // borrowed from the game manager
    platform::Subscription m_onSessionReset;
    platform::Subscription m_onForceChange;
    platform::Subscription m_onProgress;
    std::size_t m_reportsReceived = 0;
};

}  // namespace pimo
