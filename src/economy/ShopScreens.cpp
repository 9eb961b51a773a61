/*
 * Joins the UI prefab root with a screen's own path and registers that screen's builder under the
 * result, for the shop, its 3D scene and the banner screen; a lookup needs the same joined path.
 */
#include "economy/ShopScreens.hpp"

#include <string>

#include "core/Paths.hpp"
#include "economy/ShopPopUpAdsUI.hpp"
#include "economy/ShopUI.hpp"
#include "economy/ShopUI3D.hpp"
#include "platform/resources/Prefabs.hpp"

namespace pimo {

namespace {

std::string UIPath(std::string_view screenPath) { return std::string(Paths::UIPrefab) + std::string(screenPath); }

}  // namespace

void ShopScreens::RegisterTemplates() {
    platform::Prefabs::Register(UIPath(Paths::UI_SHOP), ShopUI::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_SHOP_3D), ShopUI3D::BuildTemplate);
    platform::Prefabs::Register(UIPath(Paths::UI_SHOP_POPUP_ADS), ShopPopUpAdsUI::BuildTemplate);
}

}  // namespace pimo
