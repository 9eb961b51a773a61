#pragma once
// The achievement catalogue "Achievements".
#include <vector>

#include "core/AchievementData.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct AchievementList {
    std::vector<AchievementData> achievements;

    PIMO_JSON_FIELDS(AchievementList, achievements)
};

}  // namespace pimo
