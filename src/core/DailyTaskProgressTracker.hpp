#pragma once
// Progress on one day's daily tasks.
#include <vector>

#include "core/DailyTaskMissionProgressTracker.hpp"
#include "core/RewardData.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct DailyTaskProgressTracker {
    int index = 0;     // the day in the schedule
    int unixDate = 0;  // days since 1970-01-01 of the server's date
    std::vector<RewardData> rewards;
    std::vector<DailyTaskMissionProgressTracker> missionProgressTrackers;
    // Of an unclaimed day: the positions of its schedule rewards already paid,
    // so a collect that failed half-way pays only the rest.
    std::vector<int> paidRewards;

    PIMO_JSON_FIELDS(DailyTaskProgressTracker, index, unixDate, rewards, missionProgressTrackers, paidRewards)
};

}  // namespace pimo
