#pragma once
// The leaderboard reward table "LeaderboardReward": row i is the reward shown
// in slot i of the reward preview.
#include <string>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct LeaderboardReward {
    // "coin", "premium" (diamonds), "premium2" (gacha coins) or a part's item id.
    std::string item_reward_id;
    int qty = 0;

    PIMO_JSON_FIELDS(LeaderboardReward, item_reward_id, qty)
};

struct LeaderboardRewardList {
    std::vector<LeaderboardReward> leaderboardRewardList;

    PIMO_JSON_FIELDS(LeaderboardRewardList, leaderboardRewardList)
};

}  // namespace pimo
