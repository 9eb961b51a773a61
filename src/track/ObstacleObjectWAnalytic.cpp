#include "track/ObstacleObjectWAnalytic.hpp"

#include "core/OrvelExtensions.hpp"
#include "core/Paths.hpp"
#include "platform/services/analytics/Analytics.hpp"

namespace pimo {

void ObstacleObjectWAnalytic::Spawn() {
    ObstacleAnimatedObject::Spawn();
    if (orvel::commons::Extensions::HasNoValue(analyticName)) return;
    if (m_reportedName != analyticName) {
        m_reportedName = analyticName;
        m_report = {{ANALYTIC_OBSTACLE, analyticName}};
    }
    platform::Analytics::CustomEvent(Paths::ANALYTIC_ADS, m_report);
}

}  // namespace pimo
