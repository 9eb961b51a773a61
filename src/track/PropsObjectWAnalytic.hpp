#pragma once
// A prop that reports each placement to analytics under its own name (an
// empty or blank name reports nothing).
#include <string>

#include "platform/services/analytics/AnalyticsParams.hpp"
#include "track/PropsObject.hpp"

namespace pimo {

class PropsObjectWAnalytic final : public PropsObject {
public:
    PIMO_COMPONENT(PropsObjectWAnalytic)

    static constexpr const char* ANALYTIC_PROPS = "game_props";

    std::string analyticName;  // per template

    void Spawn() override;

private:
    // The event's values, built once for the name, so a placement allocates nothing for them.
    std::string m_reportedName;
    platform::AnalyticsParams m_report;
};

}  // namespace pimo
