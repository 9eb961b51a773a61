/*
 * Turns a collider's entry into one tutorial step; isTriggered is set before the controller is
 * looked up, so a collider without one uses the trigger up too.
 */
#include "run/TutorialStepTrigger.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/scene/GameObject.hpp"
#include "run/TutorialController.hpp"

namespace pimo {

void TutorialStepTrigger::OnTriggerEnter(platform::Collider& other) {
    if (isTriggered) return;
    isTriggered = true;
    if (auto* controller = other.gameObject().GetComponentInParent<TutorialController>())
        controller->OnPlayerTouchTrigger();
}

}  // namespace pimo
