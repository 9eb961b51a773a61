/*
 * Fills a screen root with a covering panel that holds a title, a coming-soon line and a close
 * button. The texts are given as language keys to LangText components, and the button carries a
 * CloseScreenButton. That component hooks the click when it wakes and looks for the screen to hide
 * among its parents, so the template needs no link to the screen.
 */
#include "shell/PlaceholderScreen.hpp"

#include "core/LangID.hpp"
#include "core/UISFXPlayer.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/LangText.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

void PlaceholderScreen::AddContents(GameObject& root, std::string_view titleKey) {
    // The panel covers what lies below and takes the touches meant for it.
    GameObject& panel = root.AddChild("Panel");
    ScreenTemplates::Stretch(panel);
    Theme::StylePanel(panel.AddComponent<platform::Image>());

    platform::Text& title = ScreenTemplates::AddLabel(panel, "Title", Vector2(0.0f, 520.0f), Vector2(900.0f, 160.0f),
                                                      Theme::FontSize(Theme::TextRole::Title));
    Theme::StyleText(title, Theme::TextRole::Title);
    title.gameObject().AddComponent<LangText>(titleKey);

    platform::Text& line = ScreenTemplates::AddLabel(panel, "Message", Vector2(0.0f, 0.0f), Vector2(900.0f, 120.0f),
                                                     Theme::FontSize(Theme::TextRole::Heading));
    Theme::StyleText(line, Theme::TextRole::Heading, Theme::kInkSoft);
    line.gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_COMING_SOON);

    // AddButton hands the button's label back through this pointer, so it has to run before the
    // label can get its text.
    platform::Text* label = nullptr;
    platform::Button& close =
        ScreenTemplates::AddButton(panel, "CloseButton", Vector2(0.0f, -620.0f), Vector2(460.0f, 160.0f), label);
    Theme::StyleButton(close, Theme::ButtonKind::Danger);
    label->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_BACK);
    // On the press: the click hides the screen, and the button with it.
    close.gameObject().AddComponent<UISFXPlayer>(UISFXPlayer::AudioType::Close, true, false, false);
    close.gameObject().AddComponent<CloseScreenButton>();
}

void CloseScreenButton::Awake() {
    platform::Button* button = gameObject().GetComponent<platform::Button>();
    if (!button) return;
    // The listener is not removed here, so it holds only a weak reference: if the component is
    // gone when a click comes, get() gives null and nothing is touched.
    platform::Weak<CloseScreenButton> self(this);
    button->onClick().AddListener([self] {
        CloseScreenButton* me = self.get();
        if (!me) return;
        // The search runs at click time; if it finds no IChangeUI, the click hides nothing.
        if (IChangeUI* screen = me->gameObject().GetComponentInParent<IChangeUI>()) screen->Hide();
    });
}

}  // namespace pimo
