#pragma once
// The pause screen ("Gameplay/PauseUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class PauseUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(PauseUI)
};

}  // namespace pimo
