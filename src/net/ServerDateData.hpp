#pragma once
// The reply of "servertime". The game reads only `humantime`.
#include <cstdint>
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct ServerDate {
    std::string date;
    std::string timezone;
    std::int32_t timezone_type = 0;

    PIMO_JSON_FIELDS(ServerDate, date, timezone, timezone_type)
};

struct ServerDateData {
    ServerDate created_at;
    std::string humantime;  // the server's date and time, e.g. "2021-01-01 00:00:05"
    std::int64_t unixtime = 0;
    std::string apptime;

    PIMO_JSON_FIELDS(ServerDateData, created_at, humantime, unixtime, apptime)
};

}  // namespace pimo
