#pragma once
// Progress on one achievement, kept in the session.
#include "core/AchievementData.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct AchievementProgressTracker {
    AchievementData achievement;  // a whole copy of the catalogue record
    float currentValue = 0;       // progress; minutes for TimeRunning
    int lastUnrewardedTierIndex = 0;  // tiers collected so far: the next one to collect
    int currentTrackedTierIndex = 0;  // tiers reached so far: the next one to reach
    bool synced = false;              // the server confirmed the current values
    bool syncing = false;             // a save request is under way; not stored

    // Every tier has been collected.
    bool IsCompleted() const;
    // The tier at `index`, or the last tier past the end; nullptr without tiers.
    const AchievementTier* GetTier(int index) const;

    PIMO_JSON_FIELDS(AchievementProgressTracker, achievement, currentValue, lastUnrewardedTierIndex,
                     currentTrackedTierIndex, synced)
};

}  // namespace pimo
