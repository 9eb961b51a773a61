#pragma once
// The quit question "PopUp/PopupQuitGame": yes quits the game at once, no closes it.
#include "shell/Popup.hpp"

namespace pimo {

class PopupQuit final : public Popup {
public:
    PIMO_COMPONENT(PopupQuit)

    // Shows it with the exit title, text and yes / no buttons of the current language.
    void Show() override;
    // Quits the application, with no sound and without hiding.
    void ClickBtnPositive() override;
};

}  // namespace pimo
