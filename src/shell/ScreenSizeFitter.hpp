#pragma once
// Sizes its rectangle to the screen, once, when it first runs.
#include "platform/scene/Component.hpp"

namespace pimo {

class ScreenSizeFitter final : public platform::Component {
public:
    PIMO_COMPONENT(ScreenSizeFitter)

    void Start() override;
};

}  // namespace pimo
