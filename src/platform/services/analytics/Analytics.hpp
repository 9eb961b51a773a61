#pragma once
// Shorthand for the engine's custom events:
//   Analytics::CustomEvent("revive", {{"prev_revive_count", count}});
#include <string_view>

#include "platform/services/analytics/AnalyticsParams.hpp"

namespace pimo::platform {

class Analytics {
public:
    // Sends through the engine analytics that Services holds.
    static void CustomEvent(std::string_view name, const AnalyticsParams& params = {});
};

}  // namespace pimo::platform
