#pragma once
// A 2D screen that takes the main menu's place while it is open (the menu
// hides when it opens): hiding it brings the menu back, so leaving it never
// leaves the player on an empty layer.
#include "core/Paths.hpp"
#include "shell/BasicScreenUI.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

class MenuScreenUI : public BasicScreenUI {
public:
    void Hide() override {
        BasicScreenUI::Hide();
        if (m_uiManager) m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
    }
};

}  // namespace pimo
