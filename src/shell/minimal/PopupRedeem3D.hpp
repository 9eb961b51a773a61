#pragma once
// The 3D redeem confetti ("PopupRedeem_3D"); for now it only shows and hides.
#include "shell/BasicScreenUI3D.hpp"

namespace pimo {

class PopupRedeem3D final : public BasicScreenUI3D {
public:
    PIMO_COMPONENT(PopupRedeem3D)

    // Removes the listeners it added to class-wide events (none yet).
    void ResetEventHandler() {}
};

}  // namespace pimo
