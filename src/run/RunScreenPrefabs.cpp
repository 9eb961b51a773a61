#include "run/RunScreenPrefabs.hpp"

#include <memory>
#include <string>
#include <string_view>

#include "core/Paths.hpp"
#include "platform/animation/Animator.hpp"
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
#include "run/ReviveUI.hpp"
#include "shell/ScreenTemplates.hpp"

namespace pimo {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Text;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr Color kInk = Color::FromBytes(27, 76, 122);      // labels
constexpr Color kPanel = Color::FromBytes(255, 255, 255, 235);
constexpr Color kShade = Color::FromBytes(10, 30, 60, 150);  // behind a screen's window
constexpr Color kCoin = Color::FromBytes(255, 196, 0);
constexpr Color kDiamond = Color::FromBytes(80, 200, 255);
constexpr Color kGreen = Color::FromBytes(90, 200, 110);

std::string UIPath(std::string_view path) { return std::string(Paths::UIPrefab) + std::string(path); }

Image& Panel(GameObject& parent, const char* name, Vector2 position, Vector2 size, Color color) {
    GameObject& object = parent.AddChild(name);
    ScreenTemplates::Place(object, position, size);
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    return image;
}

Image& Shade(GameObject& root) {
    GameObject& object = root.AddChild("Shade");
    ScreenTemplates::Stretch(object);
    Image& image = object.AddComponent<Image>();
    image.SetColor(kShade);
    return image;  // also swallows taps on what lies below
}

Text& Label(GameObject& parent, const char* name, Vector2 position, Vector2 size, float fontSize,
            Color color = kInk) {
    Text& text = ScreenTemplates::AddLabel(parent, name, position, size, fontSize);
    text.SetColor(color);
    return text;
}

Button& LabelledButton(GameObject& parent, const char* name, Vector2 position, Vector2 size, Text*& label,
                       Color color = kCoin) {
    Button& button = ScreenTemplates::AddButton(parent, name, position, size, label);
    if (auto* picture = button.gameObject().GetComponent<Image>()) picture->SetColor(color);
    return button;
}

platform::Slider& VolumeSlider(GameObject& parent, const char* name, Vector2 position) {
    GameObject& object = parent.AddChild(name);
    ScreenTemplates::Place(object, position, Vector2(600.0f, 60.0f));
    Image& track = object.AddComponent<Image>();
    track.SetColor(Color::FromBytes(200, 215, 230));
    auto& slider = object.AddComponent<platform::Slider>();
    slider.SetTargetGraphic(&track);
    GameObject& fill = object.AddChild("Fill");
    platform::RectTransform& fillRect = ScreenTemplates::Stretch(fill);
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.SetColor(kCoin);
    fillImage.SetRaycastTarget(false);
    GameObject& handle = object.AddChild("Handle");
    platform::RectTransform& handleRect = ScreenTemplates::Place(handle, Vector2(0.0f), Vector2(70.0f, 90.0f));
    Image& knob = handle.AddComponent<Image>();
    knob.SetColor(Color::White);
    knob.SetRaycastTarget(false);
    slider.SetFillRect(&fillRect);
    slider.SetHandleRect(&handleRect);
    return slider;
}

// --- the HUD ---

void BuildHud(GameObject& root) {
    ScreenTemplates::Stretch(root);
    root.AddComponent<platform::CanvasGroup>();
    GameplayUI::Layout l;
    l.fadeInCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    l.fadeInDuration = 0.5f;

    Image& scorePanel = Panel(root, "ScorePanel", Vector2(0.0f, 850.0f), Vector2(440.0f, 130.0f), kPanel);
    l.scoreText = &Label(scorePanel.gameObject(), "scoreText", Vector2(0.0f, -10.0f), Vector2(420.0f, 90.0f), 72.0f);
    l.scoreText->SetText("0");
    l.captions.push_back({&Label(scorePanel.gameObject(), "ScoreCaption", Vector2(0.0f, 48.0f), Vector2(420.0f, 36.0f),
                                 28.0f),
                          "LABEL_RUN_SCORE"});

    Image& coinPanel = Panel(root, "CoinPanel", Vector2(360.0f, 850.0f), Vector2(260.0f, 110.0f), kPanel);
    Panel(coinPanel.gameObject(), "CoinIcon", Vector2(-90.0f, 0.0f), Vector2(64.0f, 64.0f), kCoin).SetRaycastTarget(false);
    l.coinText = &Label(coinPanel.gameObject(), "coinText", Vector2(30.0f, 0.0f), Vector2(170.0f, 80.0f), 56.0f);
    l.coinText->SetText("0");

    GameObject& normal = root.AddChild("multiplierNormalHolder");
    ScreenTemplates::Place(normal, Vector2(-380.0f, 850.0f), Vector2(220.0f, 130.0f));
    normal.AddComponent<Image>().SetColor(kPanel);
    l.multiplierNormalHolder = &normal;
    l.multiplierTextNormal = &Label(normal, "multiplierTextNormal", Vector2(20.0f, 0.0f), Vector2(160.0f, 120.0f), 100.0f);
    Label(normal, "X", Vector2(-80.0f, -10.0f), Vector2(50.0f, 60.0f), 48.0f).SetText("x");
    GameObject& glow = root.AddChild("multiplierGlowHolder");
    ScreenTemplates::Place(glow, Vector2(-380.0f, 850.0f), Vector2(220.0f, 130.0f));
    glow.AddComponent<Image>().SetColor(kCoin);
    l.multiplierGlowHolder = &glow;
    l.multiplierTextGlow = &Label(glow, "multiplierTextGlow", Vector2(20.0f, 0.0f), Vector2(160.0f, 120.0f), 100.0f,
                                  Color::White);
    Label(glow, "X", Vector2(-80.0f, -10.0f), Vector2(50.0f, 60.0f), 48.0f, Color::White).SetText("x");
    l.scoreMultiplierAnimator = &glow.AddComponent<platform::Animator>();
    glow.SetActive(false);

    Text* pauseLabel = nullptr;
    l.pauseButton = &LabelledButton(root, "pauseButton", Vector2(440.0f, 700.0f), Vector2(140.0f, 140.0f), pauseLabel,
                                    kPanel);
    pauseLabel->SetText("II");
    pauseLabel->SetFontSize(64.0f);

    GameObject& glowObject = root.AddChild("glowObject");
    ScreenTemplates::Place(glowObject, Vector2(0.0f, 680.0f), Vector2(640.0f, 100.0f));
    Image& glowImage = glowObject.AddComponent<Image>();
    glowImage.SetColor(kCoin.WithAlpha(0.35f));
    glowImage.SetRaycastTarget(false);
    l.glowObject = &glowObject;
    Image& frame = Panel(root, "PowerBar", Vector2(0.0f, 680.0f), Vector2(600.0f, 60.0f), kPanel);
    frame.SetRaycastTarget(false);
    GameObject& fill = frame.gameObject().AddChild("powerFill");
    ScreenTemplates::Place(fill, Vector2(30.0f, 0.0f), Vector2(520.0f, 36.0f));
    l.powerFill = &fill.AddComponent<Image>();
    l.powerFill->SetType(Image::Type::Filled);
    l.powerFill->SetColor(kGreen);
    l.powerFill->SetRaycastTarget(false);
    l.powerBubble = &Panel(frame.gameObject(), "powerBubble", Vector2(-290.0f, 0.0f), Vector2(110.0f, 110.0f), Color::White);
    l.powerBubble->SetRaycastTarget(false);
    l.powerIcon = &Panel(l.powerBubble->gameObject(), "powerIcon", Vector2(0.0f), Vector2(80.0f, 80.0f), kDiamond);
    l.powerIcon->SetRaycastTarget(false);
    glowObject.SetActive(false);
    frame.gameObject().SetActive(false);

    GameObject& alert = root.AddChild("bossAlertAnimator");
    ScreenTemplates::Place(alert, Vector2(0.0f, 400.0f), Vector2(800.0f, 160.0f));
    l.bossAlertAnimator = &alert.AddComponent<platform::Animator>();

    GameObject& pow = root.AddChild("powPanel");
    ScreenTemplates::Place(pow, Vector2(380.0f, -500.0f), Vector2(220.0f, 560.0f));
    l.powPanel = &pow;
    Text* label = nullptr;
    l.powPimoButton = &LabelledButton(pow, "UsePowPimo", Vector2(0.0f, 180.0f), Vector2(180.0f, 160.0f), label);
    l.powPimoText = label;
    l.powLuButton = &LabelledButton(pow, "UsePowLu", Vector2(0.0f, 0.0f), Vector2(180.0f, 160.0f), label);
    l.powLuText = label;
    l.powMagnetButton = &LabelledButton(pow, "UsePowMagnet", Vector2(0.0f, -180.0f), Vector2(180.0f, 160.0f), label);
    l.powMagnetText = label;
    pow.SetActive(false);

    root.AddComponent<GameplayUI>().SetLayout(l);
}

// --- pause and count-down ---

void BuildPause(GameObject& root) {
    ScreenTemplates::Stretch(root);
    Shade(root);
    PauseUI::Layout l;
    GameObject& window = Panel(root, "Window", Vector2(0.0f), Vector2(860.0f, 1080.0f), kPanel).gameObject();
    l.titleText = &Label(window, "titleText", Vector2(0.0f, 420.0f), Vector2(760.0f, 120.0f), 88.0f);
    l.bgmText = &Label(window, "bgmText", Vector2(0.0f, 260.0f), Vector2(600.0f, 60.0f), 40.0f);
    l.bgmSlider = &VolumeSlider(window, "bgmSlider", Vector2(0.0f, 190.0f));
    l.sfxText = &Label(window, "sfxText", Vector2(0.0f, 90.0f), Vector2(600.0f, 60.0f), 40.0f);
    l.sfxSlider = &VolumeSlider(window, "sfxSlider", Vector2(0.0f, 20.0f));

    GameObject& panel = window.AddChild("giveUpPanel");
    ScreenTemplates::Place(panel, Vector2(0.0f, -300.0f), Vector2(760.0f, 360.0f));
    l.giveUpPanel = &panel;
    l.giveUpText = &Label(panel, "giveUpText", Vector2(0.0f, 100.0f), Vector2(700.0f, 80.0f), 52.0f);
    l.giveUpButton = &LabelledButton(panel, "OnGiveUpButtonClicked", Vector2(-190.0f, -60.0f), Vector2(320.0f, 130.0f),
                                     l.yesButtonText, Color::FromBytes(240, 110, 90));
    l.resumeButton = &LabelledButton(panel, "OnResumeButtonClicked", Vector2(190.0f, -60.0f), Vector2(320.0f, 130.0f),
                                     l.noButtonText, kGreen);

    GameObject& debug = window.AddChild("KinematicSwitch");
    ScreenTemplates::Place(debug, Vector2(0.0f, -500.0f), Vector2(400.0f, 60.0f));
    Image& box = Panel(debug, "kinematicToggle", Vector2(-160.0f, 0.0f), Vector2(50.0f, 50.0f), Color::White);
    l.kinematicToggle = &box.gameObject().AddComponent<platform::Toggle>();
    l.kinematicToggle->SetTargetGraphic(&box);
    Label(debug, "Caption", Vector2(40.0f, 0.0f), Vector2(320.0f, 50.0f), 30.0f).SetText("kinematic");
    debug.SetActive(false);

    root.AddComponent<PauseUI>().SetLayout(l);
}

void BuildCountDown(GameObject& root) {
    ScreenTemplates::Stretch(root);
    auto& screen = root.AddComponent<CountDownUI>();
    screen.countDownText = &Label(root, "countDownText", Vector2(0.0f, 120.0f), Vector2(600.0f, 420.0f), 360.0f);
    screen.countDownColors = {kGreen, kCoin, Color::FromBytes(240, 110, 90)};  // 1, 2, 3
}

// --- the revive offer ---

void BuildRevive(GameObject& root) {
    ScreenTemplates::Stretch(root);
    Shade(root);
    ReviveUI::Layout l;
    GameObject& window = Panel(root, "Window", Vector2(0.0f, -60.0f), Vector2(860.0f, 980.0f), kPanel).gameObject();
    l.titleText = &Label(window, "titleText", Vector2(0.0f, 380.0f), Vector2(760.0f, 120.0f), 88.0f);
    Text* label = nullptr;
    l.adsReviveButton = &LabelledButton(window, "adsReviveButton", Vector2(0.0f, 170.0f), Vector2(600.0f, 170.0f), label,
                                        kGreen);
    l.freeText = label;
    l.freeText->SetFontSize(56.0f);
    l.diamondsReviveButton = &LabelledButton(window, "diamondsReviveButton", Vector2(0.0f, -40.0f),
                                             Vector2(600.0f, 170.0f), l.requiredDiamondsText, kDiamond);
    l.requiredDiamondsText->transform().SetLocalPosition(Vector3(40.0f, 0.0f, 0.0f));
    l.requiredDiamondsText->SetFontSize(56.0f);
    Panel(l.diamondsReviveButton->gameObject(), "DiamondIcon", Vector2(-120.0f, 0.0f), Vector2(70.0f, 70.0f), Color::White)
        .SetRaycastTarget(false);
    l.coinReviveButton = &LabelledButton(window, "coinReviveButton", Vector2(0.0f, -240.0f), Vector2(600.0f, 150.0f), label);
    label->SetText(std::to_string(ReviveUI::kCoinPrice));
    l.coinReviveButton->gameObject().SetActive(false);
    l.refuseButton = &LabelledButton(window, "RefuseRevive", Vector2(0.0f, -390.0f), Vector2(420.0f, 120.0f), label,
                                     Color::FromBytes(210, 215, 225));
    l.captions.push_back({label, "LABEL_RUN_REFUSE"});
    root.AddComponent<ReviveUI>().SetLayout(l);
}

// --- the result screen ---

void BuildGameOver(GameObject& root) {
    ScreenTemplates::Stretch(root);
    Shade(root);
    GameOverUI::Layout l;
    GameObject& window = Panel(root, "Window", Vector2(0.0f, 40.0f), Vector2(920.0f, 1560.0f), kPanel).gameObject();
    l.titleText = &Label(window, "titleText", Vector2(0.0f, 690.0f), Vector2(800.0f, 120.0f), 88.0f);

    GameObject& picture = window.AddChild("gameOverRawImage");
    ScreenTemplates::Place(picture, Vector2(0.0f, 400.0f), Vector2(420.0f, 420.0f));
    l.gameOverRawImage = &picture.AddComponent<platform::RawImage>();
    l.gameOverRawImage->SetRaycastTarget(false);

    auto row = [&](const char* caption, const char* key, float y, Text*& value) {
        l.captions.push_back({&Label(window, caption, Vector2(-200.0f, y), Vector2(360.0f, 70.0f), 40.0f), key});
        value = &Label(window, key, Vector2(200.0f, y), Vector2(400.0f, 80.0f), 60.0f);
    };
    row("TimeCaption", "LABEL_RUN_TIME", 130.0f, l.timeText);
    l.timeText->gameObject().SetName("timeText");
    row("MultiplierCaption", "LABEL_RUN_MULTIPLIER", 40.0f, l.multiplierText);
    l.multiplierText->gameObject().SetName("multiplierText");
    row("ScoreCaption", "LABEL_RUN_SCORE", -50.0f, l.scoreText);
    l.scoreText->gameObject().SetName("scoreText");
    row("CoinCaption", "LABEL_GENERAL_COINS", -140.0f, l.coinText);
    l.coinText->gameObject().SetName("coinText");
    row("GachaCoinCaption", "LABEL_GENERAL_GACHA_COINS", -230.0f, l.gachaCoinText);
    l.gachaCoinText->gameObject().SetName("gachaCoinText");

    l.doubleCoinButton = &LabelledButton(window, "doubleCoinButton", Vector2(0.0f, -360.0f), Vector2(640.0f, 130.0f),
                                         l.watchVideoText, kGreen);
    l.doubleCoinButtonAnimator = &l.doubleCoinButton->gameObject().AddComponent<platform::Animator>();
    GameObject& dimmer = l.doubleCoinButton->gameObject().AddChild("doubleCoinDimmer");
    ScreenTemplates::Stretch(dimmer);
    dimmer.AddComponent<Image>().SetColor(Color::FromBytes(255, 255, 255, 170));  // covers the button once granted
    l.doubleCoinDimmer = &dimmer;
    GameObject& stamp = window.AddChild("doubleCoinStamp");
    ScreenTemplates::Place(stamp, Vector2(330.0f, -300.0f), Vector2(160.0f, 160.0f));
    l.doubleCoinStamp = &stamp.AddComponent<platform::Animator>();

    Text* label = nullptr;
    l.retryButton = &LabelledButton(window, "RetryGame", Vector2(0.0f, -520.0f), Vector2(520.0f, 150.0f), label);
    l.captions.push_back({label, "LABEL_RETRY_BUTTON"});
    l.leaderboardButton = &LabelledButton(window, "ShowLeaderboard", Vector2(-290.0f, -680.0f), Vector2(270.0f, 110.0f),
                                          label, kDiamond);
    l.captions.push_back({label, "LABEL_LEADERBOARD"});
    l.menuButton = &LabelledButton(window, "ReturnToMenu", Vector2(0.0f, -680.0f), Vector2(270.0f, 110.0f), label,
                                   Color::FromBytes(210, 215, 225));
    l.captions.push_back({label, "LABEL_RUN_MENU"});
    l.gachaButton = &LabelledButton(window, "ShowGachapon", Vector2(290.0f, -680.0f), Vector2(270.0f, 110.0f), label,
                                    Color::FromBytes(240, 140, 200));
    l.captions.push_back({label, "LABEL_GACHAPOOL"});
    GameObject& glow = l.gachaButton->gameObject().AddChild("gachaGlow");
    ScreenTemplates::Place(glow, Vector2(0.0f), Vector2(300.0f, 140.0f));
    Image& glowImage = glow.AddComponent<Image>();
    glowImage.SetColor(kCoin.WithAlpha(0.4f));
    glowImage.SetRaycastTarget(false);
    glow.transform().SetAsFirstSibling();
    l.gachaGlow = &glow;
    root.AddComponent<GameOverUI>().SetLayout(l);
}

// A small stage far below the world: the hero before a camera that draws into the picture.
void BuildGameOver3D(GameObject& root) {
    root.transform().SetPosition(Vector3(0.0f, -20000.0f, 0.0f));
    auto& view = root.AddComponent<GameOverUI3D>();
    GameObject& camera = root.AddChild("uiCamera");
    camera.transform().SetLocalPosition(Vector3(0.0f, 1.2f, -4.0f));
    view.uiCamera = &camera.AddComponent<platform::Camera>();
    view.uiCamera->SetFieldOfView(40.0f);
    GameObject& hero = root.AddChild("Pimo");
    view.pimoAnim = &hero.AddComponent<platform::Animator>();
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
}

}  // namespace

void RunScreenPrefabs::Register() {
    using platform::Prefabs;
    Prefabs::Register(UIPath(Paths::UI_GAMEPLAY), BuildHud);
    Prefabs::Register(UIPath(Paths::UI_PAUSE), BuildPause);
    Prefabs::Register(UIPath(Paths::UI_COUNTDOWN), BuildCountDown);
    Prefabs::Register(UIPath(Paths::UI_REVIVE), BuildRevive);
    Prefabs::Register(UIPath(Paths::UI_GAME_OVER), BuildGameOver);
    Prefabs::Register(UIPath(Paths::UI_GAME_OVER_3D), BuildGameOver3D);
}

}  // namespace pimo
