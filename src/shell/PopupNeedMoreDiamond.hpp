#pragma once
// The not-enough-diamonds popup ("PopUp/PopupNotEnoughDiamond"): its "yes"
// opens the shop over the current screen; while the gacha or costume screen
// is open an answer raises BtnClicked.
#include "platform/events/Event.hpp"
#include "shell/Popup.hpp"

namespace pimo {

class PopupNeedMoreDiamond final : public Popup {
public:
    PIMO_COMPONENT(PopupNeedMoreDiamond)

    static inline platform::Event<> BtnClicked;

    void Show() override;
    void ClickBtnPositive() override;
    void ClickBtnNegative() override;
};

}  // namespace pimo
