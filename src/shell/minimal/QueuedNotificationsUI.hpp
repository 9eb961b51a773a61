#pragma once
// The in-run progress toasts ("QueuedNotificationsUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class QueuedNotificationsUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(QueuedNotificationsUI)

    // Removes the listeners it added to class-wide events (none yet).
    void ResetEventHandler() {}
};

}  // namespace pimo
