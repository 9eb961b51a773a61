#pragma once
// Engine analytics on this machine: each custom event is appended to the
// analytics file and kept in memory for tests.
#include <vector>

#include "platform/services/analytics/AnalyticsRecord.hpp"
#include "platform/services/analytics/IEngineAnalytics.hpp"

namespace pimo::platform {

class LocalEngineAnalytics final : public IEngineAnalytics {
public:
    void CustomEvent(std::string_view name, const AnalyticsParams& params = {}) override;

    const std::vector<AnalyticsRecord>& events() const { return m_events; }
    void ClearRecord() { m_events.clear(); }

private:
    std::vector<AnalyticsRecord> m_events;
};

}  // namespace pimo::platform
