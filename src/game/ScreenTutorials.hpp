#pragma once
// Puts the screen tutorials on the screens they teach, once the screen
// manager has created them, each with its steps: the costume screen, the
// gacha screen, the shop, the friendship screen (when it carries the widgets
// its tutorial walks through) and the HUD (the friendship powers).
namespace pimo {

class IUIManager;

class ScreenTutorials {
public:
    static void Attach(IUIManager& ui);
};

}  // namespace pimo
