#pragma once
// Progress on one task of the day.
#include "core/DailyTaskMissionData.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct DailyTaskMissionProgressTracker {
    DailyTaskMissionData task;  // the catalogue row, stored whole
    float currentValue = 0;
    float requirement = 0;
    int difficulty = 0;

    PIMO_JSON_FIELDS(DailyTaskMissionProgressTracker, task, currentValue, requirement, difficulty)
};

}  // namespace pimo
