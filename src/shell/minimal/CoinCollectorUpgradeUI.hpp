#pragma once
// The coin jar upgrade ("LootBox/CoinCollectorUpgradeUI"); for now it only
// shows and hides. Its not-enough-parts popup is still to come.
#include "platform/scene/GameObject.hpp"
#include "platform/events/Event.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class CoinCollectorUpgradeUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(CoinCollectorUpgradeUI)

    // Raised whenever it closes.
    static inline platform::Event<const void*> backBtnClicked;
    void Hide() override {
        BasicScreenUI::Hide();
        backBtnClicked.Raise(this);
    }

    // The not-enough-parts popup; nullptr while the screen has none.
    platform::GameObject* PopUpNotEnoughParts = nullptr;
    // Closes the popup and the upgrade screen.
    void ClosePopupNeedMoreParts() {
        if (PopUpNotEnoughParts) PopUpNotEnoughParts->SetActive(false);
        Hide();
    }
};

}  // namespace pimo
