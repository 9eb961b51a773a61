#pragma once
// The daily-task schedule "DailyTaskSchedule": one entry per day of the cycle.
#include <vector>

#include "core/DailyTaskConfiguration.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct DailyTaskSchedule {
    std::vector<DailyTaskConfiguration> dailyTaskConfigurations;

    PIMO_JSON_FIELDS(DailyTaskSchedule, dailyTaskConfigurations)
};

}  // namespace pimo
