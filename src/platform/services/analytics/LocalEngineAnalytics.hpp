#pragma once
// Engine analytics on this machine: each custom event is queued for the
// analytics file and kept in memory for tests. The memory keeps the newest
// events only (at most kKeptEvents), so a long session does not grow it, and
// reuses the records it drops, so an event of up to two values with texts of
// up to 31 bytes allocates nothing.
#include <vector>

#include "platform/services/analytics/AnalyticsRecord.hpp"
#include "platform/services/analytics/IEngineAnalytics.hpp"

namespace pimo::platform {

class LocalEngineAnalytics final : public IEngineAnalytics {
public:
    static constexpr std::size_t kKeptEvents = 4096;

    LocalEngineAnalytics();

    void CustomEvent(std::string_view name, const AnalyticsParams& params = {}) override;

    // The newest events, oldest first.
    const std::vector<AnalyticsRecord>& events() const { return m_events; }
    void ClearRecord() { m_events.clear(); }

private:
    std::vector<AnalyticsRecord> m_events;
    std::vector<AnalyticsRecord> m_spare;  // dropped records, their room kept for the next ones
};

}  // namespace pimo::platform
