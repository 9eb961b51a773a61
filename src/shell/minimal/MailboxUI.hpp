#pragma once
// The inbox ("MailboxUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class MailboxUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(MailboxUI)
};

}  // namespace pimo
