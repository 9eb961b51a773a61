#pragma once
// The settings screen ("Settings/SettingsUI"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"

namespace pimo {

class SettingsUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(SettingsUI)
};

}  // namespace pimo
