#pragma once
// The hero costume screen ("CharacterSelect/CharacterSelectUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class CharacterSelectUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(CharacterSelectUI)
};

}  // namespace pimo
