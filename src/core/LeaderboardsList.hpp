#pragma once
// One board of the leaderboards as the server sends it: rows in the server's
// order, position 0 the first place.
#include <string>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct Leaderboards {
    int game_id = 0;
    std::string country;  // the player's country code, e.g. "ID"
    int guest_id = 0;     // the screens find the player's own row by it
    int rank = 0;         // the server's; rows are numbered by position instead
    std::string group_name;
    int score = 0;  // best score of the current period
    std::string nickname;

    PIMO_JSON_FIELDS(Leaderboards, game_id, country, guest_id, rank, group_name, score, nickname)
};

struct LeaderboardsList {
    std::vector<Leaderboards> leaderboards;

    PIMO_JSON_FIELDS(LeaderboardsList, leaderboards)
};

}  // namespace pimo
