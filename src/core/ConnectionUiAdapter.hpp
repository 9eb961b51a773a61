#pragma once
// The 2D screen manager as the connection code sees it: the language, the
// connecting popup, the device-logout popup and the input blocker.
#include "net/IConnectionUi.hpp"

namespace pimo {

class IUIManager;

class ConnectionUiAdapter final : public IConnectionUi {
public:
    // `ui` is borrowed (nullptr when there is no screen manager).
    explicit ConnectionUiAdapter(IUIManager* ui) : m_ui(ui) {}

    const GameLanguage* GetLanguage() const override;
    PopupCheckConnection* GetConnectingPopup() override;
    bool ShowDeviceForceLogoutPopup(const PopupInitialization& content) override;
    bool HasBlockerScreen() const override;
    bool IsBlockerScreenShown() const override;
    void ShowBlockerScreen() override;
    void HideBlockerScreen() override;

private:
    IUIManager* m_ui;
};

}  // namespace pimo
