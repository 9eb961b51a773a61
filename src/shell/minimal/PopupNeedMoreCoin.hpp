#pragma once
// The not-enough-coins popup ("PopUp/PopupNotEnoughCoin"); for now the shared popup's behaviour.
#include "shell/Popup.hpp"

namespace pimo {

class PopupNeedMoreCoin final : public Popup {
public:
    PIMO_COMPONENT(PopupNeedMoreCoin)
};

}  // namespace pimo
