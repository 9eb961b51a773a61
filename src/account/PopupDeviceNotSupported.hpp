#pragma once
// A popup of its own, outside the screen managers ("Popup/PopupDeviceNotSupported"):
// sorry, this device is not supported, and one button that quits the game.
// Its texts are filled when its language is set; the back key presses the
// button.
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class Button;
class Text;
}  // namespace platform

class PopupDeviceNotSupported final : public platform::Component {
public:
    PIMO_COMPONENT(PopupDeviceNotSupported)

    // Drawn above every other screen.
    static constexpr int kSortingOrder = 130;

    struct Layout {
        platform::Text* titleText = nullptr;
        platform::Text* messageText = nullptr;
        platform::Text* buttonText = nullptr;
        platform::Button* quitButton = nullptr;
    };
    const Layout& layout() const { return m_layout; }

    static void BuildTemplate(platform::GameObject& root);

    // Title, message and caption from the game's language table.
    void SetLanguage();
    // The button: the game ends.
    void QuitApplication();

    void Start() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    Layout m_layout;
};

}  // namespace pimo
