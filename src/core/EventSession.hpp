#pragma once
// One seasonal event window announced by the server.
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct EventSession {
    std::string event_type;
    std::string start_date;
    std::string end_date;

    PIMO_JSON_FIELDS(EventSession, event_type, start_date, end_date)
};

}  // namespace pimo
