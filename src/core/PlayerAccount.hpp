#pragma once
// The account record kept inside the player session. The field names are the
// keys of its JSON object, as the server spells them.
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct PlayerAccount {
    int guest_id = 0;        // 0 or less before the first log-in
    std::string nickname;
    std::string gender;
    std::string group_name;
    std::string group_no;
    int block = 0;           // non-zero: the group cannot be changed
    std::string token;       // obsolete, only carried
    std::string uid;         // obsolete, only carried
    std::string reg_id;      // platform social account the session was bound to
    std::string dateCreated; // local date-time of creation, "yyyy-MM-dd HH:mm:ss"
    std::string country;     // country code
    int birthyear = 0;

    // First-run values: guest id -1, a random default nickname, created now,
    // gender "N/A", group "EARTH" number "1", birth year 0, country "ID"; the
    // other fields keep their defaults.
    void Initialize();

    // One first name and one last name of the built-in "DefaultNames", each
    // drawn uniformly, joined by Formats::DefaultNickname. "Player" (logged)
    // when the resource is missing or has an empty list.
    static std::string GetRandomName();

    bool operator==(const PlayerAccount&) const = default;

    PIMO_JSON_FIELDS(PlayerAccount, guest_id, nickname, gender, group_name, group_no, block, token, uid, reg_id,
                     dateCreated, country, birthyear)
};

}  // namespace pimo
