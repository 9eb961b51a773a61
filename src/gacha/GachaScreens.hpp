#pragma once
// The gacha's screen templates, registered over the shell's: the gacha screen
// "LootBox/GachaponUI", the 3D machines "LootBox/GachaponUI_3D" with their
// ball templates, and the popup "PopUp/PopupGachaCoinInsufficient".
namespace pimo {

namespace platform {
class GameObject;
}

class GachaScreens {
public:
    static void RegisterTemplates();
    static void BuildGachaponUI(platform::GameObject& root);
    static void BuildGachaponUI3D(platform::GameObject& root);
};

}  // namespace pimo
