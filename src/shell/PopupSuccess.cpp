#include "shell/PopupSuccess.hpp"

#include <string>

#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

void PopupSuccess::SetMessageText(std::string_view message) {
    SetTitleText(LabelText(LangID::LABEL_SHOP_SUCCESS));
    if (messageText) messageText->SetText(std::string(message));
    // A notice has one answer: OK, in the current language.
    SetPositiveButtonText(LabelText(LangID::LABEL_GENERAL_OK));
    SetPositiveButtonActive(true);
    SetNegativeButtonText(LabelText(LangID::LABEL_GENERAL_NO));
    SetNegativeButtonActive(false);
}

void PopupSuccess::ClickBtnPositive() {
    Popup::ClickBtnPositive();
    // Looked up without a log line: outside the gacha flow the screen need not exist.
    IChangeUI* gacha = m_uiManager ? m_uiManager->FindUI(Paths::UI_GACHAPON) : nullptr;
    platform::GameObject* object = IChangeUI::ObjectOf(gacha);
    if (object && object->activeInHierarchy()) BtnClicked.Raise(*this);
}

void PopupSuccess::RemapReferences(const platform::CloneMap& map) {
    Popup::RemapReferences(map);
    map.RemapInPlace(messageText);
}

}  // namespace pimo
