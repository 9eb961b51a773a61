#pragma once
// The not-enough-coins popup ("PopUp/PopupNotEnoughCoin"): its "yes" leads to
// the main menu (closing the costume, gacha or friendship screen first);
// while the gacha or costume screen is open an answer raises BtnClicked.
#include "platform/events/Event.hpp"
#include "shell/Popup.hpp"

namespace pimo {

class PopupNeedMoreCoin final : public Popup {
public:
    PIMO_COMPONENT(PopupNeedMoreCoin)

    static inline platform::Event<> BtnClicked;

    void Show() override;
    void ClickBtnPositive() override;
    void ClickBtnNegative() override;
};

}  // namespace pimo
