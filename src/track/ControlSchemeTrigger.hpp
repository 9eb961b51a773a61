#pragma once
// A volume on the control-scheme layer (14): the hero's lane trigger takes its
// lane lock from it.
#include "platform/scene/Component.hpp"
#include "track/ControlScheme.hpp"

namespace pimo {

class ControlSchemeTrigger final : public platform::Component {
public:
    PIMO_COMPONENT(ControlSchemeTrigger)

    ControlScheme controlScheme = ControlScheme::Normal;  // set per template
};

}  // namespace pimo
