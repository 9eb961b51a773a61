#pragma once
// The local analytics back end: every event becomes one JSON line,
//   {"name":"se_BGM","params":{"value":3}}
// in "analytics.jsonl" in the data folder. Events are queued in memory (no file
// work on the frame) and written in batches by a writer thread at least every
// kFlushSeconds, and at Flush() (each save, and when the engine ends). A batch is
// written as whole lines or not at all; past kMaxFileBytes the file moves to
// "analytics.1.jsonl" (the older one goes) and a new one starts. A link in the
// file's place is refused, and nothing is written through it. Main thread.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/analytics/AnalyticsParams.hpp"
#include "platform/services/analytics/AnalyticsRecord.hpp"

namespace pimo::platform {

class AnalyticsFile {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOlderFileName = "analytics.1.jsonl";
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
    // Lines waiting for the writer; an event past this is dropped (logged once).
    static constexpr std::size_t kMaxQueuedBytes = std::size_t{1} << 20;
    static constexpr double kFlushSeconds = 3.0;

    // The line without its newline. Invalid UTF-8 in texts is replaced, not refused.
    static std::string FormatLine(std::string_view name, const AnalyticsParams& params);
    // Queues the event's line, with no allocation while the queue has room; false
    // when it was dropped (the queue is full).
    static bool Append(std::string_view name, const AnalyticsParams& params);
    // Writes every queued line and waits for it; false (logged once) when they could not be.
    static bool Flush();
    static std::filesystem::path Path();

    // The events of an analytics file, oldest first; a line that does not read is skipped.
    static std::vector<AnalyticsRecord> Read(const std::filesystem::path& file);
};

}  // namespace pimo::platform
