#include "track/PropsObjectWAnalytic.hpp"

#include "core/OrvelExtensions.hpp"
#include "core/Paths.hpp"
#include "platform/services/analytics/Analytics.hpp"

namespace pimo {

void PropsObjectWAnalytic::Spawn() {
    PropsObject::Spawn();
    if (orvel::commons::Extensions::HasNoValue(analyticName)) return;
    platform::Analytics::CustomEvent(Paths::ANALYTIC_ADS, {{ANALYTIC_PROPS, analyticName}});
}

}  // namespace pimo
