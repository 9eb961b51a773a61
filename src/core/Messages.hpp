#pragma once
// The player's inbox as the server sends it: gift messages ("redeem/inbox")
// with what each gift holds, when the inbox was read and when it expires.
#include <string>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

// Kinds of message; any other value keeps the default look.
enum class MessageType { Default = 1, Leaderboard = 2, Sponsor = 3, Event = 4, Compensation = 5 };

struct Messages {
    int game_id = 0;
    int type = 0;
    int redeem_id = 0;  // the gift's id; the claim sends it
    std::string text;   // rank (leaderboard), sponsor text, or the value put into the label
    int premium = 0;    // diamonds
    int premium2 = 0;   // gacha coins
    int coin = 0;
    int part_item = 0;  // item id of a granted part (0: none)
    int part_value = 0;
    int guest_id = 0;
    std::string current_date;  // server time when the inbox was read
    std::string end_date;      // when the gift expires
    int collected = 0;         // 1 once collected
    std::string color;         // event gifts: "red" or "blue"
    bool expired = false;      // set on the device when a claim was told the gift expired

    PIMO_JSON_FIELDS(Messages, game_id, type, redeem_id, text, premium, premium2, coin, part_item, part_value,
                     guest_id, current_date, end_date, collected, color, expired)
};

struct MessagesList {
    std::vector<pimo::Messages> Messages;

    PIMO_JSON_FIELDS(MessagesList, Messages)
};

}  // namespace pimo
