#pragma once
// The daily-task catalogue "DailyTasks", in catalogue order.
#include <vector>

#include "core/DailyTaskMissionData.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct DailyTaskMissionList {
    std::vector<DailyTaskMissionData> dailyTaskMissions;

    PIMO_JSON_FIELDS(DailyTaskMissionList, dailyTaskMissions)
};

}  // namespace pimo
