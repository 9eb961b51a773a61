#pragma once
// The blocker's twin: the same behaviour; no screen path creates it.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class DimmerScreenUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(DimmerScreenUI)
};

}  // namespace pimo
