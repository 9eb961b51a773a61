#pragma once
// The revive offer ("Gameplay/ReviveUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class ReviveUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(ReviveUI)
};

}  // namespace pimo
