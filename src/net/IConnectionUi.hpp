#pragma once
// What the connection code uses of the 2D screen manager: the language table,
// the connecting popup, the device-logout popup and the input blocker.
// ConnectionScreens gives it over the real screen manager; tests record it.
#include <functional>
#include <string>

#include "shell/PopupDimmerBehavior.hpp"
#include "shell/PopupExpression.hpp"

namespace pimo {

class GameLanguage;
class PopupCheckConnection;

// What a generic popup is filled with (the arguments of its Initialize).
struct PopupInitialization {
    std::string title;    // shown as given
    std::string message;  // shown as given
    PopupExpression expression = PopupExpression::Ready;
    PopupDimmerBehavior dimmerBehavior = PopupDimmerBehavior::None;
    bool hidePositiveButton = false;
    bool hideNegativeButton = false;
    std::string positiveButtonText;  // label key
    std::string negativeButtonText;  // label key
    std::function<void()> onPositiveClick;
    std::function<void()> onNegativeClick;
    std::function<void()> onEscapeClick;
    bool onPositiveKeepPopUpOpen = false;
};

class IConnectionUi {
public:
    virtual ~IConnectionUi() = default;

    // The current language table; nullptr before one is loaded.
    virtual const GameLanguage* GetLanguage() const = 0;
    // The popup registered as "PopUp/PopupCheckConnection", or nullptr.
    virtual PopupCheckConnection* GetConnectingPopup() = 0;
    // Fills the generic popup "Popup/PopupDeviceForceLogout" and shows it; false when it does not exist.
    virtual bool ShowDeviceForceLogoutPopup(const PopupInitialization& content) = 0;
    // The full-screen input blocker "BlockerScreenUI".
    virtual bool HasBlockerScreen() const = 0;
    virtual bool IsBlockerScreenShown() const = 0;
    virtual void ShowBlockerScreen() = 0;
    virtual void HideBlockerScreen() = 0;
};

}  // namespace pimo
