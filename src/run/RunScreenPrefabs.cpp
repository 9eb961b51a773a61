/*
 * Builds the run's screens in code: a builder takes a root object, hangs widgets on it and adds
 * the component that runs the screen. On the way it collects pointers to the widgets in that
 * component's Layout, or writes them straight into its public fields, which is how the logic
 * reaches them. Children are added back to front, so the order of calls decides what covers what.
 * Labels with fixed wording get a language key or a text here, and the others go to the component
 * blank. Register ties the builders to their screen paths.
 */
#include "run/RunScreenPrefabs.hpp"

#include <memory>
#include <string>
#include <string_view>

#include "core/Paths.hpp"
#include "core/LangID.hpp"
#include "hero/HeroFigure.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/math/AnimationCurve.hpp"
#include "platform/math/Color.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SkinnedMeshRenderer.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "run/CountDownUI.hpp"
#include "run/GameOverUI.hpp"
#include "run/GameOverUI3D.hpp"
#include "run/GameplayUI.hpp"
#include "run/PauseUI.hpp"
#include "run/PowerUpOfferUI.hpp"
#include "run/PlayScreenBossUI.hpp"
#include "run/ReviveUI.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Text;
using platform::Vector2;
using platform::Vector3;

namespace {

using platform::ImageShape;
using Kind = Theme::ButtonKind;
using Role = Theme::TextRole;

constexpr Color kGreen = Theme::kAccentTop;  // the power bar's fill

// Joins the common UI folder prefix to a screen's own path. Both parts are turned into std::string
// because a string and a string_view cannot be added directly.
std::string UIPath(std::string_view path) { return std::string(Paths::UIPrefab) + std::string(path); }

// Returns the Image rather than the object, so a caller can go on to change the graphic, as the
// power bar does, or take gameObject() from it as the parent of a window's content.
Image& Panel(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    GameObject& object = parent.AddChild(name);
    ScreenTemplates::Place(object, position, size);
    Image& image = object.AddComponent<Image>();
    Theme::StylePanel(image);
    return image;
}

// A plain picture: a bar, a fill, a glow.
Image& Plain(GameObject& parent, const char* name, Vector2 position, Vector2 size, Color color) {
    GameObject& object = parent.AddChild(name);
    ScreenTemplates::Place(object, position, size);
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    // Pictures are not tap targets by default, so a glow or an icon backing does not catch a touch
    // meant for a control. The one that must react, the toggle box in BuildPause, switches this on
    // again.
    image.SetRaycastTarget(false);
    return image;
}

// The darkened backdrop of a screen; it also swallows taps on what lies below.
Image& Shade(GameObject& root) {
    // The three screens that use it call it straight after stretching the root, before the window
    // exists. That keeps the shade the first child, beneath everything added later; called last,
    // it would cover the window.
    GameObject& object = root.AddChild("Shade");
    ScreenTemplates::Stretch(object);
    Image& image = object.AddComponent<Image>();
    Theme::StyleDimmer(image);
    return image;
}

// A label that shows the language table's text for `key`.
void Caption(Text* label, std::string_view key) {
    // A null label is skipped. The text itself is not set here: the label's own LangText component
    // holds the key, so a caption needs no field in a screen's Layout.
    if (label) label->gameObject().AddComponent<LangText>(key);
}

Text& Label(GameObject& parent, const char* name, Vector2 position, Vector2 size, Role role,
            Color color = Theme::kInk) {
    return ScreenTemplates::AddLabel(parent, name, position, size, role, color);
}

// `label` is an output: after the call it points to the new button's text. Callers pass the same
// variable for several buttons, so they must store or caption it before the next call replaces it.
// Where the Layout has a field for the text, that field can be passed directly.
Button& StyledButton(GameObject& parent, const char* name, Vector2 position, Vector2 size, Text*& label,
                     Kind kind = Kind::Secondary) {
    return ScreenTemplates::AddButton(parent, name, position, size, label, kind);
}

// A slider made of three parts: the track on the object itself, a fill stretched over it and a
// round knob. The knob is 76 high on a track of 56, so it stands out by 10 above and below when
// centred.
platform::Slider& VolumeSlider(GameObject& parent, const char* name, Vector2 position) {
    GameObject& object = parent.AddChild(name);
    ScreenTemplates::Place(object, position, Vector2(600.0f, 56.0f));
    Image& track = object.AddComponent<Image>();
    track.SetColor(Theme::kCardBottom);
    auto& slider = object.AddComponent<platform::Slider>();
    slider.SetTargetGraphic(&track);
    GameObject& fill = object.AddChild("Fill");
    platform::RectTransform& fillRect = ScreenTemplates::Stretch(fill);
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.SetColor(Theme::kPrimaryTop);
    // Fill and knob lie over the track but leave the pointer to it, so the track, which is the
    // slider's target graphic, is the part that receives the touch.
    fillImage.SetRaycastTarget(false);
    GameObject& handle = object.AddChild("Handle");
    platform::RectTransform& handleRect = ScreenTemplates::Place(handle, Vector2(0.0f), Vector2(76.0f, 76.0f));
    Image& knob = handle.AddComponent<Image>();
    knob.SetShape(ImageShape::Ellipse);
    knob.SetColor(Theme::kPrimaryBottom);
    knob.SetRaycastTarget(false);
    // The slider gets the rects, not the images, because it shows its value by moving and sizing
    // them.
    slider.SetFillRect(&fillRect);
    slider.SetHandleRect(&handleRect);
    return slider;
}

// --- the HUD ---

void BuildHud(GameObject& root) {
    ScreenTemplates::Stretch(root);
    root.AddComponent<platform::CanvasGroup>();
    GameplayUI::Layout l;
    // A straight line from (0, 0) to (1, 1): an input of 0.25 gives 0.25, so the fade has no
    // easing until another curve is put here.
    l.fadeInCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    l.fadeInDuration = 0.5f;

    Theme::Counter score = Theme::AddCounter(root, "Score", Vector2(0.0f, 840.0f), Vector2(420.0f, 120.0f),
                                             ImageShape::Star, true);
    l.scoreText = score.value;
    // The theme's counter names its own objects. The value label is renamed after the layout field
    // it fills, like the other widgets here, which makes it easy to find in the object tree.
    l.scoreText->gameObject().SetName("scoreText");
    l.scoreText->SetText("0");
    Caption(score.caption, "LABEL_RUN_SCORE");
    Theme::Counter coins = Theme::AddCounter(root, "Coins", Vector2(350.0f, 840.0f), Vector2(300.0f, 100.0f),
                                             ImageShape::Coin);
    l.coinText = coins.value;
    l.coinText->gameObject().SetName("coinText");
    l.coinText->SetText("0");

    // Builds one of two looks for the same multiplier and stores its number label in the matching
    // layout field. Both holders get the same position and size, so changing the look means
    // showing one and hiding the other, with no shift on screen. They must not both be active,
    // which is why the glowing one is switched off below.
    auto multiplier = [&](const char* holderName, const char* textName, bool glowing) -> GameObject& {
        GameObject& holder = root.AddChild(holderName);
        ScreenTemplates::Place(holder, Vector2(-380.0f, 840.0f), Vector2(220.0f, 130.0f));
        Image& back = holder.AddComponent<Image>();
        if (glowing) {
            back.SetColor(Theme::kPrimaryTop);
            back.SetCornerRadius(Theme::kCorner);
        } else {
            Theme::StylePanel(back);
        }
        const Color ink = glowing ? Theme::kOnColour : Theme::kInk;
        Text& value = Label(holder, textName, Vector2(25.0f, 0.0f), Vector2(150.0f, 110.0f), Role::Title, ink);
        (glowing ? l.multiplierTextGlow : l.multiplierTextNormal) = &value;
        Label(holder, "X", Vector2(-75.0f, -12.0f), Vector2(50.0f, 60.0f), Role::Heading, ink).SetText("x");
        return holder;
    };
    l.multiplierNormalHolder = &multiplier("multiplierNormalHolder", "multiplierTextNormal", false);
    GameObject& glow = multiplier("multiplierGlowHolder", "multiplierTextGlow", true);
    l.multiplierGlowHolder = &glow;
    l.scoreMultiplierAnimator = &glow.AddComponent<platform::Animator>(platform::RuntimeAnimatorController::Load("Animation/Controllers/ScoreMultiplier"));
    glow.SetActive(false);

    Text* pauseLabel = nullptr;
    l.pauseButton = &StyledButton(root, "pauseButton", Vector2(450.0f, 700.0f), Vector2(130.0f, 130.0f), pauseLabel);
    pauseLabel->SetText("II");

    // Added before the bar so that it lies behind it. Measured about their centres, the bar
    // reaches from -260 to 320 and its bubble starts at -325, while the glow spans -330 to 330 and
    // so frames the two together. Moving the bar or the bubble means checking this width again.
    GameObject& glowObject = Plain(root, "glowObject", Vector2(0.0f, 680.0f), Vector2(660.0f, 110.0f),
                                   Theme::kPrimaryTop.WithAlpha(0.35f)).gameObject();
    l.glowObject = &glowObject;
    Image& frame = Panel(root, "PowerBar", Vector2(30.0f, 680.0f), Vector2(580.0f, 60.0f));
    // Panel, unlike Plain, leaves the raycast setting alone. The bar is display only, so it is
    // switched off by hand.
    frame.SetRaycastTarget(false);
    l.powerFill = &Plain(frame.gameObject(), "powerFill", Vector2(20.0f, 0.0f), Vector2(520.0f, 34.0f), kGreen);
    // A filled image shows a part of itself according to its fill amount, so the bar can run down
    // without its rect being resized.
    l.powerFill->SetType(Image::Type::Filled);
    l.powerBubble = &Plain(frame.gameObject(), "powerBubble", Vector2(-300.0f, 0.0f), Vector2(110.0f, 110.0f),
                           Theme::kCardTop);
    l.powerBubble->SetShape(ImageShape::Ellipse);
    l.powerIcon = &Theme::AddIcon(l.powerBubble->gameObject(), "powerIcon", ImageShape::Star, Vector2(0.0f), 76.0f);
    glowObject.SetActive(false);
    // The bar and its glow are siblings, so hiding one does not hide the other and both start off.
    // The layout gets no pointer to the bar itself, but it can be reached as the parent of
    // powerFill or powerBubble.
    frame.gameObject().SetActive(false);

    GameObject& alert = root.AddChild("bossAlertAnimator");
    ScreenTemplates::Place(alert, Vector2(0.0f, 400.0f), Vector2(800.0f, 160.0f));
    l.bossAlertAnimator = &alert.AddComponent<platform::Animator>(platform::RuntimeAnimatorController::Load("Animation/Controllers/BossAlert"));
    // The banner its animation slides in and out, with the warning on it.
    Image& banner = Plain(alert, "bossAlertBanner", Vector2(0.0f), Vector2(800.0f, 160.0f), Theme::kPrimaryTop);
    banner.SetCornerRadius(Theme::kCorner);
    banner.SetOutline(Theme::kOutline * 1.6f, Color::White);
    Caption(&Label(banner.gameObject(), "bossAlertText", Vector2(0.0f), Vector2(760.0f, 140.0f), Role::Title,
                   Theme::kOnColour),
            LangID::LABEL_BOSS_ALERT);
    // Just the banner is hidden. The parent with the Animator stays active, since an animator on
    // an inactive object would not run and could not bring the banner in.
    banner.gameObject().SetActive(false);

    // Three buttons in a column, 180 apart and 160 high, which leaves gaps of 20. The panel is
    // their common parent, so one SetActive call shows or hides them all.
    GameObject& pow = root.AddChild("powPanel");
    ScreenTemplates::Place(pow, Vector2(380.0f, -500.0f), Vector2(220.0f, 560.0f));
    l.powPanel = &pow;
    Text* label = nullptr;
    l.powPimoButton = &StyledButton(pow, "UsePowPimo", Vector2(0.0f, 180.0f), Vector2(180.0f, 160.0f), label);
    l.powPimoText = label;
    l.powLuButton = &StyledButton(pow, "UsePowLu", Vector2(0.0f, 0.0f), Vector2(180.0f, 160.0f), label);
    l.powLuText = label;
    l.powMagnetButton = &StyledButton(pow, "UsePowMagnet", Vector2(0.0f, -180.0f), Vector2(180.0f, 160.0f), label);
    l.powMagnetText = label;
    pow.SetActive(false);

    // The layout is handed over once its last field is set; a widget added to it after this line
    // might not reach the component.
    root.AddComponent<GameplayUI>().SetLayout(l);
    // Comes last, so what the offer adds to the root lies above the HUD's own widgets.
    PowerUpOfferUI::BuildTemplate(root);
}

// --- pause and count-down ---

void BuildPause(GameObject& root) {
    ScreenTemplates::Stretch(root);
    Shade(root);
    PauseUI::Layout l;
    GameObject& window = Panel(root, "Window", Vector2(0.0f), Vector2(860.0f, 1040.0f)).gameObject();
    // The title and the two volume captions get neither a text nor a language key in the template;
    // they go into the layout for the component to fill. Each volume caption sits 70 above its
    // slider: 260 over 190, and 90 over 20.
    l.titleText = &Label(window, "titleText", Vector2(0.0f, 410.0f), Vector2(760.0f, 120.0f), Role::Title);
    l.bgmText = &Label(window, "bgmText", Vector2(0.0f, 260.0f), Vector2(600.0f, 60.0f), Role::Label, Theme::kInkSoft);
    l.bgmSlider = &VolumeSlider(window, "bgmSlider", Vector2(0.0f, 190.0f));
    l.sfxText = &Label(window, "sfxText", Vector2(0.0f, 90.0f), Vector2(600.0f, 60.0f), Role::Label, Theme::kInkSoft);
    l.sfxSlider = &VolumeSlider(window, "sfxSlider", Vector2(0.0f, 20.0f));

    // The question and its two answers share one parent, so they can be shown or hidden as a unit.
    // Their positions are relative to this panel, not to the window.
    GameObject& panel = window.AddChild("giveUpPanel");
    ScreenTemplates::Place(panel, Vector2(0.0f, -290.0f), Vector2(760.0f, 360.0f));
    l.giveUpPanel = &panel;
    l.giveUpText = &Label(panel, "giveUpText", Vector2(0.0f, 100.0f), Vector2(700.0f, 80.0f), Role::Heading);
    // Yes means give up and no means resume, so the yes label belongs to the red button and the no
    // label to the accented one. Swapping the label fields would leave the buttons saying the
    // opposite of what they do.
    l.giveUpButton = &StyledButton(panel, "OnGiveUpButtonClicked", Vector2(-190.0f, -60.0f), Vector2(320.0f, 140.0f),
                                   l.yesButtonText, Kind::Danger);
    l.resumeButton = &StyledButton(panel, "OnResumeButtonClicked", Vector2(190.0f, -60.0f), Vector2(320.0f, 140.0f),
                                   l.noButtonText, Kind::Accent);

    GameObject& debug = window.AddChild("KinematicSwitch");
    ScreenTemplates::Place(debug, Vector2(0.0f, -470.0f), Vector2(400.0f, 60.0f));
    Image& box = Plain(debug, "kinematicToggle", Vector2(-160.0f, 0.0f), Vector2(50.0f, 50.0f), Theme::kCardBottom);
    // Plain has just switched this off, but the toggle needs the box to receive taps.
    box.SetRaycastTarget(true);
    l.kinematicToggle = &box.gameObject().AddComponent<platform::Toggle>();
    l.kinematicToggle->SetTargetGraphic(&box);
    Label(debug, "Caption", Vector2(40.0f, 0.0f), Vector2(320.0f, 50.0f), Role::Caption, Theme::kInkSoft)
        .SetText("kinematic");
    // A debugging aid that starts hidden. The toggle is in the layout, but its holder with the
    // caption is not, so showing the whole switch means activating the toggle's parent.
    debug.SetActive(false);

    root.AddComponent<PauseUI>().SetLayout(l);
}

// No shade and no window here, so the run stays visible behind the digit. The component has no
// Layout: its fields are public and are filled directly.
void BuildCountDown(GameObject& root) {
    ScreenTemplates::Stretch(root);
    auto& screen = root.AddComponent<CountDownUI>();
    Text& number = ScreenTemplates::AddLabel(root, "countDownText", Vector2(0.0f, 120.0f), Vector2(600.0f, 420.0f), 360.0f);
    screen.countDownText = &number;
    // 1, 2, 3.
    screen.countDownColors = {Theme::kAccentTop, Theme::kPrimaryTop, Theme::kDangerTop};
}

// --- the revive offer ---

void BuildRevive(GameObject& root) {
    ScreenTemplates::Stretch(root);
    Shade(root);
    ReviveUI::Layout l;
    GameObject& window = Panel(root, "Window", Vector2(0.0f, -60.0f), Vector2(860.0f, 940.0f)).gameObject();
    l.titleText = &Label(window, "titleText", Vector2(0.0f, 360.0f), Vector2(760.0f, 120.0f), Role::Title);
    Text* label = nullptr;
    l.adsReviveButton = &StyledButton(window, "adsReviveButton", Vector2(0.0f, 160.0f), Vector2(620.0f, 170.0f), label,
                                      Kind::Accent);
    // `label` now holds the video button's text. It has to be saved here, because the coin button
    // further down reuses the variable.
    l.freeText = label;
    Theme::AddIcon(l.adsReviveButton->gameObject(), "PlayIcon", ImageShape::PlayTriangle, Vector2(-230.0f, 0.0f), 80.0f);
    // The diamond price changes during a run, so its label goes into the layout blank. The coin
    // price below is a constant and is written once, as "500".
    l.diamondsReviveButton = &StyledButton(window, "diamondsReviveButton", Vector2(0.0f, -50.0f),
                                           Vector2(620.0f, 170.0f), l.requiredDiamondsText, Kind::Primary);
    Theme::AddIcon(l.diamondsReviveButton->gameObject(), "DiamondIcon", ImageShape::Diamond, Vector2(-230.0f, 0.0f),
                   86.0f);
    l.coinReviveButton = &StyledButton(window, "coinReviveButton", Vector2(0.0f, -240.0f), Vector2(620.0f, 150.0f),
                                       label, Kind::Primary);
    label->SetText(std::to_string(ReviveUI::kCoinPrice));
    Theme::AddIcon(l.coinReviveButton->gameObject(), "CoinIcon", ImageShape::Coin, Vector2(-230.0f, 0.0f), 80.0f);
    // The coin button has to stay hidden in this arrangement: its centre is 110 above that of the
    // refuse button, while half their heights add up to 75 + 65 = 140, so the two would overlap by
    // 30.
    l.coinReviveButton->gameObject().SetActive(false);
    l.refuseButton = &StyledButton(window, "RefuseRevive", Vector2(0.0f, -350.0f), Vector2(440.0f, 130.0f), label);
    Caption(label, "LABEL_RUN_REFUSE");
    // SetLayout copies the struct, so this must stay the last step: a field set on `l` afterwards
    // would not reach the component.
    root.AddComponent<ReviveUI>().SetLayout(l);
}

// --- the result screen ---

void BuildGameOver(GameObject& root) {
    ScreenTemplates::Stretch(root);
    Shade(root);
    GameOverUI::Layout l;
    GameObject& window = Panel(root, "Window", Vector2(0.0f, 20.0f), Vector2(940.0f, 1600.0f)).gameObject();
    l.titleText = &Label(window, "titleText", Vector2(0.0f, 700.0f), Vector2(800.0f, 120.0f), Role::Title);

    // The 3D hero's picture, on a card of its own.
    Image& stage = Plain(window, "HeroStage", Vector2(0.0f, 420.0f), Vector2(440.0f, 400.0f), Theme::kCardBottom);
    stage.SetCornerRadius(Theme::kCorner);
    GameObject& picture = stage.gameObject().AddChild("gameOverRawImage");
    // The picture fills its card and gets no texture in the template. What belongs in it is the
    // view of the camera made in BuildGameOver3D, a separate prefab, so the two have to be joined
    // at run time.
    ScreenTemplates::Stretch(picture);
    l.gameOverRawImage = &picture.AddComponent<platform::RawImage>();
    l.gameOverRawImage->SetRaycastTarget(false);

    // Adds one line of the result table: a caption by language key, an optional icon and the value
    // label, which is returned for the layout. The icon is named after the value, such as
    // "scoreTextIcon". With withIcon false the shape passed in is ignored, as for the time row.
    // Rows are 90 apart, from 140 down to -220.
    auto row = [&](const char* caption, const char* key, const char* valueName, float y, ImageShape icon,
                   bool withIcon) -> Text* {
        Caption(&Label(window, caption, Vector2(-200.0f, y), Vector2(380.0f, 70.0f), Role::Label, Theme::kInkSoft), key);
        if (withIcon) Theme::AddIcon(window, std::string(valueName) + "Icon", icon, Vector2(40.0f, y), 60.0f);
        return &Label(window, valueName, Vector2(230.0f, y), Vector2(380.0f, 80.0f), Role::Number);
    };
    l.timeText = row("TimeCaption", "LABEL_RUN_TIME", "timeText", 140.0f, ImageShape::Star, false);
    l.multiplierText = row("MultiplierCaption", "LABEL_RUN_MULTIPLIER", "multiplierText", 50.0f, ImageShape::Star, false);
    l.scoreText = row("ScoreCaption", "LABEL_RUN_SCORE", "scoreText", -40.0f, ImageShape::Star, true);
    l.coinText = row("CoinCaption", "LABEL_GENERAL_COINS", "coinText", -130.0f, ImageShape::Coin, true);
    l.gachaCoinText = row("GachaCoinCaption", "LABEL_GENERAL_GACHA_COINS", "gachaCoinText", -220.0f,
                          ImageShape::GachaCoin, true);

    l.doubleCoinButton = &StyledButton(window, "doubleCoinButton", Vector2(0.0f, -360.0f), Vector2(640.0f, 140.0f),
                                       l.watchVideoText, Kind::Accent);
    Theme::AddIcon(l.doubleCoinButton->gameObject(), "PlayIcon", ImageShape::PlayTriangle, Vector2(-250.0f, 0.0f), 70.0f);
    l.doubleCoinButtonAnimator = &l.doubleCoinButton->gameObject().AddComponent<platform::Animator>(
        platform::RuntimeAnimatorController::Load("Animation/Controllers/DoubleCoinButton"));
    // Added after the button's label and play icon, so it lies over both. As a child of the button
    // it also follows the button's animation.
    GameObject& dimmer = l.doubleCoinButton->gameObject().AddChild("doubleCoinDimmer");
    ScreenTemplates::Stretch(dimmer);
    Image& cover = dimmer.AddComponent<Image>();  // covers the button once the reward is granted
    cover.SetColor(Theme::kPanel.WithAlpha(0.7f));
    cover.SetCornerRadius(Theme::kCorner);
    l.doubleCoinDimmer = &dimmer;
    GameObject& stamp = window.AddChild("doubleCoinStamp");
    ScreenTemplates::Place(stamp, Vector2(330.0f, -300.0f), Vector2(160.0f, 160.0f));
    l.doubleCoinStamp = &stamp.AddComponent<platform::Animator>(platform::RuntimeAnimatorController::Load("Animation/Controllers/DoubleCoinStamp"));
    // The "x2" stamp pressed onto the coins once the reward is granted.
    Image& stampImage = Plain(stamp, "stampImage", Vector2(0.0f), Vector2(160.0f, 160.0f), Theme::kGachaCoin);
    stampImage.SetShape(ImageShape::Ellipse);
    stampImage.SetOutline(Theme::kOutline * 1.6f, Color::White);
    Label(stampImage.gameObject(), "stampText", Vector2(0.0f), Vector2(150.0f, 110.0f), Role::Title, Theme::kOnColour)
        .SetText("x2");
    // As with the boss banner, the image is hidden while the object with the Animator stays active
    // and can play.
    stampImage.gameObject().SetActive(false);

    Text* label = nullptr;
    l.retryButton = &StyledButton(window, "RetryGame", Vector2(0.0f, -530.0f), Vector2(540.0f, 160.0f), label,
                                  Kind::Primary);
    // The caption has to be attached before the next StyledButton call, which points `label` at
    // another button.
    Caption(label, "LABEL_RETRY_BUTTON");
    l.leaderboardButton = &StyledButton(window, "ShowLeaderboard", Vector2(-300.0f, -700.0f), Vector2(280.0f, 120.0f),
                                        label);
    Caption(label, "LABEL_LEADERBOARD");
    l.menuButton = &StyledButton(window, "ReturnToMenu", Vector2(0.0f, -700.0f), Vector2(280.0f, 120.0f), label);
    Caption(label, "LABEL_RUN_MENU");
    l.gachaButton = &StyledButton(window, "ShowGachapon", Vector2(300.0f, -700.0f), Vector2(280.0f, 120.0f), label);
    Caption(label, "LABEL_GACHAPOOL");
    // The glow is 310 by 150 on a button of 280 by 120, so it shows as a rim of 15 on every side.
    GameObject& glow = Plain(l.gachaButton->gameObject(), "gachaGlow", Vector2(0.0f), Vector2(310.0f, 150.0f),
                             Theme::kGachaCoin.WithAlpha(0.45f)).gameObject();
    // It was added after the button's label and would cover it; as first child it lies beneath.
    glow.transform().SetAsFirstSibling();
    l.gachaGlow = &glow;
    root.AddComponent<GameOverUI>().SetLayout(l);
}

// A small stage far below the world: the hero before a camera that draws into the picture.
void BuildGameOver3D(GameObject& root) {
    // The distance keeps the stage out of the run camera's sight, and the run's world out of this
    // camera's. The parts below use local positions, so the whole stage moves with the root.
    root.transform().SetPosition(Vector3(0.0f, -20000.0f, 0.0f));
    auto& view = root.AddComponent<GameOverUI3D>();
    GameObject& camera = root.AddChild("uiCamera");
    // The hero stands at the root's origin, 4 units in front of the camera. If 40 degrees is the
    // vertical angle, the view there is 2 * 4 * tan(20°), about 2.9 units high, and around a
    // height of 1.2 it covers roughly -0.3 to 2.7.
    camera.transform().SetLocalPosition(Vector3(0.0f, 1.2f, -4.0f));
    view.uiCamera = &camera.AddComponent<platform::Camera>();
    view.uiCamera->SetFieldOfView(40.0f);
    // A clear background: the hero stands on the result screen's own.
    view.uiCamera->SetClearFlags(platform::CameraClearFlags::SolidColor);
    view.uiCamera->SetBackgroundColor(Color::Clear);
    GameObject& hero = root.AddChild("Pimo");
    view.pimoAnim = &hero.AddComponent<platform::Animator>(platform::RuntimeAnimatorController::Load("Animation/Controllers/ResultHero"));
    // Places a part and gives it a primitive mesh and a material of its own, named after the part,
    // so recolouring the body leaves the head alone. It returns the address of the component,
    // which the view keeps.
    auto dress = [](GameObject& part, platform::PrimitiveShape shape, Vector3 size, Vector3 at, Color color) {
        part.transform().SetLocalPosition(at);
        auto& renderer = part.AddComponent<platform::SkinnedMeshRenderer>(shape, size);
        auto material = std::make_shared<platform::Material>(part.name());
        material->SetColor(color);
        renderer.SetSharedMaterial(std::move(material));
        return &renderer;
    };
    view.pimoBody = dress(hero.AddChild("pimoBody"), platform::PrimitiveShape::Capsule, Vector3(0.8f, 1.2f, 0.8f),
                          Vector3(0.0f, 0.6f, 0.0f), Color::FromBytes(255, 140, 40));
    view.pimoHead = dress(hero.AddChild("pimoHead"), platform::PrimitiveShape::Sphere, Vector3(0.7f),
                          Vector3(0.0f, 1.5f, 0.0f), Color::FromBytes(255, 220, 180));
    // The hero as the run shows him, turned to the camera, in place of the plain shapes.
    view.pimoBody->SetEnabled(false);
    view.pimoHead->SetEnabled(false);
    // The camera sits at negative z and the figure faces positive z, so half a turn brings its
    // face to the camera. The turn is on the figure's own root, which leaves the rotation of the
    // animated parent untouched.
    HeroFigure::Build(hero).root->transform().SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
}

}  // namespace

// Passes the builders as functions. A new screen needs a builder that takes the root object and an
// entry here, under the same Paths constant by which the UI manager is asked for it.
void RunScreenPrefabs::Register() {
    using platform::Prefabs;
    Prefabs::Register(UIPath(Paths::UI_GAMEPLAY), BuildHud);
    Prefabs::Register(UIPath(Paths::UI_PAUSE), BuildPause);
    Prefabs::Register(UIPath(Paths::UI_COUNTDOWN), BuildCountDown);
    Prefabs::Register(UIPath(Paths::UI_REVIVE), BuildRevive);
    Prefabs::Register(UIPath(Paths::UI_GAME_OVER), BuildGameOver);
    Prefabs::Register(UIPath(Paths::UI_GAME_OVER_3D), BuildGameOver3D);
    Prefabs::Register(UIPath(Paths::UI_GAME_BOSS), PlayScreenBossUI::BuildTemplate);
}

}  // namespace pimo
