#pragma once
// The gacha screen's tutorial: its first step ends on a tap on the overlay.
// Once it is completed, the screen lets the player swipe between its machines.
#include "shell/OneTapTutorial.hpp"

namespace pimo {

class GachaponTutorial final : public OneTapTutorial {
public:
    PIMO_COMPONENT(GachaponTutorial)
};

}  // namespace pimo
