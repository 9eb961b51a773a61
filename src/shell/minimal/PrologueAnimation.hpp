#pragma once
// The prologue ("Intro/PrologueUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class PrologueAnimation final : public BasicScreenUI {
public:
    PIMO_COMPONENT(PrologueAnimation)
};

}  // namespace pimo
