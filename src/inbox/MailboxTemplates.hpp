#pragma once
// The building blocks of the mailbox's template: a scroll view whose content
// stacks its rows, the news row, the message row, the load-more row and the
// blocked-account panel, each an inactive template the tabs copy, with the
// named children the tabs look up.
#include <string>

#include "platform/math/MathTypes.hpp"

namespace pimo {

namespace platform {
class GameObject;
class RectTransform;
class Button;
class ScrollRect;
class Text;
}  // namespace platform

class MailboxTemplates {
public:
    struct ScrollView {
        platform::ScrollRect* scroll = nullptr;
        platform::RectTransform* content = nullptr;  // anchored at the top; rows stack in it
    };
    // The screen's dimmed backdrop and its window with the title and the back button.
    struct Frame {
        platform::GameObject* window = nullptr;
        platform::Text* title = nullptr;
        platform::Button* close = nullptr;
    };
    static Frame BuildFrame(platform::GameObject& root);

    static ScrollView AddScrollView(platform::GameObject& parent, std::string name, const platform::Vector2& position,
                                    const platform::Vector2& size);

    // Makes `object`'s rectangle a band across its parent's width, `top` below the
    // parent's top edge and `height` tall, `inset` in from each side.
    static platform::RectTransform& TopBand(platform::GameObject& object, float top, float height, float inset = 0.0f);

    // An inactive panel over the lists with one heading text, named `textName`.
    static platform::GameObject& AddStatusPanel(platform::GameObject& parent, std::string name, platform::Text*& text,
                                                std::string textName);

    static platform::GameObject& BuildNewsRow(platform::GameObject& parent);
    // The news screen's item: "ContentContainer" with the picture "NewsImage"
    // (its title "NewsText") and the text "NewsContentText" (its link button
    // "NewsContentLinkButton" with "NewsContentLinkText").
    static platform::GameObject& BuildNewsItem(platform::GameObject& parent);
    static platform::GameObject& BuildMessageRow(platform::GameObject& parent);
    static platform::GameObject& BuildLoadMoreRow(platform::GameObject& parent);
    static platform::GameObject& BuildBlockedPanel(platform::GameObject& parent);
};

}  // namespace pimo
