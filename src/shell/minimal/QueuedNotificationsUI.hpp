#pragma once
// The in-run progress toasts ("QueuedNotificationsUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class QueuedNotificationsUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(QueuedNotificationsUI)
};

}  // namespace pimo
