#pragma once
// Reply records of the seasonal-event check: the "events" array wrapped for the record reader.
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct EventSyncdata {
    std::string event_type;
    std::string start_date;
    std::string end_date;

    PIMO_JSON_FIELDS(EventSyncdata, event_type, start_date, end_date)
};

struct EventSyncDataWrapper {
    static constexpr std::string_view kKey = "events";

    std::vector<EventSyncdata> events;

    PIMO_JSON_FIELDS(EventSyncDataWrapper, events)
};

}  // namespace pimo
