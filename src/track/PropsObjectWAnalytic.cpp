/*
 * Copying builds the event ahead; Spawn finishes the base placement first and then sends it.
 */
#include "track/PropsObjectWAnalytic.hpp"

namespace pimo {

PropsObjectWAnalytic::PropsObjectWAnalytic(const PropsObjectWAnalytic& other)
    : PropsObject(other), analyticName(other.analyticName) {
    m_report.Prepare(ANALYTIC_PROPS, analyticName);
}

void PropsObjectWAnalytic::Spawn() {
    PropsObject::Spawn();
    m_report.Send(ANALYTIC_PROPS, analyticName);
}

}  // namespace pimo
