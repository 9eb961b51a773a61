/*
 * Connects the inbox to the shell in two steps: RegisterTemplates maps screen paths to builder
 * functions, and AttachRedeemDialog later adds the dialog to a settings screen that already
 * exists.
 */
#include "inbox/InboxScreens.hpp"

#include <string>

#include "core/Paths.hpp"
#include "inbox/MailboxUI.hpp"
#include "inbox/PopupRedeem.hpp"
#include "inbox/PopupRedeem3D.hpp"
#include "inbox/RedeemCodeUI.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Prefabs.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

namespace {

// Registration and lookup must agree on this full path, prefix included.
std::string UIPath(std::string_view screenPath) { return std::string(Paths::UIPrefab) + std::string(screenPath); }

}  // namespace

void InboxScreens::RegisterTemplates() {
    platform::Prefabs::Register(UIPath(Paths::UI_MAILBOX), MailboxUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_POPUP_REDEEM), PopupRedeem::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_POPUP_REDEEM_3D), PopupRedeem3D::BuildTemplate);
}

bool InboxScreens::AttachRedeemDialog(IUIManager& uiManager) {
    // FindUI works on the live screens, so calling this before the settings screen is there
    // attaches nothing and returns false.
    platform::GameObject* settings = IChangeUI::ObjectOf(uiManager.FindUI(Paths::UI_SETTINGS));
    if (!settings) {
        platform::Log::Warning("InboxScreens: no settings screen for the redeem dialog");
        return false;
    }
    RedeemCodeUI::AttachTo(*settings);
    return true;
}

}  // namespace pimo
