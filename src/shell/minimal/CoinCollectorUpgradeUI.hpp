#pragma once
// The coin jar upgrade ("LootBox/CoinCollectorUpgradeUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class CoinCollectorUpgradeUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(CoinCollectorUpgradeUI)
};

}  // namespace pimo
