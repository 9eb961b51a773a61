#pragma once
// The boss fight HUD ("Gameplay/PlayScreenBossUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class PlayScreenBossUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(PlayScreenBossUI)
};

}  // namespace pimo
