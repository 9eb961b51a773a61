#pragma once
// One tier of an achievement.
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

class AchievementTier {
public:
    AchievementTier() = default;
    AchievementTier(int requirement_, int reward_, std::string analyticName_ = {})
        : requirement(requirement_), reward(reward_), analyticName(std::move(analyticName_)) {}

    int Requirement() const { return requirement; }  // progress that reaches the tier
    int Reward() const { return reward; }            // diamonds paid when collected
    const std::string& AnalyticName() const { return analyticName; }

    PIMO_JSON_FIELDS(AchievementTier, requirement, reward, analyticName)

private:
    int requirement = 0;
    int reward = 0;
    std::string analyticName;
};

}  // namespace pimo
