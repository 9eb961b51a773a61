/*
 * Passes a custom event to whichever engine analytics Services holds at the time of the call.
 */
#include "platform/services/analytics/Analytics.hpp"

#include "platform/services/Services.hpp"

namespace pimo::platform {

void Analytics::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    Services::engineAnalytics().CustomEvent(name, params);
}

}  // namespace pimo::platform
