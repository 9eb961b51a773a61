#pragma once
// The games-service load-data question ("Popup/PopupSignInLoadData"); for now the shared popup's behaviour.
#include "shell/Popup.hpp"

namespace pimo {

class PopupSignInLoadData final : public Popup {
public:
    PIMO_COMPONENT(PopupSignInLoadData)
};

}  // namespace pimo
