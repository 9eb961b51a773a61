#pragma once
// The super car screen ("SuperCarUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class SelectCarUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(SelectCarUI)
};

}  // namespace pimo
