#pragma once
// The not-enough-gacha-coins popup ("PopUp/PopupGachaCoinInsufficient"); for now the shared popup's behaviour.
#include "shell/Popup.hpp"

namespace pimo {

class PopUpNeedMoreGachaCoin final : public Popup {
public:
    PIMO_COMPONENT(PopUpNeedMoreGachaCoin)
};

}  // namespace pimo
