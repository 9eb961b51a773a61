#pragma once
// The not-enough-diamonds popup ("PopUp/PopupNotEnoughDiamond"); for now the shared popup's behaviour.
#include "shell/Popup.hpp"

namespace pimo {

class PopupNeedMoreDiamond final : public Popup {
public:
    PIMO_COMPONENT(PopupNeedMoreDiamond)
};

}  // namespace pimo
