#pragma once
// The template of a screen whose contents are still to come: a full-screen
// panel with the screen's title, a line saying that it is coming, and a back
// button ("CloseButton") that hides the screen, as the back key does.
//
//   Prefabs::Register("Prefab/UI/Shop/ShopUI", [](GameObject& root) {
//       PlaceholderScreen::Build<ShopUI>(root, LangID::LABEL_SHOP);
//   });
#include <string_view>

#include "platform/scene/Component.hpp"
#include "platform/scene/GameObject.hpp"
#include "shell/ScreenTemplates.hpp"

namespace pimo {

class IChangeUI;

class PlaceholderScreen {
public:
    template <class Screen>
    static Screen& Build(platform::GameObject& root, std::string_view titleKey) {
        Screen& screen = ScreenTemplates::BuildScreen<Screen>(root);
        AddContents(root, titleKey);
        return screen;
    }
    // The panel, title, line and back button below `root`.
    static void AddContents(platform::GameObject& root, std::string_view titleKey);
};

// On a button: a click hides the nearest screen at or above it.
class CloseScreenButton final : public platform::Component {
public:
    PIMO_COMPONENT(CloseScreenButton)

    void Awake() override;
};

}  // namespace pimo
