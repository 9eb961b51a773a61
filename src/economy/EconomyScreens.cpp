#include "economy/EconomyScreens.hpp"

#include <string>

#include "core/Paths.hpp"
#include "economy/CurrencyUI.hpp"
#include "platform/resources/Prefabs.hpp"

namespace pimo {

namespace {

std::string UIPath(std::string_view screenPath) { return std::string(Paths::UIPrefab) + std::string(screenPath); }

}  // namespace

void EconomyScreens::RegisterTemplates() {
    platform::Prefabs::Register(UIPath(Paths::UI_CURRENCY), CurrencyUI::BuildTemplate);
}

}  // namespace pimo
