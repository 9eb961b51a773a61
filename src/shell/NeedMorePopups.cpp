// The not-enough-coins and not-enough-diamonds popups.
#include "core/GameLanguage.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/IUIManager.hpp"
#include "shell/PopupNeedMoreCoin.hpp"
#include "shell/PopupNeedMoreDiamond.hpp"

namespace pimo {

namespace {

// True only when there is a manager, it finds an object for the path and that object is active in
// the hierarchy. A null manager gives false, so a caller that got true may use the pointer without
// a second check.
bool Open(IUIManager* ui, std::string_view path) {
    platform::GameObject* object = ui ? IChangeUI::ObjectOf(ui->FindUI(path)) : nullptr;
    return object && object->activeInHierarchy();
}

// A screen that is not open is left alone, since hiding can have effects of its own:
// MenuScreenUI::Hide, for one, shows the main menu.
void HideIfOpen(IUIManager* ui, std::string_view path) {
    if (Open(ui, path)) ui->HideUI(path);
}

bool GachaOrCostumeOpen(IUIManager* ui) { return Open(ui, Paths::UI_GACHAPON) || Open(ui, Paths::UI_CHARACTER_SELECT); }

}  // namespace

void PopupNeedMoreCoin::Show() {
    Popup::Show();
    SetTitleText(LabelText(LangID::LABEL_GENERAL_INFO));
    SetMessageText(LabelText(LangID::LABEL_GENERAL_MESSAGE_GET_COIN));
    SetPositiveButtonText(LabelText(LangID::LABEL_GENERAL_YES));
    SetNegativeButtonText(LabelText(LangID::LABEL_GENERAL_NO));
    HideIfOpen(m_uiManager, Paths::UI_COINCOLLECTOR);
}

void PopupNeedMoreCoin::ClickBtnPositive() {
    Popup::ClickBtnPositive();
    // One branch runs, with character select tested first: if it and the gachapon are both open,
    // only character select is hidden here. The main menu is then asked for whichever branch ran,
    // provided there is a manager.
    if (Open(m_uiManager, Paths::UI_CHARACTER_SELECT)) {
        m_uiManager->HideUI(Paths::UI_CHARACTER_SELECT);
    } else if (Open(m_uiManager, Paths::UI_GACHAPON)) {
        m_uiManager->HideUI(Paths::UI_GACHAPON);
        HideIfOpen(m_uiManager, Paths::UI_COINCOLLECTOR);
    } else {
        HideIfOpen(m_uiManager, Paths::UI_FRIENDSHIP);
    }
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
    if (GachaOrCostumeOpen(m_uiManager)) BtnClicked.Raise();
}

void PopupNeedMoreCoin::ClickBtnNegative() {
    Popup::ClickBtnNegative();
    // With neither screen open the refusal raises no event.
    if (GachaOrCostumeOpen(m_uiManager)) BtnClicked.Raise();
}

void PopupNeedMoreDiamond::Show() {
    Popup::Show();
    SetTitleText(LabelText(LangID::LABEL_GENERAL_INFO));
    // Three labels make two lines: the failed-coin text, a space, the diamonds word and a full
    // stop, then the offer below.
    SetMessageText(LabelText(LangID::LABEL_SHOP_MESSAGE_FAILED_COIN) + " " + LabelText(LangID::LABEL_GENERAL_DIAMONDS) +
                   ".\n" + LabelText(LangID::LABEL_SHOP_OFFER));
    SetPositiveButtonText(LabelText(LangID::LABEL_GENERAL_YES));
    SetNegativeButtonText(LabelText(LangID::LABEL_GENERAL_NO));
}

void PopupNeedMoreDiamond::ClickBtnPositive() {
    Popup::ClickBtnPositive();
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_SHOP);
    if (GachaOrCostumeOpen(m_uiManager)) BtnClicked.Raise();
}

void PopupNeedMoreDiamond::ClickBtnNegative() {
    Popup::ClickBtnNegative();
    if (GachaOrCostumeOpen(m_uiManager)) BtnClicked.Raise();
}

}  // namespace pimo
