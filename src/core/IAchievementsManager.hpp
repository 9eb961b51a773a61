#pragma once
// The achievement service as the start-up, the main menu and the restart reach it.
#include "platform/engine/Routine.hpp"

namespace pimo {

class IMainGameManager;

class IAchievementsManager {
public:
    virtual ~IAchievementsManager() = default;
    // Keeps the game manager, its 2D screen manager and its run controller.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Merges the catalogue into the session's trackers; finishes in its first step.
    virtual platform::Routine LoadAchievementData() = 0;
    // Sends every tracker that is neither synced nor being synced.
    virtual void SaveUpdatedAchievementsToServer() = 0;
    // Runs the catalogue merge again.
    virtual void ResetAchievements() = 0;
    // Detaches the service from the class-wide events before a restart.
    virtual void ResetEventHandler() = 0;
};

}  // namespace pimo
