#pragma once
// Engine analytics on this machine: each custom event is appended to the
// analytics file and kept in memory for tests. The memory keeps the newest
// events only (at most kKeptEvents), so a long session does not grow it.
#include <vector>

#include "platform/services/analytics/AnalyticsRecord.hpp"
#include "platform/services/analytics/IEngineAnalytics.hpp"

namespace pimo::platform {

class LocalEngineAnalytics final : public IEngineAnalytics {
public:
    static constexpr std::size_t kKeptEvents = 4096;

    void CustomEvent(std::string_view name, const AnalyticsParams& params = {}) override;

    // The newest events, oldest first.
    const std::vector<AnalyticsRecord>& events() const { return m_events; }
    void ClearRecord() { m_events.clear(); }

private:
    std::vector<AnalyticsRecord> m_events;
};

}  // namespace pimo::platform
