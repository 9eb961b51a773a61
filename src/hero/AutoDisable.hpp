#pragma once
// Switches its own object off at start.
#include "platform/scene/Component.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo {

class AutoDisable final : public platform::Component {
public:
    PIMO_COMPONENT(AutoDisable)

    void Start() override { gameObject().SetActive(false); }
};

}  // namespace pimo
