#pragma once
// The shop's 3D view ("Shop/ShopUI_3D"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class ShopUI3D final : public BasicScreenUI {
public:
    PIMO_COMPONENT(ShopUI3D)
};

}  // namespace pimo
