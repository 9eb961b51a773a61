#pragma once
// The inventory ("Inventory/InventoryUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class InventoryUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(InventoryUI)
};

}  // namespace pimo
