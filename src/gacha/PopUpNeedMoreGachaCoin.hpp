#pragma once
// The not-enough-gacha-coins popup ("PopUp/PopupGachaCoinInsufficient"). Over
// the gacha screen it only says what is missing, with an OK; elsewhere its
// "yes" opens the gacha screen (closing the costume screen first). Any answer
// over the gacha or costume screen raises BtnClicked.
#include "platform/events/Event.hpp"
#include "shell/Popup.hpp"

namespace pimo {

class PopUpNeedMoreGachaCoin final : public Popup {
public:
    PIMO_COMPONENT(PopUpNeedMoreGachaCoin)

    static inline platform::Event<const void*> BtnClicked;

    void Show() override;
    void ClickBtnPositive() override;
    void ClickBtnNegative() override;
    void ClickDimmer() override;

private:
    bool ScreenActive(std::string_view path) const;
    void RaiseIfOverGacha();
};

}  // namespace pimo
