#pragma once
// One event as a local analytics back end saw it (tests read these).
#include <string>

#include "platform/services/analytics/AnalyticsParams.hpp"

namespace pimo::platform {

struct AnalyticsRecord {
    std::string name;
    AnalyticsParams params;
};

}  // namespace pimo::platform
