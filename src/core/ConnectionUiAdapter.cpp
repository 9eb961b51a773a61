/*
 * Passes the connection code's requests on to the borrowed screen manager. Screens are looked up
 * by path on each call and never cached. A missing manager or screen shows as a null pointer,
 * false or a call that does nothing.
 */
#include "core/ConnectionUiAdapter.hpp"

#include "core/Paths.hpp"
#include "net/PopupCheckConnection.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"

namespace pimo {

namespace {

// Holds the manager's null check for the lookups by path, so callers test only the returned
// object.
platform::GameObject* ScreenObject(IUIManager* ui, std::string_view path) {
    return ui ? IChangeUI::ObjectOf(ui->FindUI(path)) : nullptr;
}

}  // namespace

const GameLanguage* ConnectionUiAdapter::GetLanguage() const { return m_ui ? &m_ui->GetLanguage() : nullptr; }

PopupCheckConnection* ConnectionUiAdapter::GetConnectingPopup() {
    platform::GameObject* object = ScreenObject(m_ui, Paths::UI_POPUP_CHECK_CONNECTION);
    return object ? object->GetComponent<PopupCheckConnection>() : nullptr;
}

bool ConnectionUiAdapter::ShowDeviceForceLogoutPopup(const PopupInitialization& content) {
    Popup* popup = m_ui ? m_ui->GetUI<Popup>(Paths::UI_POPUP_DEVICE_FORCE_LOGOUT) : nullptr;
    // False tells the caller that nothing was shown and that none of the content's callbacks were
    // handed over.
    if (!popup) return false;
    // The casts check nothing, so the numeric values in the content must agree with the popup's
    // own enumerations.
    popup->Initialize(content.title, content.message, static_cast<PopupExpression>(content.expression),
                      static_cast<PopupDimmerBehavior>(content.dimmerBehavior), content.hidePositiveButton,
                      content.hideNegativeButton, content.positiveButtonText, content.negativeButtonText,
                      content.onPositiveClick, content.onNegativeClick, content.onEscapeClick,
                      content.onPositiveKeepPopUpOpen);
    // Shown only after Initialize, so the popup appears with its new texts and callbacks.
    popup->Show();
    return true;
}

bool ConnectionUiAdapter::HasBlockerScreen() const { return ScreenObject(m_ui, Paths::UI_BLOCKER_SCREEN) != nullptr; }

bool ConnectionUiAdapter::IsBlockerScreenShown() const {
    const platform::GameObject* object = ScreenObject(m_ui, Paths::UI_BLOCKER_SCREEN);
    return object && object->activeSelf();
}

void ConnectionUiAdapter::ShowBlockerScreen() {
    // HasBlockerScreen is false without a manager, so m_ui is not null once the test passes;
    // HideBlockerScreen relies on the same.
    if (HasBlockerScreen()) m_ui->ShowUI(Paths::UI_BLOCKER_SCREEN);
}

void ConnectionUiAdapter::HideBlockerScreen() {
    if (HasBlockerScreen()) m_ui->HideUI(Paths::UI_BLOCKER_SCREEN);
}

}  // namespace pimo
