#pragma once
// An animated obstacle that reports each placement to analytics under its
// own name (an empty or blank name reports nothing).
#include <string>

#include "platform/services/analytics/AnalyticsParams.hpp"
#include "track/ObstacleAnimatedObject.hpp"

namespace pimo {

class ObstacleObjectWAnalytic : public ObstacleAnimatedObject {
public:
    PIMO_COMPONENT(ObstacleObjectWAnalytic)

    static constexpr const char* ANALYTIC_OBSTACLE = "game_obstacle";

    std::string analyticName;  // per template

    void Spawn() override;

private:
    // The event's values, built once for the name, so a placement allocates nothing for them.
    std::string m_reportedName;
    platform::AnalyticsParams m_report;
};

}  // namespace pimo
