#pragma once
// The shop's free video offer ("Shop/ShopPopUpAdsUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class ShopPopUpAdsUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(ShopPopUpAdsUI)
};

}  // namespace pimo
