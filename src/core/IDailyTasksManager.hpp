#pragma once
// The daily-task service as the start-up, the run, the restart and the
// missions screen reach it.
#include "platform/engine/Routine.hpp"

namespace pimo {

class IMainGameManager;

class IDailyTasksManager {
public:
    virtual ~IDailyTasksManager() = default;
    // Daily tasks may progress now; the daily-task pickup is placed only while
    // it holds. Set by the outcome of each server time check; false until the
    // first (class-wide: it survives a restart).
    static inline bool isAvailable = false;
    // Keeps the game manager and its session.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Reads the catalogue and the schedule; finishes in its first step.
    virtual platform::Routine LoadDailyTaskData() = 0;
    // Asks for the server time check and waits one frame; the day change (or
    // the offline rule) follows when the answer comes.
    virtual platform::Routine PerformLoadDailyTaskFromServer() = 0;
    // Starts the daily tasks afresh at the schedule's first day.
    virtual void ResetDailyTask() = 0;
    // Detaches the service from the class-wide events before a restart.
    virtual void ResetEventHandler() = 0;
};

}  // namespace pimo
