#pragma once
// The daily-task service as the start-up and the restart reach it.
#include "platform/engine/Routine.hpp"

namespace pimo {

class IMainGameManager;

class IDailyTasksManager {
public:
    virtual ~IDailyTasksManager() = default;
    // Daily tasks may progress; the daily-task pickup is placed only while it holds.
    static inline bool isAvailable = true;
    // Keeps the game manager and its session.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Reads the catalogue and the schedule; finishes in its first step.
    virtual platform::Routine LoadDailyTaskData() = 0;
    // Detaches the service from the class-wide events before a restart.
    virtual void ResetEventHandler() = 0;
};

}  // namespace pimo
