/*
 * Applies one shared look to UI pieces: texts sized by role, buttons coloured by kind, panels, and
 * icons tinted by shape. The styling methods change components that already exist, while the icon
 * and counter builders add child objects, place them from the parent's centre and then style them.
 * Size matters at the time of the call, since a button's corners are worked out from its current
 * height and are not updated here later. Inline sprites take their tints from the same table as
 * standalone icons, so a coin inside a text matches a coin beside it.
 */
#include "shell/Theme.hpp"

#include <algorithm>
#include <utility>

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InlineSprites.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/ItemIcons.hpp"

namespace pimo {

using platform::Button;
using platform::GameObject;
using platform::Image;
using platform::ImageShape;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;

namespace {

// Colours of one button kind: a vertical gradient, its outline and the label.
struct Look {
    Theme::Color top, bottom, edge, text;
    bool shadedText;  // a dark shade under light text
};

Look LookOf(Theme::ButtonKind kind) {
    switch (kind) {
        case Theme::ButtonKind::Primary:
            return {Theme::kPrimaryTop, Theme::kPrimaryBottom, Theme::kPrimaryEdge, Theme::kOnColour, true};
        case Theme::ButtonKind::Accent:
            return {Theme::kAccentTop, Theme::kAccentBottom, Theme::kAccentEdge, Theme::kOnColour, true};
        case Theme::ButtonKind::Danger:
            return {Theme::kDangerTop, Theme::kDangerBottom, Theme::kDangerEdge, Theme::kOnColour, true};
        case Theme::ButtonKind::Secondary:
            break;
    }
    // Secondary breaks out of the switch to here, as would a value outside the enum. Its label is
    // ink on a light card, so it asks for no shade.
    return {Theme::kCardTop, Theme::kCardBottom, Theme::kCardEdge, Theme::kInk, false};
}

// The rect of `object`, `size` at `position` from the parent's centre.
RectTransform& Place(GameObject& object, const Vector2& position, const Vector2& size) {
    RectTransform& rect = RectTransform::Ensure(object);
    // With both anchors on one point the size delta is the whole size, not a difference from the
    // parent's.
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

}  // namespace

float Theme::FontSize(TextRole role) {
    switch (role) {
        case TextRole::Title: return 76.0f;
        case TextRole::Heading: return 58.0f;
        case TextRole::Button: return 46.0f;
        case TextRole::Label: return 40.0f;
        case TextRole::Number: return 60.0f;
        case TextRole::Caption: return 30.0f;
    }
    // Reached only by a value outside the enum, which then gets the Label size.
    return 40.0f;
}

void Theme::StyleText(Text& text, TextRole role, const Color& color) {
    const float size = FontSize(role);
    text.SetFontSize(size);
    text.SetColor(color);
    // The lower bound follows the role's full size, so a caller that lowers the font size
    // afterwards does not move it.
    text.SetBestFit(size * kSmallestShare);
    // Labels let presses through to the control beneath them.
    text.SetRaycastTarget(false);
}

void Theme::Pad(Text& label, float padding) {
    RectTransform& rect = RectTransform::Ensure(label.gameObject());
    // Stretched anchors make the size delta relative to the parent: a padding of 20 in a 300 by
    // 100 parent gives -40 on both axes, so a label of 260 by 60.
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(-2.0f * padding));
    rect.SetAnchoredPosition(Vector2(0.0f));
}

void Theme::StyleButton(Button& button, ButtonKind kind) {
    const Look look = LookOf(kind);
    // A button without a picture still gets its label styled below.
    if (Image* picture = button.image()) {
        const RectTransform* rect = picture->rectTransform();
        const float height = rect ? rect->size().y : 120.0f;
        picture->SetColor(look.top);
        picture->SetGradientBottom(look.bottom);
        // Half the height caps the radius, so a low button ends in half circles: at a height of 40
        // the radius is at most 20. Without a rect the height counts as 120, which picks the small
        // corner.
        picture->SetCornerRadius(std::min(height < 150.0f ? kSmallCorner : kCorner, 0.5f * height));
        picture->SetOutline(kOutline, look.edge);
        picture->SetShadow(kShadow, Vector2(0.0f, -kShadowDrop), kShadowSoftness);
    }
    // Only a child named "Text" is styled; a button with an icon alone passes through unchanged
    // here.
    if (platform::Transform* child = button.transform().Find("Text"))
        if (Text* label = child->gameObject().GetComponent<Text>()) {
            StyleText(*label, TextRole::Button, look.text);
            if (look.shadedText) label->SetShadow(kTextShade, Vector2(0.0f, -3.0f));
        }
}

void Theme::StylePanel(Image& image) {
    image.SetColor(kPanel);
    image.SetGradientBottom(kPanelBottom);
    image.SetCornerRadius(kCorner * 1.4f);
    image.SetOutline(kOutline, kPanelEdge);
    // Panels reuse the button shadow with its own alpha, twice the drop and twice the softness, so
    // they seem to float higher than the buttons.
    image.SetShadow(kShadow.WithAlpha(0.45f), Vector2(0.0f, -2.0f * kShadowDrop), 2.0f * kShadowSoftness);
}

void Theme::StyleDimmer(Image& image) { image.SetColor(kDimmer); }

Theme::Color Theme::IconColor(ImageShape shape) {
    switch (shape) {
        case ImageShape::Coin: return kCoin;
        case ImageShape::GachaCoin: return kGachaCoin;
        case ImageShape::Diamond: return kDiamond;
        case ImageShape::Gear: return kGear;
        case ImageShape::Trophy: return kTrophy;
        case ImageShape::Bag: return kBag;
        case ImageShape::Envelope: return kEnvelope;
        case ImageShape::Star: return kStar;
        case ImageShape::Heart: return kHeart;
        case ImageShape::Shirt: return kShirt;
        case ImageShape::Car: return kCar;
        // Several shapes borrow another's colour; a change to kGear, for instance, also recolours
        // the puzzle piece.
        case ImageShape::PlayTriangle:
        case ImageShape::Hand: return kOnColour;
        case ImageShape::Puzzle: return kGear;
        case ImageShape::Potion: return kHeart;
        case ImageShape::Jar: return kCoin;
        case ImageShape::Spool: return kShirt;
        case ImageShape::Snowflake: return kDiamond;
        case ImageShape::Rectangle:
        case ImageShape::Ellipse: break;
    }
    // Plain rectangles and ellipses have no colour of their own and get ink.
    return kInk;
}

void Theme::RegisterInlineSprites() {
    using platform::InlineSprites;
    // Going through IconColor keeps inline pictures in step with AddIcon.
    const auto picture = [](ImageShape shape) { return InlineSprites::Picture{shape, IconColor(shape)}; };
    InlineSprites::Set(0, picture(ImageShape::Diamond));
    InlineSprites::Set(1, picture(ImageShape::Coin));
    InlineSprites::Set(2, picture(ImageShape::GachaCoin));
    InlineSprites::Set(52, picture(ImageShape::Shirt));
    // Index 66 shows the same picture as index 2, so both need changing together.
    InlineSprites::Set(66, picture(ImageShape::GachaCoin));
    for (std::string_view name : {"coin", "ui_icon_coin"}) InlineSprites::Set(name, picture(ImageShape::Coin));
    for (std::string_view name : {"diamond", "ui_icon_diamond"}) InlineSprites::Set(name, picture(ImageShape::Diamond));
    for (std::string_view name : {"gacha_coin", "ui_icon_coin_gacha"})
        InlineSprites::Set(name, picture(ImageShape::GachaCoin));
    ItemIcons::RegisterInlineSprites();
}

Image& Theme::AddIcon(GameObject& parent, std::string name, ImageShape shape, const Vector2& position, float size) {
    GameObject& object = parent.AddChild(std::move(name));
    Place(object, position, Vector2(size));
    Image& icon = object.AddComponent<Image>();
    icon.SetShape(shape);
    icon.SetColor(IconColor(shape));
    // An icon laid over a button must not catch the button's presses.
    icon.SetRaycastTarget(false);
    return icon;
}

Theme::Counter Theme::AddCounter(GameObject& parent, std::string name, const Vector2& position, const Vector2& size,
                                 ImageShape iconShape, bool withCaption) {
    Counter counter;
    GameObject& root = parent.AddChild(std::move(name));
    Place(root, position, size);
    counter.root = &root;
    Image& badge = root.AddComponent<Image>();
    badge.SetColor(kBadge);
    // Half the height rounds both ends fully.
    badge.SetCornerRadius(0.5f * size.y);
    badge.SetRaycastTarget(false);

    // The icon sits at the left end, a little larger than the badge is high.
    const float iconSize = size.y * 1.05f;
    // The icon is centred on the round left end. For a 300 by 80 badge that is x = -150 + 40 =
    // -110 with a size of 84, so it stands out 2 above and below.
    counter.icon = &AddIcon(root, "Icon", iconShape, Vector2(-0.5f * size.x + 0.5f * size.y, 0.0f), iconSize);
    counter.icon->SetShadow(kShadow, Vector2(0.0f, -4.0f));

    // The labels fill what lies between the icon's square and the right padding. In a badge 300 by
    // 80 with padding p they run from -70 + p/2 to 150 - p.
    const float left = -0.5f * size.x + size.y + 0.5f * kPadding;
    const float right = 0.5f * size.x - kPadding;
    const float centreX = 0.5f * (left + right);
    const float width = right - left;
    auto label = [&](const char* labelName, float y, float height, TextRole role, const Color& color) -> Text& {
        GameObject& object = root.AddChild(labelName);
        Place(object, Vector2(centreX, y), Vector2(width, height));
        Text& text = object.AddComponent<Text>();
        StyleText(text, role, color);
        // Must follow StyleText, which sets the role's size that is capped here. A value box 56
        // high cuts Number from 60 to 44.8.
        text.SetFontSize(std::min(text.fontSize(), height * 0.8f));
        text.SetShadow(kTextShade, Vector2(0.0f, -2.0f));
        return text;
    };
    if (withCaption) {
        // In a badge 100 high the caption box spans 4 to 44 above the centre and the value box -44
        // to 12, both inside the badge's half height of 50.
        counter.caption = &label("Caption", 0.24f * size.y, 0.4f * size.y, TextRole::Caption, kCardBottom);
        counter.value = &label("Value", -0.16f * size.y, 0.56f * size.y, TextRole::Number, kOnColour);
    } else {
        counter.value = &label("Value", 0.0f, 0.8f * size.y, TextRole::Number, kOnColour);
    }
    return counter;
}

}  // namespace pimo
