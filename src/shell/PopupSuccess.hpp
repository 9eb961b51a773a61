#pragma once
// The success notice "PopUp/PopupSuccess" (coin jar upgrade and collection):
// a fixed title and a message of its own label. Its OK raises BtnClicked
// while the gacha screen is open.
#include <string_view>

#include "platform/events/Event.hpp"
#include "shell/Popup.hpp"

namespace pimo {

namespace platform {
class Text;
}

class PopupSuccess final : public Popup {
public:
    PIMO_COMPONENT(PopupSuccess)

    // Raised with the popup as sender when OK is pressed over the gacha screen.
    static inline platform::Event<PopupSuccess&> BtnClicked;

    // Title = the text of "LABEL_SHOP_SUCCESS"; the message label = `message`; the OK
    // button captioned "LABEL_GENERAL_OK", the second button hidden.
    void SetMessageText(std::string_view message) override;
    // The base positive answer; then BtnClicked when "LootBox/GachaponUI" is active.
    void ClickBtnPositive() override;

    // Its own message label (not the base one).
    void SetMessageLabel(platform::Text* label) { messageText = label; }
    platform::Text* messageLabel() const { return messageText; }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Text* messageText = nullptr;
};

}  // namespace pimo
