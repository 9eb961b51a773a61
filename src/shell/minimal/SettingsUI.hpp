#pragma once
// The settings screen ("Settings/SettingsUI"); for now it only shows and
// hides, and tells the main menu when it closes.
#include "platform/events/Event.hpp"
#include "platform/services/Services.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class SettingsUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(SettingsUI)

    // Raised each time the screen is hidden (class-wide).
    static inline platform::Event<> backButtonPressed;

    // The games-service sign-in or cloud load failed: sign out of the service.
    void OnGamesServiceSignInOrLoadGameFailed() { platform::Services::games().SignOut(); }

    void Hide() override {
        BasicScreenUI::Hide();
        backButtonPressed.Raise();
    }
};

}  // namespace pimo
