#pragma once
// The shop ("Shop/ShopUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class ShopUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(ShopUI)
};

}  // namespace pimo
