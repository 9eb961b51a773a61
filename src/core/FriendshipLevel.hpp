#pragma once
// The friendship level with one friend power-up.
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct FriendshipLevel {
    int index = 0;
    int powerup_id = 0;
    std::string name;
    int level = 0;

    PIMO_JSON_FIELDS(FriendshipLevel, index, powerup_id, name, level)
};

}  // namespace pimo
