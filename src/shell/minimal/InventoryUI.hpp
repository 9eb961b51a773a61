#pragma once
// The inventory ("Inventory/InventoryUI"); for now it only shows, and hides back to the main menu.
#include "platform/events/Event.hpp"
#include "shell/MenuScreenUI.hpp"

namespace pimo {

class InventoryUI final : public MenuScreenUI {
public:
    PIMO_COMPONENT(InventoryUI)

    // Raised whenever it closes.
    static inline platform::Event<const void*> backBtnClicked;
    void Hide() override {
        MenuScreenUI::Hide();
        backBtnClicked.Raise(this);
    }
};

}  // namespace pimo
