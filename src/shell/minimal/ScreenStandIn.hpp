#pragma once
// A screen of a higher folder that the shell's templates stand in for until
// that folder registers its own: it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class ScreenStandIn final : public BasicScreenUI {
public:
    PIMO_COMPONENT(ScreenStandIn)
};

}  // namespace pimo
