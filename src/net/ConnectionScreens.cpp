/*
 * Passes the connection code's requests on to the screen manager, looking each screen up by its
 * path on every call, so no screen pointer is kept that could go stale. Callers can go on when a
 * screen does not exist: the blocker calls then do nothing and the popup call reports false.
 */
#include "net/ConnectionScreens.hpp"

#include "core/Paths.hpp"
#include "net/PopupCheckConnection.hpp"
#include "platform/scene/GameObject.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"

namespace pimo {

const GameLanguage* ConnectionScreens::GetLanguage() const { return &m_ui.GetLanguage(); }

PopupCheckConnection* ConnectionScreens::GetConnectingPopup() {
    return m_ui.GetUI<PopupCheckConnection>(Paths::UI_POPUP_CHECK_CONNECTION);
}

bool ConnectionScreens::ShowDeviceForceLogoutPopup(const PopupInitialization& content) {
    // Filled before it is shown, so it never appears with the texts or handlers of an earlier use.
    Popup* popup = m_ui.GetUI<Popup>(Paths::UI_POPUP_DEVICE_FORCE_LOGOUT);
    if (!popup) return false;
    popup->Initialize(content.title, content.message, content.expression, content.dimmerBehavior,
                      content.hidePositiveButton, content.hideNegativeButton, content.positiveButtonText,
                      content.negativeButtonText, content.onPositiveClick, content.onNegativeClick,
                      content.onEscapeClick, content.onPositiveKeepPopUpOpen);
    popup->Show();
    return true;
}

bool ConnectionScreens::HasBlockerScreen() const { return m_ui.FindUI(Paths::UI_BLOCKER_SCREEN) != nullptr; }

bool ConnectionScreens::IsBlockerScreenShown() const {
    const platform::GameObject* object = IChangeUI::ObjectOf(m_ui.FindUI(Paths::UI_BLOCKER_SCREEN));
    // A blocker without an object counts as not shown.
    return object && object->activeSelf();
}

void ConnectionScreens::ShowBlockerScreen() {
    if (IChangeUI* blocker = m_ui.FindUI(Paths::UI_BLOCKER_SCREEN)) blocker->Show();
}

void ConnectionScreens::HideBlockerScreen() {
    if (IChangeUI* blocker = m_ui.FindUI(Paths::UI_BLOCKER_SCREEN)) blocker->Hide();
}

}  // namespace pimo
