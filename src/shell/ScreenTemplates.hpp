#pragma once
// Building blocks of the screen templates: full-screen rectangles, labels,
// buttons, cards and the popup window that every popup template shares, all
// in the look of the Theme.
#include <optional>
#include <string>

#include "platform/math/MathTypes.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "shell/Popup.hpp"
#include "shell/Theme.hpp"

namespace pimo {

namespace platform {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace platform

class ScreenTemplates {
public:
    // Gives the object a rectangle that fills its parent.
    static platform::RectTransform& Stretch(platform::GameObject& object);
    // Gives the object a rectangle of `size` at `position` from the parent's centre.
    static platform::RectTransform& Place(platform::GameObject& object, const platform::Vector2& position,
                                          const platform::Vector2& size);
    // A child label in the theme's ink; it shrinks to fit its rect.
    static platform::Text& AddLabel(platform::GameObject& parent, std::string name, const platform::Vector2& position,
                                    const platform::Vector2& size, float fontSize);
    // A child label sized, weighted and coloured for `role`.
    static platform::Text& AddLabel(platform::GameObject& parent, std::string name, const platform::Vector2& position,
                                    const platform::Vector2& size, Theme::TextRole role,
                                    const Theme::Color& color = Theme::kInk);
    // A child button with a picture and a label (returned through `label`),
    // styled as `kind`; the label keeps the theme's padding from the edges.
    static platform::Button& AddButton(platform::GameObject& parent, std::string name,
                                       const platform::Vector2& position, const platform::Vector2& size,
                                       platform::Text*& label,
                                       Theme::ButtonKind kind = Theme::ButtonKind::Secondary);
    // A button with an icon above its caption (returned through `label`).
    static platform::Button& AddIconButton(platform::GameObject& parent, std::string name,
                                           const platform::Vector2& position, const platform::Vector2& size,
                                           platform::ImageShape icon, platform::Text*& label,
                                           Theme::ButtonKind kind = Theme::ButtonKind::Secondary);
    // How a progress bar looks: its track, its fill (a gradient down to `fillBottom` when given) and corners.
    struct BarLook {
        Theme::Color track;
        Theme::Color fill;
        std::optional<Theme::Color> fillBottom;
        float corner = 0.0f;
        bool outlined = false;  // the card's edge round the track
    };
    // Makes `object` a progress bar the player cannot drag: a track and a fill from the left.
    static platform::Slider& MakeProgressBar(platform::GameObject& object, const BarLook& look);
    // A light card with a soft shadow.
    static platform::Image& AddPanel(platform::GameObject& parent, std::string name, const platform::Vector2& position,
                                     const platform::Vector2& size);

    // A full-screen screen root carrying one screen component.
    template <class Screen>
    static Screen& BuildScreen(platform::GameObject& root) {
        Stretch(root);
        return root.AddComponent<Screen>();
    }

    // The popup window below `root`: a dimmer that answers taps, a card with
    // title, message and face (with an animation driver for PopupExpression::None),
    // and the positive (confirm) and negative (cancel) buttons. `collectAll`
    // adds the collect-all label.
    static Popup::Layout BuildPopupLayout(platform::GameObject& root, bool collectAll = false);
    // A popup template with the popup component `P`.
    template <class P>
    static P& BuildPopup(platform::GameObject& root, bool collectAll = false) {
        Popup::Layout layout = BuildPopupLayout(root, collectAll);
        P& popup = root.AddComponent<P>();
        popup.SetLayout(layout);
        return popup;
    }
};

}  // namespace pimo
