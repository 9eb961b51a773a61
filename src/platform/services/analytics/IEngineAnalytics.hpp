#pragma once
// The engine's own analytics: custom events, a name and its values, fire and
// forget. Main thread.
#include <string_view>

#include "platform/services/analytics/AnalyticsParams.hpp"

namespace pimo::platform {

class IEngineAnalytics {
public:
    virtual ~IEngineAnalytics() = default;
    virtual void CustomEvent(std::string_view name, const AnalyticsParams& params = {}) = 0;
};

}  // namespace pimo::platform
