#pragma once
// The development overlay (development builds only) ("[DEBUG]/DebugUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class DebugUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(DebugUI)
};

}  // namespace pimo
