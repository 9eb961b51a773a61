#pragma once
// The count-down after a pause or revive ("Gameplay/CountDownUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class CountDownUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(CountDownUI)
};

}  // namespace pimo
