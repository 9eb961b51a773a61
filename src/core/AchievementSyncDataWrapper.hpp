#pragma once
// Reply records of the account sync: the "achievements" array wrapped for the record reader.
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct AchievementSyncData {
    int achievement_id = 0;
    float progress = 0;
    int collect = 0;
    int tier = 0;

    PIMO_JSON_FIELDS(AchievementSyncData, achievement_id, progress, collect, tier)
};

struct AchievementSyncDataWrapper {
    static constexpr std::string_view kKey = "achievements";

    std::vector<AchievementSyncData> achievements;

    PIMO_JSON_FIELDS(AchievementSyncDataWrapper, achievements)
};

}  // namespace pimo
