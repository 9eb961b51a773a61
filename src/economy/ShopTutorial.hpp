#pragma once
// The shop's tutorial: its first step ends on a tap on the overlay.
#include "shell/OneTapTutorial.hpp"

namespace pimo {

class ShopTutorial final : public OneTapTutorial {
public:
    PIMO_COMPONENT(ShopTutorial)
};

}  // namespace pimo
