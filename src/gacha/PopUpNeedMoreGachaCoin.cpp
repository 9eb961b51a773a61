/*
 * Fills a shared popup afresh each time it is shown, choosing texts, face, dimmer and buttons by
 * whether the gacha screen is active at that moment. The click handlers hand the click to Popup
 * and then tell the listeners of BtnClicked. Which screen is active decides both steps, so the
 * moment of that test matters.
 */
#include "gacha/PopUpNeedMoreGachaCoin.hpp"

#include <string>

#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

// A missing manager or object counts as not active.
bool PopUpNeedMoreGachaCoin::ScreenActive(std::string_view path) const {
    platform::GameObject* object = m_uiManager ? IChangeUI::ObjectOf(m_uiManager->FindUI(path)) : nullptr;
    return object && object->activeInHierarchy();
}

void PopUpNeedMoreGachaCoin::Show() {
    // Filled here, without taking the popup: it is a shortcut's popup.
    const bool overGacha = ScreenActive(Paths::UI_GACHAPON);
    SetTitleText(LabelText(LangID::LABEL_SHOP_SORRY));
    SetMessageText(LabelText(LangID::LABEL_SHOP_MESSAGE_FAILED_COIN) + " " +
                   LabelText(LangID::LABEL_GENERAL_GACHA_COINS) + ".");
    SetExpression(overGacha ? PopupExpression::Shocked : PopupExpression::Persuasive);
    // Over the gacha screen the negative button is hidden, so the dimmer answers like the OK that
    // remains.
    SetDimmerBehavior(overGacha ? PopupDimmerBehavior::Positive : PopupDimmerBehavior::Negative);
    SetPositiveButtonActive(true);
    SetNegativeButtonActive(!overGacha);
    SetPositiveButtonText(LabelText(overGacha ? LangID::LABEL_GENERAL_OK : LangID::LABEL_GENERAL_YES));
    SetNegativeButtonText(LabelText(LangID::LABEL_GENERAL_NO));
    IUIManager* ui = m_uiManager;
    // Captures the manager and not the popup, so the action does not depend on this object.
    SetPositiveButtonAction(overGacha ? Action() : Action([ui] {
        if (!ui) return;
        ui->HideUI(Paths::UI_CHARACTER_SELECT);
        ui->ShowUI(Paths::UI_GACHAPON);
    }));
    SetNegativeButtonAction({});
    Popup::Show();
}

void PopUpNeedMoreGachaCoin::RaiseIfOverGacha() {
    if (ScreenActive(Paths::UI_GACHAPON) || ScreenActive(Paths::UI_CHARACTER_SELECT)) BtnClicked.Raise(this);
}

void PopUpNeedMoreGachaCoin::ClickBtnPositive() {
    // Tested before the base call, because the action set in Show switches screens: afterwards the
    // gacha screen could be active although the click came from elsewhere.
    const bool overGacha = ScreenActive(Paths::UI_GACHAPON) || ScreenActive(Paths::UI_CHARACTER_SELECT);
    Popup::ClickBtnPositive();
    if (overGacha) BtnClicked.Raise(this);
}

void PopUpNeedMoreGachaCoin::ClickBtnNegative() {
    Popup::ClickBtnNegative();
    RaiseIfOverGacha();
}

void PopUpNeedMoreGachaCoin::ClickDimmer() {
    const bool overGacha = ScreenActive(Paths::UI_GACHAPON) || ScreenActive(Paths::UI_CHARACTER_SELECT);
    Popup::ClickDimmer();
    if (overGacha) BtnClicked.Raise(this);
}

}  // namespace pimo
