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
    m_events.push_back({std::string(name), params});
    AnalyticsFile::Append(name, params);
}

}  // namespace pimo::platform
