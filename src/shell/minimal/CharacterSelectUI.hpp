#pragma once
// The hero costume screen ("CharacterSelect/CharacterSelectUI"); for now it
// only shows, and hides back to the main menu. Its not-enough-level popup is
// still to come: the object stays absent until then.
#include "platform/math/MathTypes.hpp"
#include "platform/scene/GameObject.hpp"
#include "shell/MenuScreenUI.hpp"

namespace pimo {

class CharacterSelectUI final : public MenuScreenUI {
public:
    PIMO_COMPONENT(CharacterSelectUI)

    // The screen's single instance while it exists.
    static inline CharacterSelectUI* instance = nullptr;
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    // Where the costume icon row moves to while a move of its arrows runs.
    platform::Vector3 targetPosition{0.0f};

    // The not-enough-level popup; nullptr while the screen has none.
    platform::GameObject* _showpopupnotenoughlevel = nullptr;
    void ClosePopupNotEnoughLevel() {
        if (_showpopupnotenoughlevel) _showpopupnotenoughlevel->SetActive(false);
    }
};

}  // namespace pimo
