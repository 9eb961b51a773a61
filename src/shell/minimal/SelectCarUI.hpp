#pragma once
// The super car screen ("SuperCarUI"); for now it only shows, and hides back to the main menu.
#include "shell/MenuScreenUI.hpp"

namespace pimo {

class SelectCarUI final : public MenuScreenUI {
public:
    PIMO_COMPONENT(SelectCarUI)

    // The back button: hides the screen and shows "MainMenu".
    void OnBackButtonPress() { Hide(); }
};

}  // namespace pimo
