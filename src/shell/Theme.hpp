#pragma once
// The look of the interface in one place: a small palette, the measures of
// the 1080 x 1920 layout, text sizes by role, and the styles every screen
// template uses (buttons, cards, popups, icons and counters that always
// show an icon or a caption beside their number).
//
//   Button& play = ScreenTemplates::AddButton(root, "StartButton", {0, -620}, {560, 190}, label);
//   Theme::StyleButton(play, Theme::ButtonKind::Primary);
//   Theme::Counter coins = Theme::AddCounter(bar, "Coin", {-300, 0}, {300, 96}, platform::ImageShape::Coin);
#include <string>

#include "platform/math/Color.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/ui/Image.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class Theme {
public:
    using Color = platform::Color;

    // --- palette ---
    static constexpr Color kInk = Color::FromBytes(38, 52, 89);        // text on light surfaces
    static constexpr Color kInkSoft = Color::FromBytes(98, 112, 150);  // captions
    static constexpr Color kOnColour = Color::White;                   // text on coloured buttons
    static constexpr Color kTextShade = Color::FromBytes(20, 30, 60, 110);
    static constexpr Color kPrimaryTop = Color::FromBytes(255, 202, 58);  // the play button: sunny orange
    static constexpr Color kPrimaryBottom = Color::FromBytes(255, 150, 28);
    static constexpr Color kPrimaryEdge = Color::FromBytes(214, 110, 12);
    static constexpr Color kCardTop = Color::FromBytes(255, 255, 255);  // menu buttons and cards
    static constexpr Color kCardBottom = Color::FromBytes(226, 238, 255);
    static constexpr Color kCardEdge = Color::FromBytes(150, 180, 225);
    static constexpr Color kAccentTop = Color::FromBytes(76, 214, 170);  // yes / confirm: mint
    static constexpr Color kAccentBottom = Color::FromBytes(30, 170, 140);
    static constexpr Color kAccentEdge = Color::FromBytes(18, 128, 104);
    static constexpr Color kDangerTop = Color::FromBytes(255, 128, 120);  // no / cancel: coral
    static constexpr Color kDangerBottom = Color::FromBytes(236, 84, 92);
    static constexpr Color kDangerEdge = Color::FromBytes(184, 52, 64);
    static constexpr Color kPanel = Color::FromBytes(255, 251, 242);  // popup windows and panels
    static constexpr Color kPanelBottom = Color::FromBytes(246, 238, 222);
    static constexpr Color kPanelEdge = Color::FromBytes(232, 214, 182);
    static constexpr Color kBadge = Color::FromBytes(38, 52, 89, 150);  // counters over the 3D view
    static constexpr Color kDimmer = Color::FromBytes(16, 24, 48, 160);
    static constexpr Color kShadow = Color::FromBytes(16, 24, 48, 80);
    static constexpr Color kNightTop = Color::FromBytes(24, 34, 86);  // the prologue's sky
    static constexpr Color kNightBottom = Color::FromBytes(88, 64, 150);
    static constexpr Color kSplashTop = Color::FromBytes(255, 206, 64);
    static constexpr Color kSplashBottom = Color::FromBytes(255, 140, 40);
    // Icons.
    static constexpr Color kCoin = Color::FromBytes(255, 196, 40);
    static constexpr Color kDiamond = Color::FromBytes(86, 206, 255);
    static constexpr Color kGachaCoin = Color::FromBytes(178, 112, 255);
    static constexpr Color kTrophy = Color::FromBytes(255, 190, 48);
    static constexpr Color kGear = Color::FromBytes(118, 134, 168);
    static constexpr Color kBag = Color::FromBytes(232, 148, 72);
    static constexpr Color kEnvelope = Color::FromBytes(255, 255, 255);
    static constexpr Color kStar = Color::FromBytes(255, 210, 60);
    static constexpr Color kHeart = Color::FromBytes(255, 96, 128);
    static constexpr Color kShirt = Color::FromBytes(86, 150, 255);
    static constexpr Color kCar = Color::FromBytes(255, 86, 70);

    // --- measures, layout units ---
    static constexpr float kCorner = 36.0f;       // buttons and cards
    static constexpr float kSmallCorner = 22.0f;  // small buttons, counters
    static constexpr float kPadding = 24.0f;      // between a label and its button's edge
    static constexpr float kOutline = 5.0f;
    static constexpr float kShadowDrop = 10.0f;  // the shadow's offset, downward
    static constexpr float kShadowSoftness = 22.0f;
    // Smallest a best-fit label gets, as a share of its size.
    static constexpr float kSmallestShare = 0.45f;

    enum class TextRole { Title, Heading, Button, Label, Number, Caption };
    static float FontSize(TextRole role);

    enum class ButtonKind {
        Primary,    // the one main action (play)
        Secondary,  // light cards (menu buttons)
        Accent,     // confirm
        Danger,     // cancel, close
    };

    // --- styles ---
    // Size and colour of a role; best fit keeps it inside its rect.
    static void StyleText(platform::Text& text, TextRole role, const Color& color = kInk);
    // The button's picture as a rounded, outlined, shaded card of its kind
    // and its label (the child "Text") padded inside it, in the kind's text colour.
    static void StyleButton(platform::Button& button, ButtonKind kind = ButtonKind::Secondary);
    // A light card with a soft shadow (panels, popup windows).
    static void StylePanel(platform::Image& image);
    // A darkened full-screen backdrop behind popups.
    static void StyleDimmer(platform::Image& image);
    // The colour an icon is drawn in.
    static Color IconColor(platform::ImageShape shape);
    // Fills the rich texts' inline sprite sheet: the currency icons behind "<sprite=0>" (diamond),
    // "<sprite=1>" (coin), "<sprite=2>" and "<sprite=66>" (gacha coin), "<sprite=52>" (costume)
    // and the same by name ("coin", "diamond", "gacha_coin" and the icon sheet's names).
    static void RegisterInlineSprites();
    // Makes `label` keep `padding` from every edge of its parent's rect.
    static void Pad(platform::Text& label, float padding = kPadding);

    // --- builders ---
    // An icon of `size` x `size` at `position` from the parent's centre.
    static platform::Image& AddIcon(platform::GameObject& parent, std::string name, platform::ImageShape shape,
                                    const platform::Vector2& position, float size);

    // A number with its icon at the left on a dark rounded badge, and a
    // caption above the number when `withCaption` (the screen sets its text).
    struct Counter {
        platform::GameObject* root = nullptr;
        platform::Image* icon = nullptr;
        platform::Text* caption = nullptr;  // nullptr without a caption
        platform::Text* value = nullptr;
    };
    static Counter AddCounter(platform::GameObject& parent, std::string name, const platform::Vector2& position,
                              const platform::Vector2& size, platform::ImageShape icon, bool withCaption = false);
};

}  // namespace pimo
