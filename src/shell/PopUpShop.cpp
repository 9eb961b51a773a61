/*
 * Passes the shop's message event on to the labels once the popup has a manager, and on closing
 * reads the title back to decide whether the shopkeeper's scene should play its sorry animation.
 */
#include "shell/PopUpShop.hpp"

#include "core/Paths.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

void PopUpShop::SetUIManager(IUIManager* uiManager) {
    Popup::SetUIManager(uiManager);
    m_onShow = showPopUp.Subscribe([this](std::string title, std::string message, int itemID) {
        SetText(title, message, itemID);
    });
}

void PopUpShop::SetText(const std::string& title, const std::string& message, int /*itemID*/) {
    if (m_layout.titleText) m_layout.titleText->SetText(title);
    if (m_layout.messageText) m_layout.messageText->SetText(message);
}

void PopUpShop::Hide() {
    Popup::Hide();
    // Hiding leaves the title label as it was, so its text can still tell which message has just
    // closed; only an exact SORRY goes on.
    if (!m_layout.titleText || m_layout.titleText->text() != "SORRY" || !m_uiManager) return;
    // The shopkeeper's scene answers by name: the shell does not know the shop.
    if (platform::GameObject* scene = IChangeUI::ObjectOf(m_uiManager->FindUI(Paths::UI_SHOP_3D)))
        for (const auto& component : scene->components())
            if (component->HasMethod("PlayTaviBuyFailedAnimation")) component->CallMethod("PlayTaviBuyFailedAnimation");
}

}  // namespace pimo
