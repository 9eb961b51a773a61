#pragma once
// The shop ("Shop/ShopUI"); for now it only shows, and hides back to the main menu.
#include "shell/MenuScreenUI.hpp"

namespace pimo {

class ShopUI final : public MenuScreenUI {
public:
    PIMO_COMPONENT(ShopUI)
};

}  // namespace pimo
