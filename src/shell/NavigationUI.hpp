#pragma once
// A marker placed in screen templates; it has no behaviour.
#include "platform/scene/Component.hpp"

namespace pimo {

class NavigationUI final : public platform::Component {
public:
    PIMO_COMPONENT(NavigationUI)
};

}  // namespace pimo
