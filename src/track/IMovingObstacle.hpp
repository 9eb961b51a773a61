#pragma once
// A marker component kind for moving obstacles; it does nothing.
#include "platform/scene/Component.hpp"

namespace pimo {

class IMovingObstacle final : public platform::Component {
public:
    PIMO_COMPONENT(IMovingObstacle)
};

}  // namespace pimo
