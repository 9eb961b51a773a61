#pragma once
// The shop message popup ("PopUp/PopupShop"): it takes its title and message
// from the shop's class-wide showPopUp event (which nothing raises yet), and
// when it closes on a "SORRY" the shopkeeper looks sorry too.
#include <string>

#include "platform/events/Event.hpp"
#include "shell/Popup.hpp"

namespace pimo {

class PopUpShop final : public Popup {
public:
    PIMO_COMPONENT(PopUpShop)

    // Title, message and the item it is about (not read). The shop calls it ShopUI::showPopUp.
    static inline platform::Event<std::string, std::string, int> showPopUp;

    void SetUIManager(IUIManager* uiManager) override;
    void SetText(const std::string& title, const std::string& message, int itemID);
    void Hide() override;
    void OnDestroy() override { m_onShow.Release(); }

private:
    platform::Subscription m_onShow;
};

}  // namespace pimo
