#pragma once
// The connection code's view of the 2D screen manager: the language table, the
// connecting popup "PopUp/PopupCheckConnection", the generic popup
// "Popup/PopupDeviceForceLogout" and the input blocker "BlockerScreenUI".
//
//     ConnectionScreens screens(uiManager);           // lives as long as the screen manager
//     SecuredConnectionRequest::uiManager = &screens;
#include "net/IConnectionUi.hpp"

namespace pimo {

class IUIManager;

class ConnectionScreens final : public IConnectionUi {
public:
    // `uiManager` is borrowed and must outlive this.
    explicit ConnectionScreens(IUIManager& uiManager) : m_ui(uiManager) {}

    const GameLanguage* GetLanguage() const override;
    PopupCheckConnection* GetConnectingPopup() override;
    bool ShowDeviceForceLogoutPopup(const PopupInitialization& content) override;
    bool HasBlockerScreen() const override;
    bool IsBlockerScreenShown() const override;
    void ShowBlockerScreen() override;
    void HideBlockerScreen() override;

private:
    IUIManager& m_ui;
};

}  // namespace pimo
