/*
 * Ties the account screens' paths to the functions that build them, in the shared prefab registry,
 * from which a screen is later created by path. Most entries pass a class's own BuildTemplate; the
 * settings entry combines three builders on one root.
 */
#include "account/AccountScreens.hpp"

#include <string>

#include "account/AnalyticalUI.hpp"
#include "account/EULAUI.hpp"
#include "account/NameChangeUI.hpp"
#include "account/PopupDeviceNotSupported.hpp"
#include "account/PopupSignInLoadData.hpp"
#include "account/TncUI.hpp"
#include "core/Paths.hpp"
#include "platform/resources/Prefabs.hpp"
#include "shell/SettingsUI.hpp"

namespace pimo {

namespace {

// Forms the registry key. Code that creates a screen has to use the same prefix and path, or it
// will not find the template.
std::string UIPath(std::string_view screenPath) { return std::string(Paths::UIPrefab) + std::string(screenPath); }

}  // namespace

void AccountScreens::RegisterTemplates() {
    platform::Prefabs::Register(UIPath(Paths::UI_POPUP_SIGN_IN_LOAD_DATA), PopupSignInLoadData::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_TOS_SCREEN), TncUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_EULA), EULAUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_ANALYTICAL), AnalyticalUI::BuildTemplate);
    // Standalone: no screen manager creates it.
    platform::Prefabs::Register(UIPath(Paths::UI_POPUP_DEVICE_NOT_SUPPORTED), PopupDeviceNotSupported::BuildTemplate);
    // The settings screen with the nickname and group editors over it.
    platform::Prefabs::Register(UIPath(Paths::UI_SETTINGS), [](platform::GameObject& root) {
        // The order matters: the editors join the same root after the settings content, which is
        // what places them over it.
        SettingsUI::BuildTemplate(root);
        NameChangeUI::Build<NameChangeUI>(root, "NameChangeUI");
        NameChangeUI::Build<GroupChangeUI>(root, "GroupChangeUI");
    });
}

}  // namespace pimo
