#pragma once
// Reply records of the account sync: the "powerups" array wrapped for the record reader.
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct PowerupSyncData {
    int powerup_id = 0;
    int level = 0;

    PIMO_JSON_FIELDS(PowerupSyncData, powerup_id, level)
};

struct PowerupSyncDataWrapper {
    static constexpr std::string_view kKey = "powerups";

    std::vector<PowerupSyncData> powerups;

    PIMO_JSON_FIELDS(PowerupSyncDataWrapper, powerups)
};

}  // namespace pimo
