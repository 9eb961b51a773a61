#pragma once
// The main menu ("MainMenu"); for now it only shows and hides.
#include "shell/BasicScreenUI.hpp"
#include "shell/IMainMenu.hpp"

namespace pimo {

class MainMenuUI final : public BasicScreenUI, public IMainMenu {
public:
    PIMO_COMPONENT(MainMenuUI)
};

}  // namespace pimo
