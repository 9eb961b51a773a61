#pragma once
// The friendship catalogue "Power": one entry per friendship-screen character
// (and the coin jar), each with the cost rows of its level-ups.
#include <string>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

// The cost of the level-up from the row's position to the next level.
struct FriendshipsDetail {
    int level = 0;  // carried in the resource; rows are addressed by position
    int req_part = 0;
    int req_coin = 0;

    PIMO_JSON_FIELDS(FriendshipsDetail, level, req_part, req_coin)
};

struct FriendshipData {
    int index = 0;  // 0..5 the screen entries in parts-type order, 100 the coin jar
    int powerup_id = 0;
    std::string name;
    std::string power_up_name;  // label key
    std::string icon_path;
    std::vector<FriendshipsDetail> friendship_detail;

    PIMO_JSON_FIELDS(FriendshipData, index, powerup_id, name, power_up_name, icon_path, friendship_detail)
};

struct FriendshipDataList {
    std::vector<FriendshipData> friendshipData;

    PIMO_JSON_FIELDS(FriendshipDataList, friendshipData)
};

}  // namespace pimo
