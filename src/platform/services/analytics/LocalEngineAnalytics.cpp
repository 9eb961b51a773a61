#include "platform/services/analytics/LocalEngineAnalytics.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/services/analytics/AnalyticsFile.hpp"

namespace pimo::platform {

LocalEngineAnalytics::LocalEngineAnalytics() {
    m_events.reserve(kKeptEvents);
    m_spare.reserve(kKeptEvents);
    // Room for a name and two values of texts of up to 31 bytes in each record to come.
    constexpr std::size_t kRoom = 31;
    for (std::size_t i = 0; i < kKeptEvents; ++i) {
        std::string name;
        name.reserve(kRoom);
        m_spare.push_back({std::move(name), AnalyticsParams::Room(2, kRoom)});
    }
}

void LocalEngineAnalytics::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    if (name.empty()) {
        Log::Warning("Analytics: a custom event without a name is dropped");
        return;
    }
    // Full: the older half goes at once (to the spares), so the cost is spread over many events.
    if (m_events.size() >= kKeptEvents) {
        const auto half = m_events.begin() + static_cast<std::ptrdiff_t>(kKeptEvents / 2);
        std::move(m_events.begin(), half, std::back_inserter(m_spare));
        m_events.erase(m_events.begin(), half);
    }
    if (m_spare.empty()) {
        m_events.push_back({std::string(name), params});
    } else {
        m_events.push_back(std::move(m_spare.back()));
        m_spare.pop_back();
        m_events.back().name.assign(name);
        m_events.back().params = params;
    }
    AnalyticsFile::Append(name, params);
}

}  // namespace pimo::platform
