#pragma once
// The connection popup ("PopUp/PopupCheckConnection"); for now the shared popup's behaviour.
#include "shell/Popup.hpp"

namespace pimo {

class PopupCheckConnection final : public Popup {
public:
    PIMO_COMPONENT(PopupCheckConnection)
};

}  // namespace pimo
