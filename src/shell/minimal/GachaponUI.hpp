#pragma once
// The gacha screen ("LootBox/GachaponUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class GachaponUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(GachaponUI)
};

}  // namespace pimo
