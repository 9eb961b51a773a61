#pragma once
// The result screen's 3D view ("Gameplay/GameOverUI_3D"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class GameOverUI3D final : public BasicScreenUI {
public:
    PIMO_COMPONENT(GameOverUI3D)
};

}  // namespace pimo
