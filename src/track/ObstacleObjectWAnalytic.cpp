#include "track/ObstacleObjectWAnalytic.hpp"

#include "core/OrvelExtensions.hpp"
#include "core/Paths.hpp"
#include "platform/services/analytics/Analytics.hpp"

namespace pimo {

void ObstacleObjectWAnalytic::Spawn() {
    ObstacleAnimatedObject::Spawn();
    if (orvel::commons::Extensions::HasNoValue(analyticName)) return;
    platform::Analytics::CustomEvent(Paths::ANALYTIC_ADS, {{ANALYTIC_OBSTACLE, analyticName}});
}

}  // namespace pimo
