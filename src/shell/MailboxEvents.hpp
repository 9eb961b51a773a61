#pragma once
// The mailbox's class-wide events, kept here so the main menu and the badges
// hear them without knowing the mailbox (MailboxUI refers to them by its own names).
#include "platform/events/Event.hpp"

namespace pimo {

struct MailboxEvents {
    // The mailbox was hidden.
    static inline platform::Event<> backButtonPressed;
    // Declared for the menu badges; the mailbox never raises it.
    static inline platform::Event<> onNewsCompleteLoad;
};

}  // namespace pimo
