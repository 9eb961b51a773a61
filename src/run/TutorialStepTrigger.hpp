#pragma once
// One trigger volume of the first-run tutorial: the first collider to enter
// it fires it, once; when that collider belongs to the hero (a
// TutorialController on it or above it), the tutorial counts a step.
#include "platform/scene/Component.hpp"

namespace pimo {

class TutorialStepTrigger final : public platform::Component {
public:
    PIMO_COMPONENT(TutorialStepTrigger)

    void OnTriggerEnter(platform::Collider& other) override;

    bool isTriggered = false;
};

}  // namespace pimo
