#pragma once
// The event-mission catalogue "EventMission": a chain of missions, each asking
// for a number of event items and promising a part, coins and diamonds.
#include <string>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct EventMissionDetail {
    std::string type;          // the mission's kind as shown
    std::string req_currency;  // shown after the requirement
    int req = 0;               // items to collect
    int reward_part = 0;
    int reward_coin = 0;
    int reward_diamond = 0;

    PIMO_JSON_FIELDS(EventMissionDetail, type, req_currency, req, reward_part, reward_coin, reward_diamond)
};

struct EventMission {
    int mission_id = 0;
    EventMissionDetail mission_detail;

    PIMO_JSON_FIELDS(EventMission, mission_id, mission_detail)
};

struct EventMissionList {
    std::vector<pimo::EventMission> EventMission;  // the resource's own key

    PIMO_JSON_FIELDS(EventMissionList, EventMission)
};

}  // namespace pimo
