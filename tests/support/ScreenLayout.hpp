/*
 * Read walks the active objects below the given roots once and keeps the rectangles of the visible
 * texts and pointers to the visible buttons. Faults then compares the stored rectangles with each
 * other and with their panels, while Covered measures the buttons again when it is called. Texts
 * and buttons are borrowed from the scene, so their objects must outlive the layout. The presenter
 * passed to Read supplies the fitted text sizes and the measuring, so the results depend on its
 * state at that moment.
 */
#pragma once
// The shown texts of screens as a drawn frame lays them out: each text's ink
// (its measured lines at the size it was drawn, centred in its box as the
// presenter draws it, cut by the masks above it) and the panel it sits on
// (the nearest picture above it, else the screen). Faults() names texts that
// lie over each other or out of their panel and inline icons without a
// picture; Covered() names the controls of an overlay that lie over a button.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/presenter/Presenter.hpp"
#include "platform/presenter/RichText.hpp"
#include "platform/presenter/TextPainter.hpp"
#include "platform/presenter/UiDrawer.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InlineSprites.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace pimo::test {

struct ScreenLayout {
    // The ink is already cut by the masks, the panel is not. The panel name is used only in the
    // messages of Faults.
    struct Shown {
        const platform::Text* text = nullptr;
        platform::UiRect ink;
        platform::UiRect panel;
        std::string panelName;
    };
    std::vector<Shown> texts;
    std::vector<const platform::Button*> buttons;

    // Inside lets an edge stick out by this much, and Meet ignores an overlap that is no larger
    // than this in either direction.
    static constexpr float kSlack = 1.5f;  // pixels of anti-aliased edge allowed

    // The first object named `name` anywhere below `root`, depth first.
    static platform::Transform* FindDeep(platform::Transform& root, std::string_view name) {
        // A child is tested before its own descendants, and its whole subtree before its next
        // sibling. The root itself is not tested; null means no match.
        for (int i = 0; i < root.childCount(); ++i) {
            platform::Transform* child = root.GetChild(i);
            if (child->gameObject().name() == name) return child;
            if (platform::Transform* found = FindDeep(*child, name)) return found;
        }
        return nullptr;
    }

    static std::string Name(const platform::GameObject& object) {
        std::string path = object.name();
        // Stops before the topmost ancestor, whose name is left out: a Label in a Panel below Root
        // gives "Panel/Label". A root object gives just its own name.
        for (const platform::Transform* up = object.transform().parent(); up && up->parent(); up = up->parent())
            path = up->gameObject().name() + "/" + path;
        return path;
    }

    // Seen at all: active, opaque enough through its groups, inside its masks.
    static float Alpha(const platform::GameObject& object) {
        // Yields only the product of the group alphas, the object's own group included: two nested
        // groups at 0.5 give 0.25. Activity and masks are tested by the callers.
        float alpha = 1.0f;
        for (const platform::Transform* t = &object.transform(); t; t = t->parent())
            if (const auto* group = t->gameObject().GetComponent<platform::CanvasGroup>()) alpha *= group->alpha();
        return alpha;
    }

    // `rect` cut by the masks above `object`.
    static platform::UiRect Clipped(const platform::GameObject& object, platform::UiRect rect) {
        // Starts at the parent, so a mask on the object itself does not cut it.
        for (const platform::Transform* up = object.transform().parent(); up; up = up->parent())
            if (up->gameObject().GetComponent<platform::RectMask2D>())
                rect = rect.Intersect(platform::RectTransform::Ensure(const_cast<platform::GameObject&>(up->gameObject())).worldRect());
        // When no height is left the width becomes 0 too, because Read looks only at the width to
        // decide whether a button is visible.
        return rect.height > 0.0f ? rect : platform::UiRect{rect.x, rect.y, 0.0f, 0.0f};
    }

    static ScreenLayout Read(const std::vector<platform::GameObject*>& roots, platform::Presenter& presenter) {
        ScreenLayout layout;
        const platform::UiRect screen{0.0f, 0.0f, static_cast<float>(platform::Screen::width()),
                                      static_cast<float>(platform::Screen::height())};
        for (platform::GameObject* root : roots) {
            // Null entries and inactive roots are allowed in the list and add nothing.
            if (!root || !root->activeInHierarchy()) continue;
            for (const platform::Button* button : root->GetComponentsInChildren<platform::Button>()) {
                if (!button->isActiveAndEnabled() || Alpha(button->gameObject()) <= 0.05f) continue;
                // The area test below drops a button larger than half the screen: on 1000 by 2000
                // pixels, one of more than 1,000,000 square pixels.
                const platform::UiRect rect = button->gameObject().GetComponent<platform::RectTransform>()->worldRect();
                // A dimmer over the whole screen is no button a player aims at.
                if (rect.width * rect.height > 0.5f * screen.width * screen.height) continue;
                if (Clipped(button->gameObject(), rect).width > 0.0f) layout.buttons.push_back(button);
            }
            for (const platform::Text* text : root->GetComponentsInChildren<platform::Text>()) {
                if (!text->isActiveAndEnabled() || text->text().empty()) continue;
                // The text's own colour counts as well: a colour alpha of 0.5 under a group at
                // 0.08 gives 0.04, which is skipped.
                if (text->color().a * Alpha(text->gameObject()) <= 0.05f) continue;
                const platform::RectTransform* rect = text->rectTransform();
                const platform::UiRect box = rect->worldRect();
                // Screen pixels per layout unit: a rect 50 units high that covers 100 pixels gives
                // 2, so a font size of 20 is measured at 40. A rect without height takes 1 to
                // avoid dividing by zero.
                const float unit = rect->rect().height > 0.0f ? box.height / rect->rect().height : 1.0f;
                platform::TextStyle style;
                // The size the drawer fitted wins; the scaled font size serves only when there is
                // none.
                style.pixelSize = presenter.ui().FittedPixelSize(*text).value_or(text->fontSize() * unit);
                style.horizontal = platform::TextAlignment::Center;
                style.vertical = platform::TextVerticalAlignment::Middle;
                style.richText = text->richText();
                style.scale = unit;
                const auto [w, h] = presenter.text().Measure(text->text(), box.width, style);
                // The ink may be larger than its box, which is how overflow shows up. In a box
                // from 0,0 of 100 by 40, a measured 60 by 50 starts at x 20 and y -5, so it sticks
                // out by 5 above and below.
                platform::UiRect ink{box.center().x - w * 0.5f, box.center().y - h * 0.5f, w, h};
                Shown shown{text, ink, screen, "the screen"};
                bool panelFound = false;
                bool hidden = false;
                // One climb finds both the panel and the masks. It goes on past the panel, since a
                // mask further up can still cut the ink.
                for (const platform::Transform* up = text->transform().parent(); up; up = up->parent()) {
                    const platform::GameObject& object = up->gameObject();
                    const auto* image = object.GetComponent<platform::Image>();
                    // The first enabled picture wins. Disabled ones are passed over, and one on
                    // the text's own object is not considered because the climb starts at the
                    // parent.
                    if (!panelFound && image && image->isActiveAndEnabled()) {
                        shown.panel = platform::RectTransform::Ensure(const_cast<platform::GameObject&>(object)).worldRect();
                        shown.panelName = Name(object);
                        panelFound = true;
                    }
                    if (object.GetComponent<platform::RectMask2D>()) {
                        shown.ink = shown.ink.Intersect(
                            platform::RectTransform::Ensure(const_cast<platform::GameObject&>(object)).worldRect());
                        // A text cut away completely, such as a list row scrolled out of view,
                        // must not be reported as a fault.
                        if (shown.ink.width <= 0.0f || shown.ink.height <= 0.0f) hidden = true;
                    }
                }
                if (!hidden) layout.texts.push_back(shown);
            }
        }
        return layout;
    }

    // With a panel ending at x 100, ink up to 101.5 still counts as inside.
    static bool Inside(const platform::UiRect& inner, const platform::UiRect& outer) {
        return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
               inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
    }
    // Both directions must exceed the slack: an overlap of 40 by 1 pixels is no meeting, one of 2
    // by 2 is.
    static bool Meet(const platform::UiRect& a, const platform::UiRect& b) {
        const platform::UiRect common = a.Intersect(b);
        return common.width > kSlack && common.height > kSlack;
    }
    // True only for a real ancestor; an object is not above itself, nor above its siblings.
    static bool Above(const platform::GameObject& a, const platform::GameObject& b) {
        for (const platform::Transform* t = b.transform().parent(); t; t = t->parent())
            if (&t->gameObject() == &a) return true;
        return false;
    }
    static std::string Quote(const Shown& s) { return "\"" + std::string(s.text->text()) + "\" (" + Name(s.text->gameObject()) + ")"; }

    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Shown& a = texts[i];
            if (!Inside(a.ink, a.panel)) faults.push_back(Quote(a) + " runs out of " + a.panelName);
            // Starting after i tests each pair once and never a text against itself.
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Shown& b = texts[j];
                // A text nested in another, in either order, may overlap it, as with a shadow or a
                // label made of two layers.
                if (Above(a.text->gameObject(), b.text->gameObject()) || Above(b.text->gameObject(), a.text->gameObject()))
                    continue;
                if (Meet(a.ink, b.ink)) faults.push_back(Quote(a) + " lies over " + Quote(b));
            }
            // Inline icons are looked for only in rich texts; this comes after the pair tests so
            // that plain texts still get those.
            if (!a.text->richText()) continue;
            for (const platform::RichSpan& span : platform::RichText::Parse(a.text->text())) {
                if (!span.sprite) continue;
                // A span refers to its icon by name, or by index when the name is empty.
                const bool drawn = span.spriteName.empty() ? platform::InlineSprites::Find(span.spriteIndex) != nullptr
                                                           : platform::InlineSprites::Find(span.spriteName) != nullptr;
                if (!drawn) faults.push_back(Quote(a) + " has an icon without a picture");
            }
        }
        return faults;
    }

    // The shown controls of `overlay` that lie over one of these buttons.
    std::vector<std::string> Covered(const platform::GameObject& overlay) const {
        std::vector<std::string> faults;
        // An inactive overlay covers nothing, so the result is empty.
        if (!overlay.activeInHierarchy()) return faults;
        // Its pictures and controls directly below its root (the badge, the toggle).
        for (int i = 0; i < overlay.transform().childCount(); ++i) {
            const platform::GameObject& control = overlay.transform().GetChild(i)->gameObject();
            // A control without an enabled picture of its own is skipped, even if its children
            // show something.
            const auto* image = control.GetComponent<platform::Image>();
            if (!control.activeInHierarchy() || !image || !image->isActiveAndEnabled()) continue;
            const platform::UiRect over = control.GetComponent<platform::RectTransform>()->worldRect();
            // Buttons are cut by their masks first, so the part of a button scrolled out of view
            // cannot be covered. One control over two buttons gives two entries.
            for (const platform::Button* button : buttons)
                if (Meet(over, Clipped(button->gameObject(), button->gameObject().GetComponent<platform::RectTransform>()->worldRect())))
                    faults.push_back(Name(control) + " covers " + Name(button->gameObject()));
        }
        return faults;
    }
};

}  // namespace pimo::test
