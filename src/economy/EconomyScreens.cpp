/*
 * Ties the economy's screen paths to the functions that build them. Each BuildTemplate is handed
 * over as a function and is not called here, so no screen object exists after this call. The key
 * of each direct registration comes from UIPath; the super car rides and paths are left to
 * SuperCarPrefabs.
 */
#include "economy/EconomyScreens.hpp"

#include <string>

#include "core/Paths.hpp"
#include "economy/CharacterSelectUI.hpp"
#include "economy/CharacterSelectUI3D.hpp"
#include "economy/CoinCollectorUpgradeUI.hpp"
#include "economy/CurrencyUI.hpp"
#include "economy/InventoryUI.hpp"
#include "economy/SelectCarUI.hpp"
#include "economy/SuperCarPrefabs.hpp"
#include "economy/SuperCarUI3D.hpp"
#include "economy/UpgradeItemUI.hpp"
#include "economy/UpgradeUI.hpp"
#include "platform/resources/Prefabs.hpp"

namespace pimo {

namespace {

// The two parts are joined as they stand, with no separator put between them, so a screen path has
// to be written to fit directly behind the prefix.
std::string UIPath(std::string_view screenPath) { return std::string(Paths::UIPrefab) + std::string(screenPath); }

}  // namespace

void EconomyScreens::RegisterTemplates() {
    platform::Prefabs::Register(UIPath(Paths::UI_CURRENCY), CurrencyUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_CHARACTER_SELECT), CharacterSelectUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_CHARACTER_SELECT_3D), CharacterSelectUI3D::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_INVENTORY), InventoryUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_COINCOLLECTOR), CoinCollectorUpgradeUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_SUPER_CAR), SelectCarUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_SUPER_CAR_3D), SuperCarUI3D::BuildTemplate);
    SuperCarPrefabs::Register();
    // The older upgrade screen and its row: templates only, no screen manager creates them.
    platform::Prefabs::Register(UIPath(Paths::UI_UPGRADE), UpgradeUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_UPGRADE_UPGRADE_ITEM), UpgradeItemUI::BuildTemplate);
}

}  // namespace pimo
