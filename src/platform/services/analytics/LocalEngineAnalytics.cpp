#include "platform/services/analytics/LocalEngineAnalytics.hpp"

#include <string>

#include "platform/log/Log.hpp"
#include "platform/services/analytics/AnalyticsFile.hpp"

namespace pimo::platform {

void LocalEngineAnalytics::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    if (name.empty()) {
        Log::Warning("Analytics: a custom event without a name is dropped");
        return;
    }
    // Full: the older half goes at once, so the cost is spread over many events.
    if (m_events.size() >= kKeptEvents)
        m_events.erase(m_events.begin(), m_events.begin() + static_cast<std::ptrdiff_t>(kKeptEvents / 2));
    m_events.push_back({std::string(name), params});
    AnalyticsFile::Append(name, params);
}

}  // namespace pimo::platform
