#pragma once
// The inventory ("Inventory/InventoryUI"); for now it only shows, and hides back to the main menu.
#include "shell/MenuScreenUI.hpp"

namespace pimo {

class InventoryUI final : public MenuScreenUI {
public:
    PIMO_COMPONENT(InventoryUI)
};

}  // namespace pimo
