/*
 * Sends a prepared analytics event after the base Spawn; copies prepare theirs in the constructor,
 * once analyticName has been copied.
 */
#include "track/ObstacleObjectWAnalytic.hpp"

namespace pimo {

ObstacleObjectWAnalytic::ObstacleObjectWAnalytic(const ObstacleObjectWAnalytic& other)
    : ObstacleAnimatedObject(other), analyticName(other.analyticName) {
    m_report.Prepare(ANALYTIC_OBSTACLE, analyticName);
}

void ObstacleObjectWAnalytic::Spawn() {
    ObstacleAnimatedObject::Spawn();
    m_report.Send(ANALYTIC_OBSTACLE, analyticName);
}

}  // namespace pimo
