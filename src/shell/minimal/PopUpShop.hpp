#pragma once
// The shop's purchase popup ("PopUp/PopupShop"); for now the shared popup's behaviour.
#include "shell/Popup.hpp"

namespace pimo {

class PopUpShop final : public Popup {
public:
    PIMO_COMPONENT(PopUpShop)
};

}  // namespace pimo
