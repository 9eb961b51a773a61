#pragma once
// The inbox ("MailboxUI"); for now it only shows and
// hides, and tells the main menu when it closes.
#include "platform/events/Event.hpp"
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class MailboxUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(MailboxUI)

    // Raised each time the screen is hidden (class-wide).
    static inline platform::Event<> backButtonPressed;

    void Hide() override {
        BasicScreenUI::Hide();
        backButtonPressed.Raise();
    }
};

}  // namespace pimo
