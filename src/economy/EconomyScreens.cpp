#include "economy/EconomyScreens.hpp"

#include <string>

#include "core/Paths.hpp"
#include "economy/CharacterSelectUI.hpp"
#include "economy/CharacterSelectUI3D.hpp"
#include "economy/CoinCollectorUpgradeUI.hpp"
#include "economy/CurrencyUI.hpp"
#include "economy/InventoryUI.hpp"
#include "platform/resources/Prefabs.hpp"

namespace pimo {

namespace {

std::string UIPath(std::string_view screenPath) { return std::string(Paths::UIPrefab) + std::string(screenPath); }

}  // namespace

void EconomyScreens::RegisterTemplates() {
    platform::Prefabs::Register(UIPath(Paths::UI_CURRENCY), CurrencyUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_CHARACTER_SELECT), CharacterSelectUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_CHARACTER_SELECT_3D), CharacterSelectUI3D::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_INVENTORY), InventoryUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_COINCOLLECTOR), CoinCollectorUpgradeUI::BuildTemplate);
}

}  // namespace pimo
