#pragma once
// The costume screen's 3D view ("CharacterSelect/CharacterSelectUI_3D"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class CharacterSelectUI3D final : public BasicScreenUI {
public:
    PIMO_COMPONENT(CharacterSelectUI3D)
};

}  // namespace pimo
