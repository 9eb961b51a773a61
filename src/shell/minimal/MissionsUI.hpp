#pragma once
// The daily tasks and achievements ("Missions/MissionsUI"); for now it only
// shows and hides, and tells the main menu when it closes.
#include "platform/events/Event.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class MissionsUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(MissionsUI)

    // Raised each time the screen is hidden (class-wide).
    static inline platform::Event<> backButtonPressed;

    void Hide() override {
        BasicScreenUI::Hide();
        backButtonPressed.Raise();
    }
};

}  // namespace pimo
