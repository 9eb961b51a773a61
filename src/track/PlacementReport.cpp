/*
 * Send goes through Prepare, so a name changed since the last event is rebuilt before sending,
 * while an unchanged name reuses the parameters already stored.
 */
#include "track/PlacementReport.hpp"

#include "core/OrvelExtensions.hpp"
#include "core/Paths.hpp"
#include "platform/services/analytics/Analytics.hpp"

namespace pimo {

void PlacementReport::Prepare(const char* key, const std::string& name) {
    if (orvel::commons::Extensions::HasNoValue(name) || m_name == name) return;
    m_name = name;
    m_params = {{key, name}};
}

void PlacementReport::Send(const char* key, const std::string& name) {
    if (orvel::commons::Extensions::HasNoValue(name)) return;
    Prepare(key, name);
    platform::Analytics::CustomEvent(Paths::ANALYTIC_ADS, m_params);
}

}  // namespace pimo
