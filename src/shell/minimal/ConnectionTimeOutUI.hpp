#pragma once
// The small connecting screen ("ConnectionTimeOutUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class ConnectionTimeOutUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(ConnectionTimeOutUI)
};

}  // namespace pimo
