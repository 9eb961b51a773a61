#pragma once
// One day of the daily-task schedule, kept in the session with its drawn rewards.
#include <utility>
#include <vector>

#include "core/RewardData.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

class DailyTaskConfiguration {
public:
    DailyTaskConfiguration() = default;
    DailyTaskConfiguration(int day_, std::vector<int> difficulties_, std::vector<RewardData> rewards_)
        : day(day_), difficulties(std::move(difficulties_)), rewards(std::move(rewards_)) {}

    int Day() const { return day; }  // counted from 1
    // One difficulty index per task of the day, into each task's requirements.
    const std::vector<int>& Difficulties() const { return difficulties; }
    const std::vector<RewardData>& Rewards() const { return rewards; }
    // The schedule redraws part rewards per cycle.
    std::vector<RewardData>& Rewards() { return rewards; }

    PIMO_JSON_FIELDS(DailyTaskConfiguration, day, difficulties, rewards)

private:
    int day = 0;
    std::vector<int> difficulties;
    std::vector<RewardData> rewards;
};

}  // namespace pimo
