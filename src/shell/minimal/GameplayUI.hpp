#pragma once
// The run HUD ("Gameplay/GameplayUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class GameplayUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(GameplayUI)
};

}  // namespace pimo
