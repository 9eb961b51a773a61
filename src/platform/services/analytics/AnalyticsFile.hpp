#pragma once
// The local analytics back end: every event becomes one JSON line,
//   {"name":"se_BGM","params":{"value":3}}
// appended to "analytics.jsonl" in the data folder. Lines never interleave;
// call it from the main thread, as a failed write is logged.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/services/analytics/AnalyticsParams.hpp"

namespace pimo::platform {

class AnalyticsFile {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // The line without its newline. Invalid UTF-8 in texts is replaced, not refused.
    static std::string FormatLine(std::string_view name, const AnalyticsParams& params);
    // Appends the event's line; false when the file could not be written
    // (logged once until a write succeeds again).
    static bool Append(std::string_view name, const AnalyticsParams& params);
    static std::filesystem::path Path();
};

}  // namespace pimo::platform
