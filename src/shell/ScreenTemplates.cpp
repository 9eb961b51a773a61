/*
 * Puts together the interface pieces that the screen templates share, from bare rectangles up to
 * the whole popup window. Stretch and Place settle an object's rectangle, the Add functions create
 * a child, place it and hand it to Theme for its look, and the larger pieces are made of the
 * smaller ones: an icon button starts as a button, which carries a label. Nothing is remembered
 * between calls; results go back as references, through the `label` argument or in a
 * Popup::Layout.
 */
#include "shell/ScreenTemplates.hpp"

#include <algorithm>
#include <utility>

#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/math/Color.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace pimo {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;

RectTransform& ScreenTemplates::Stretch(GameObject& object) {
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    // The size delta counts on top of the span between the anchors, so zero means exactly the
    // parent's size.
    rect.SetSizeDelta(Vector2(0.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
    return rect;
}

// The slider sits on the track's object and drives the fill's rectangle. With interaction off and
// both pictures ignoring raycasts, the bar moves when code sets its value and lets touches
// through.
platform::Slider& ScreenTemplates::MakeProgressBar(GameObject& object, const BarLook& look) {
    auto& track = object.AddComponent<platform::Image>();
    track.SetColor(look.track);
    track.SetCornerRadius(look.corner);
    track.SetRaycastTarget(false);
    if (look.outlined) track.SetOutline(Theme::kOutline, Theme::kCardEdge);
    auto& slider = object.AddComponent<platform::Slider>();
    slider.SetInteractable(false);
    GameObject& fill = object.AddChild("Fill");
    RectTransform& fillRect = Stretch(fill);
    auto& fillImage = fill.AddComponent<platform::Image>();
    fillImage.SetColor(look.fill);
    if (look.fillBottom) fillImage.SetGradientBottom(*look.fillBottom);
    fillImage.SetCornerRadius(look.corner);
    fillImage.SetRaycastTarget(false);
    slider.SetFillRect(&fillRect);
    slider.SetValueWithoutNotify(0.0f);
    return slider;
}

RectTransform& ScreenTemplates::Place(GameObject& object, const Vector2& position, const Vector2& size) {
    RectTransform& rect = RectTransform::Ensure(object);
    // Both anchors meet in the parent's centre, so the size delta is the size itself and positive
    // y goes up: (200, -255) lies 200 right of the centre and 255 below it.
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Text& ScreenTemplates::AddLabel(GameObject& parent, std::string name, const Vector2& position, const Vector2& size,
                                float fontSize) {
    GameObject& object = parent.AddChild(std::move(name));
    Place(object, position, size);
    Text& text = object.AddComponent<Text>();
    // Labels never take touches: a tap on a button's label is the button's.
    Theme::StyleText(text, Theme::TextRole::Label, Theme::kInk);
    // Set after StyleText, so the caller's size stands whatever the role brought; the smallest
    // size for shrinking is a share of that same number.
    text.SetFontSize(fontSize);
    text.SetBestFit(fontSize * Theme::kSmallestShare);
    return text;
}

Text& ScreenTemplates::AddLabel(GameObject& parent, std::string name, const Vector2& position, const Vector2& size,
                                Theme::TextRole role, const Theme::Color& color) {
    // The size overload styles the text as a plain label first; the second StyleText then puts the
    // wanted role and colour over it.
    Text& text = AddLabel(parent, std::move(name), position, size, Theme::FontSize(role));
    Theme::StyleText(text, role, color);
    return text;
}

Button& ScreenTemplates::AddButton(GameObject& parent, std::string name, const Vector2& position, const Vector2& size,
                                   Text*& label, Theme::ButtonKind kind) {
    GameObject& object = parent.AddChild(std::move(name));
    Place(object, position, size);
    Image& picture = object.AddComponent<Image>();
    Button& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&picture);
    // The label gets the button's full size and Pad then takes the margin off it. StyleButton
    // receives nothing but the button, so the picture and the label are in place before it runs.
    label = &AddLabel(object, "Text", Vector2(0.0f), size, Theme::FontSize(Theme::TextRole::Button));
    Theme::Pad(*label);
    Theme::StyleButton(button, kind);
    return button;
}

Button& ScreenTemplates::AddIconButton(GameObject& parent, std::string name, const Vector2& position,
                                       const Vector2& size, platform::ImageShape icon, Text*& label,
                                       Theme::ButtonKind kind) {
    Button& button = AddButton(parent, std::move(name), position, size, label, kind);
    // The icon fills the upper part, the caption the strip below it.
    const float captionHeight = std::min(0.34f * size.y, 64.0f);
    // The smaller of the free width and the height above the caption keeps the icon square and
    // inside the button. At 200 by 200 the caption takes min(68, 64) = 64, so the height decides:
    // 136 less two paddings.
    const float iconSize = std::min(size.x - 2.0f * Theme::kPadding, size.y - captionHeight - 2.0f * Theme::kPadding);
    // Half the caption's height upwards is the middle of the space above the caption; the 4 taken
    // off lowers the icon a little. A caption of 64 puts the icon's centre at 28.
    Theme::AddIcon(button.gameObject(), "Icon", icon, Vector2(0.0f, 0.5f * captionHeight - 4.0f), iconSize)
        .SetShadow(Theme::kShadow, Vector2(0.0f, -4.0f));
    RectTransform& rect = RectTransform::Ensure(label->gameObject());
    // Moves the label from the button's middle to a strip along its bottom edge. The anchors span
    // the width but no height, so the strip is exactly captionHeight high and grows upwards from
    // its pivot.
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f, 0.0f));
    rect.SetPivot(Vector2(0.5f, 0.0f));
    rect.SetSizeDelta(Vector2(-Theme::kPadding, captionHeight));
    rect.SetAnchoredPosition(Vector2(0.0f, 0.5f * Theme::kPadding));
    label->SetFontSize(std::min(label->fontSize(), captionHeight * 0.62f));
    // AddLabel worked out the smallest size from the old font size, so it is derived again from
    // the reduced one.
    label->SetBestFit(label->fontSize() * Theme::kSmallestShare);
    return button;
}

Image& ScreenTemplates::AddPanel(GameObject& parent, std::string name, const Vector2& position, const Vector2& size) {
    GameObject& object = parent.AddChild(std::move(name));
    Place(object, position, size);
    Image& card = object.AddComponent<Image>();
    Theme::StylePanel(card);
    return card;
}

Popup::Layout ScreenTemplates::BuildPopupLayout(GameObject& root, bool collectAll) {
    Stretch(root);
    Popup::Layout layout;

    // The dimmed background covers the screen and answers taps beside the window.
    GameObject& dimmer = root.AddChild("Dimmer");
    Stretch(dimmer);
    Image& shade = dimmer.AddComponent<Image>();
    Theme::StyleDimmer(shade);
    layout.dimmerButton = &dimmer.AddComponent<Button>();
    layout.dimmerButton->SetTargetGraphic(&shade);

    GameObject& window = root.AddChild("Window");
    // The positions below count from this window's centre, so its edges lie at 440 left and right
    // and at 380 above and below.
    Place(window, Vector2(0.0f), Vector2(880.0f, 760.0f));
    Theme::StylePanel(window.AddComponent<Image>());

    // The face sits on the window's top edge: a round picture with eyes.
    GameObject& face = window.AddChild("Expression");
    // 380 is half the window's 760, so 120 of the face's 240 stand out above the window. Its lower
    // end is at 260, clear of the title, which reaches from 120 to 220.
    Place(face, Vector2(0.0f, 380.0f), Vector2(240.0f, 240.0f));
    layout.messageImage = &face.AddComponent<Image>();
    layout.messageImage->SetShape(platform::ImageShape::Ellipse);
    layout.messageImage->SetColor(Theme::kPrimaryTop);
    layout.messageImage->SetOutline(Theme::kOutline * 1.6f, Color::White);
    layout.messageImage->SetShadow(Theme::kShadow, Vector2(0.0f, -Theme::kShadowDrop), Theme::kShadowSoftness);
    layout.messageImage->SetRaycastTarget(false);
    for (const float side : {-1.0f, 1.0f}) {
        Image& eye = Theme::AddIcon(face, "Eye", platform::ImageShape::Ellipse, Vector2(38.0f * side, 18.0f), 34.0f);
        eye.SetColor(Theme::kInk);
    }
    layout.animator = &face.AddComponent<platform::Animator>(platform::RuntimeAnimatorController::Load("Animation/Controllers/PopupFace"));

    layout.titleText = &AddLabel(window, "Title", Vector2(0.0f, 170.0f), Vector2(780.0f, 100.0f),
                                 Theme::FontSize(Theme::TextRole::Heading));
    layout.messageText = &AddLabel(window, "Message", Vector2(0.0f, 10.0f), Vector2(780.0f, 220.0f),
                                   Theme::FontSize(Theme::TextRole::Label));
    layout.messageText->SetColor(Theme::kInkSoft);
    if (collectAll)
        layout.collectAllNumberText =
            &AddLabel(window, "CollectAllNumber", Vector2(0.0f, -110.0f), Vector2(760.0f, 60.0f), 40.0f);

    // At 340 wide and 200 off the centre, the two buttons leave 60 between them and 70 to the
    // window's sides. Moving or widening one calls for the same change to the other.
    Button& positive = AddButton(window, "PositiveButton", Vector2(200.0f, -255.0f), Vector2(340.0f, 130.0f),
                                 layout.positiveButtonText, Theme::ButtonKind::Accent);
    layout.positiveButton = &positive;
    layout.positiveButtonObject = &positive.gameObject();
    Button& negative = AddButton(window, "NegativeButton", Vector2(-200.0f, -255.0f), Vector2(340.0f, 130.0f),
                                 layout.negativeButtonText, Theme::ButtonKind::Danger);
    layout.negativeButton = &negative;
    layout.negativeButtonObject = &negative.gameObject();
    return layout;
}

}  // namespace pimo
