#pragma once
// The analytics event a track object sends at each placement: its name
// under one key. The event is built ahead (when the object is copied into a
// pool, or when the name changes), so a placement allocates nothing for it.
#include <string>

#include "platform/services/analytics/AnalyticsParams.hpp"

namespace pimo {

class PlacementReport {
public:
    // Builds the event for `name` under `key`, unless it is built already.
    void Prepare(const char* key, const std::string& name);
    // Sends it for `name` (nothing for an empty or blank name).
    void Send(const char* key, const std::string& name);

private:
    std::string m_name;
    platform::AnalyticsParams m_params;
};

}  // namespace pimo
