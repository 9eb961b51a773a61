#pragma once
// The inbox ("MailboxUI"); for now it only shows and hides, remembers the
// tab it would show, and tells the main menu when it closes.
#include "platform/events/Event.hpp"
#include "shell/BasicScreenUI.hpp"
#include "shell/IDeepLinkScreens.hpp"

namespace pimo {

class MailboxUI final : public BasicScreenUI, public IMailboxTabs {
public:
    PIMO_COMPONENT(MailboxUI)

    // Raised each time the screen is hidden (class-wide).
    static inline platform::Event<> backButtonPressed;

    // The tab shown: 0 news, 1 messages.
    int currentTab = 0;
    void TabSelectMessages() override { currentTab = 1; }

    void Hide() override {
        BasicScreenUI::Hide();
        backButtonPressed.Raise();
    }
};

}  // namespace pimo
