#pragma once
// Marks the dark copy of the hero in the scene data; it has no behaviour.
#include "platform/scene/Component.hpp"

namespace pimo {

class DarkPimo final : public platform::Component {
public:
    PIMO_COMPONENT(DarkPimo)
};

}  // namespace pimo
