#pragma once
// The hero costume screen ("CharacterSelect/CharacterSelectUI"); for now it
// only shows, and hides back to the main menu. Its not-enough-level popup is
// still to come: the object stays absent until then.
#include "platform/scene/GameObject.hpp"
#include "shell/MenuScreenUI.hpp"

namespace pimo {

class CharacterSelectUI final : public MenuScreenUI {
public:
    PIMO_COMPONENT(CharacterSelectUI)

    // The not-enough-level popup; nullptr while the screen has none.
    platform::GameObject* _showpopupnotenoughlevel = nullptr;
    void ClosePopupNotEnoughLevel() {
        if (_showpopupnotenoughlevel) _showpopupnotenoughlevel->SetActive(false);
    }
};

}  // namespace pimo
