/*
 * Looks up its texts anew at each Show, without Initialize, so a changed language is picked up;
 * the no button keeps the base behaviour.
 */
#include "shell/PopupQuit.hpp"

#include "core/LangID.hpp"
#include "platform/app/Application.hpp"

namespace pimo {

void PopupQuit::Show() {
    Popup::Show();
    SetTitleText(LabelText(LangID::LABEL_EXIT_GAME_TITLE));
    SetMessageText(LabelText(LangID::LABEL_EXIT_GAME_TEXT));
    SetPositiveButtonText(LabelText(LangID::LABEL_GENERAL_YES));
    SetNegativeButtonText(LabelText(LangID::LABEL_GENERAL_NO));
}

void PopupQuit::ClickBtnPositive() { platform::Application::Quit(); }

}  // namespace pimo
