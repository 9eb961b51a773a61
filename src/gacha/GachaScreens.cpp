#include "gacha/GachaScreens.hpp"

#include <string>

#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "gacha/GachaBall.hpp"
#include "gacha/GachaKnobControl.hpp"
#include "gacha/GachaMachineFigure.hpp"
#include "gacha/GachaponUI.hpp"
#include "gacha/GachaponUI3D.hpp"
#include "gacha/PopUpNeedMoreGachaCoin.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::ImageShape;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;
using platform::Vector3;

namespace {

std::string UIPath(std::string_view screenPath) { return std::string(Paths::UIPrefab) + std::string(screenPath); }

struct StateEntry {
    const char* name;
    float length;
    bool loop = false;
};

platform::RuntimeAnimatorControllerPtr Controller(std::string name, std::initializer_list<StateEntry> states,
                                                  std::initializer_list<const char*> triggers = {}) {
    auto c = std::make_shared<platform::RuntimeAnimatorController>(std::move(name));
    for (const char* trigger : triggers) c->AddTrigger(trigger);
    platform::AnimatorLayer& base = c->AddLayer("Base");
    // Each state moves what its clip "Animation/Gacha/<controller>/<state>" names.
    const std::string folder = "Animation/Gacha/" + c->name() + "/";
    for (const auto& [state, length, loop] : states) {
        platform::AnimatorState& added = base.AddState(state, length, loop);
        if (platform::Resources::Exists(folder + state)) added.Animate(folder + state);
    }
    for (const char* trigger : triggers) base.AddAnyStateTransition(trigger).OnTrigger(trigger);
    return c;
}

Image& AddImage(GameObject& parent, std::string name, const Vector2& position, const Vector2& size, const Color& color,
                ImageShape shape = ImageShape::Rectangle, float corner = 0.0f) {
    GameObject& object = parent.AddChild(std::move(name));
    ScreenTemplates::Place(object, position, size);
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetShape(shape);
    image.SetCornerRadius(corner);
    return image;
}

Text& AddText(GameObject& parent, std::string name, const Vector2& position, const Vector2& size,
              Theme::TextRole role, const Color& color = Theme::kInk) {
    return ScreenTemplates::AddLabel(parent, std::move(name), position, size, role, color);
}

Button& AddButton(GameObject& parent, std::string name, const Vector2& position, const Vector2& size, Text*& label,
                  Theme::ButtonKind kind) {
    Button& button = ScreenTemplates::AddButton(parent, std::move(name), position, size, label, kind);
    label->SetRichText(true);
    return button;
}

}  // namespace

void GachaScreens::RegisterTemplates() {
    platform::Prefabs::Register(UIPath(Paths::UI_GACHAPON), BuildGachaponUI);
    platform::Prefabs::Register(UIPath(Paths::UI_GACHAPON_3D), BuildGachaponUI3D);
    platform::Prefabs::Register(UIPath(Paths::UI_POPUP_GACHACOIN_INSUFFICIENT),
                                [](GameObject& root) { ScreenTemplates::BuildPopup<PopUpNeedMoreGachaCoin>(root); });
    // The balls, one template per machine and colour.
    for (int machine = 0; machine < 2; ++machine)
        for (int colour = 0; colour < 5; ++colour) {
            const std::string colourName = GachaponUI3D::kColors[colour];
            platform::Prefabs::Register(
                "Prefab/LootBox/Balls/" + colourName + (machine == 0 ? "Coin" : "Premium"),
                [machine, colour, colourName](GameObject& root) {
                    auto& ball = root.AddComponent<GachaBall>();
                    // Kinds in GachaType order: red, blue, green, purple, silver.
                    static constexpr int kKindOfColour[5] = {0, 2, 1, 3, 4};
                    ball.gachaType = static_cast<GachaType>(machine * 5 + kKindOfColour[colour]);
                    ball.color = colourName;
                    // It falls and rolls in its machine's bowl (BallBowl).
                    auto& body = root.AddComponent<platform::Rigidbody>();
                    body.SetIsKinematic(false);
                    root.AddComponent<platform::SphereCollider>(0.5f * GachaMachineFigure::kBallSize);
                    root.SetLayer(GachaponUI3D::kBallLayer);
                    GachaMachineFigure::BuildBall(root, colour);
                });
        }
}

void GachaScreens::BuildGachaponUI(GameObject& root) {
    GachaponUI& screen = ScreenTemplates::BuildScreen<GachaponUI>(root);
    GachaponUI::Template& r = screen.refs();

    GameObject& background = root.AddChild("gachaShopBackground");
    ScreenTemplates::Stretch(background);
    Image& sky = background.AddComponent<Image>();
    sky.SetColor(Color::FromBytes(120, 196, 255));
    sky.SetGradientBottom(Color::FromBytes(255, 214, 150));
    r.gachaShopBackground = &background;

    r.titleText = &AddText(root, "titleText", Vector2(0.0f, 730.0f), Vector2(800.0f, 120.0f), Theme::TextRole::Title,
                           Theme::kOnColour);

    // The two machines in a horizontal scroll view, each the screen's size: the
    // 3D views' pictures are the screen's size too, so they show pixel for pixel.
    GameObject& box = root.AddChild("gachaponBoxRect");
    r.gachaponBoxRect = &ScreenTemplates::Stretch(box);
    box.AddComponent<platform::RectMask2D>();
    box.AddComponent<Image>().SetColor(Color::Clear);
    GameObject& content = box.AddChild("gachaponContentRect");
    RectTransform& contentRect = RectTransform::Ensure(content);
    contentRect.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    contentRect.SetPivot(Vector2(0.0f, 0.5f));
    contentRect.SetSizeDelta(Vector2(1720.0f, 880.0f));
    r.gachaponContentRect = &contentRect;
    auto& scroll = box.AddComponent<platform::ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetViewport(r.gachaponBoxRect);
    scroll.SetVertical(false);
    r.gachaBoxScrollRect = &scroll;
    for (int machine = 0; machine < 2; ++machine) {
        GameObject& picture = content.AddChild(machine == 0 ? "gachaRawImage1" : "gachaRawImage2");
        RectTransform& rect = RectTransform::Ensure(picture);
        rect.SetAnchors(machine == 0 ? Vector2(0.0f, 0.5f) : Vector2(1.0f, 0.5f),
                        machine == 0 ? Vector2(0.0f, 0.5f) : Vector2(1.0f, 0.5f));
        rect.SetSizeDelta(Vector2(1080.0f, 1920.0f));
        r.gachaponContentRawImage[static_cast<std::size_t>(machine)] = &rect;
        auto& raw = picture.AddComponent<platform::RawImage>();
        raw.SetRaycastTarget(false);
        (machine == 0 ? r.gachaRawImage1 : r.gachaRawImage2) = &raw;
    }

    Text* label = nullptr;
    Button& left = AddButton(root, "arrowInstructionLeft", Vector2(-470.0f, 200.0f), Vector2(110.0f, 160.0f), label,
                             Theme::ButtonKind::Secondary);
    label->SetText("<");
    r.arrowInstructionLeft = &left.gameObject();
    Button& right = AddButton(root, "arrowInstructionRight", Vector2(470.0f, 200.0f), Vector2(110.0f, 160.0f), label,
                              Theme::ButtonKind::Secondary);
    label->SetText(">");
    r.arrowInstructionRight = &right.gameObject();

    // The refill count-down under the machines.
    GameObject& refill = root.AddChild("timerUntilNextBallRefillGO");
    ScreenTemplates::Place(refill, Vector2(0.0f, -300.0f), Vector2(520.0f, 110.0f));
    Image& refillBadge = refill.AddComponent<Image>();
    refillBadge.SetColor(Theme::kBadge);
    refillBadge.SetCornerRadius(Theme::kSmallCorner);
    r.timerUntilNextBallRefillGO = &refill;
    r.timerUntilNextBallRefillText = &AddText(refill, "timerUntilNextBallRefillText", Vector2(0.0f), Vector2(480.0f, 100.0f),
                                              Theme::TextRole::Label, Theme::kOnColour);

    // Spin buttons: coin machine (coins, free video), premium machine (diamonds, gacha coins).
    const Vector2 spinSize(400.0f, 150.0f);
    r.leftActionButtonCoin = &AddButton(root, "leftActionButtonCoin", Vector2(-215.0f, -430.0f), spinSize,
                                        r.leftActionTextCoin, Theme::ButtonKind::Primary);
    Text* freeLabel = nullptr;
    r.rightActionButtonCoin = &AddButton(root, "rightActionButtonCoin", Vector2(215.0f, -430.0f), spinSize, freeLabel,
                                         Theme::ButtonKind::Accent);
    r.freeText = freeLabel;
    GameObject& ads = r.rightActionButtonCoin->gameObject().AddChild("timerCountdownAdsGO");
    ScreenTemplates::Place(ads, Vector2(0.0f, 0.0f), spinSize);
    Image& adsCover = ads.AddComponent<Image>();
    adsCover.SetColor(Theme::kBadge);
    adsCover.SetCornerRadius(Theme::kCorner);
    r.timerCountdownAdsGO = &ads;
    r.timerCountdownAdsText =
        &AddText(ads, "timerCountdownAdsText", Vector2(0.0f), Vector2(360.0f, 120.0f), Theme::TextRole::Number,
                 Theme::kOnColour);
    ads.SetActive(false);
    r.leftActionButtonPremium = &AddButton(root, "leftActionButtonPremium", Vector2(-215.0f, -430.0f), spinSize,
                                           r.leftActionTextPremium, Theme::ButtonKind::Primary);
    r.rightActionButtonPremium = &AddButton(root, "rightActionButtonPremium", Vector2(215.0f, -430.0f), spinSize,
                                            r.rightActionTextPremium, Theme::ButtonKind::Primary);
    r.leftActionButtonPremium->gameObject().SetActive(false);
    r.rightActionButtonPremium->gameObject().SetActive(false);

    // REFILL ALL, one per machine, at the same place.
    for (int machine = 0; machine < 2; ++machine) {
        Text* title = nullptr;
        Button& button = AddButton(root, machine == 0 ? "gachaBoxShakeItCoinButton" : "gachaBoxShakeItPremiumButton",
                                   Vector2(0.0f, -580.0f), Vector2(560.0f, 110.0f), title, Theme::ButtonKind::Secondary);
        RectTransform::Ensure(title->gameObject()).SetAnchoredPosition(Vector2(-110.0f, 0.0f));
        RectTransform::Ensure(title->gameObject()).SetSizeDelta(Vector2(-260.0f, -20.0f));
        Text& price = AddText(button.gameObject(), machine == 0 ? "gachaShakeCoinPriceText" : "gachaShakePremiumPriceText",
                              Vector2(150.0f, 0.0f), Vector2(220.0f, 90.0f), Theme::TextRole::Number);
        price.SetRichText(true);
        if (machine == 0) {
            r.gachaBoxShakeItCoinButton = &button;
            r.shakeCoinText = title;
            r.gachaShakeCoinPriceText = &price;
        } else {
            r.gachaBoxShakeItPremiumButton = &button;
            r.shakePremiumText = title;
            r.gachaShakePremiumPriceText = &price;
            button.gameObject().SetActive(false);
        }
    }

    // The gacha coin jar.
    Image& jar = ScreenTemplates::AddPanel(root, "gachaCoinJar", Vector2(0.0f, -730.0f), Vector2(960.0f, 170.0f));
    GameObject& jarObject = jar.gameObject();
    Image& jarIcon = Theme::AddIcon(jarObject, "gachaCoinCollectIcon", ImageShape::GachaCoin, Vector2(-400.0f, 0.0f), 110.0f);
    r.gachaCoinCollectIcon = &RectTransform::Ensure(jarIcon.gameObject());
    r.gachaCoinJarText = &AddText(jarObject, "gachaCoinJarText", Vector2(-175.0f, 45.0f), Vector2(320.0f, 60.0f),
                                  Theme::TextRole::Label);
    r.gachaCoinJarLevelText = &AddText(jarObject, "gachaCoinJarLevelText", Vector2(-175.0f, -5.0f),
                                       Vector2(320.0f, 50.0f), Theme::TextRole::Caption, Theme::kInkSoft);
    r.gachaCoinCollectorTimerText = &AddText(jarObject, "gachaCoinCollectorTimerText", Vector2(70.0f, -2.0f),
                                             Vector2(170.0f, 50.0f), Theme::TextRole::Label);
    GameObject& sliderObject = jarObject.AddChild("gachaCoinCollectorTimerSlider");
    ScreenTemplates::Place(sliderObject, Vector2(-90.0f, -50.0f), Vector2(420.0f, 30.0f));
    r.gachaCoinCollectorTimerSlider =
        &ScreenTemplates::MakeProgressBar(sliderObject, {Theme::kCardEdge, Theme::kGachaCoin, std::nullopt, 15.0f});
    r.gachaCoinCollectButton = &AddButton(jarObject, "gachaCoinCollectButton", Vector2(270.0f, 0.0f),
                                          Vector2(220.0f, 120.0f), r.collectText, Theme::ButtonKind::Accent);
    r.gachaCoinCollectButton->SetInteractable(false);
    Image& collectDimmer = AddImage(r.gachaCoinCollectButton->gameObject(), "gachaCoinCollectButtonDimmer",
                                    Vector2(0.0f), Vector2(220.0f, 120.0f), Theme::kBadge, ImageShape::Rectangle,
                                    Theme::kCorner);
    collectDimmer.SetRaycastTarget(false);
    r.gachaCoinCollectButtonDimmer = &collectDimmer.gameObject();
    Text* upgradeLabel = nullptr;
    r.gachaCoinJarUpgradeButton = &AddButton(jarObject, "gachaCoinJarUpgradeButton", Vector2(420.0f, 0.0f),
                                             Vector2(90.0f, 120.0f), upgradeLabel, Theme::ButtonKind::Primary);
    upgradeLabel->SetText("+");

    // Back and inventory.
    Text* backLabel = nullptr;
    r.backButton = &AddButton(root, "backButton", Vector2(-330.0f, -880.0f), Vector2(360.0f, 110.0f), backLabel,
                              Theme::ButtonKind::Danger);
    backLabel->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_BACK);
    Text* inventoryLabel = nullptr;
    r.inventoryButton = &AddButton(root, "inventoryButton", Vector2(330.0f, -880.0f), Vector2(360.0f, 110.0f),
                                   inventoryLabel, Theme::ButtonKind::Secondary);
    inventoryLabel->gameObject().AddComponent<LangText>(LangID::LABEL_INVENTORY);
    // Hidden while a machine is zoomed in; unlocking shows them and lets the machine's own buttons show again.
    r.uiToHide = {r.titleText ? &r.titleText->gameObject() : nullptr, r.arrowInstructionLeft, r.arrowInstructionRight,
                  &jarObject, &r.backButton->gameObject(), &r.inventoryButton->gameObject(),
                  r.timerUntilNextBallRefillGO, &r.leftActionButtonCoin->gameObject(),
                  &r.rightActionButtonCoin->gameObject(), &r.leftActionButtonPremium->gameObject(),
                  &r.rightActionButtonPremium->gameObject(), &r.gachaBoxShakeItCoinButton->gameObject(),
                  &r.gachaBoxShakeItPremiumButton->gameObject()};

    // The zoomed view: the knob's drag and the machine's hold over the whole
    // machine, their hints, and the way back.
    GameObject& swipe = root.AddChild("swipePanel");
    ScreenTemplates::Stretch(swipe);
    swipe.AddComponent<Image>().SetColor(Color::Clear);
    r.knobControl = &swipe.AddComponent<GachaKnobControl>();
    r.spinHintText = &AddText(swipe, "spinHintText", Vector2(0.0f, -560.0f), Vector2(800.0f, 110.0f),
                              Theme::TextRole::Title, Theme::kOnColour);
    r.shakeInstruction = &AddText(swipe, "shakeInstruction", Vector2(0.0f, 640.0f), Vector2(800.0f, 90.0f),
                                  Theme::TextRole::Heading, Theme::kOnColour)
                              .gameObject();
    swipe.SetActive(false);
    r.swipePanel = &swipe;
    Text* zoomLabel = nullptr;
    r.backButtonZoom = &AddButton(root, "backButtonZoom", Vector2(-380.0f, 820.0f), Vector2(240.0f, 110.0f), zoomLabel,
                                  Theme::ButtonKind::Danger);
    zoomLabel->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_BACK);
    r.backButtonZoom->gameObject().SetActive(false);

    // The reveal: the big reward, its glow, the summary and the double reward.
    GameObject& detail = root.AddChild("rewardDetailPanel");
    ScreenTemplates::Stretch(detail);
    r.rewardDetailPanel = &detail;
    Image& glow = AddImage(root, "rewardGlowAnim", Vector2(0.0f, 250.0f), Vector2(700.0f, 700.0f),
                           Color::FromBytes(255, 240, 160, 150), ImageShape::Star);
    glow.SetRaycastTarget(false);
    r.rewardGlowImage = &glow;
    r.rewardGlowAnim = &glow.gameObject().AddComponent<platform::Animator>(
        Controller("RewardGlow", {{"RewardGlowHidden", 0.2f}, {"RewardEnlarge", 0.5f}}));
    // Shown only while a reward is revealed.
    glow.gameObject().SetActive(false);
    Image& big = AddImage(root, "bigRewardImage", Vector2(0.0f, 250.0f), Vector2(360.0f, 360.0f), Color::White);
    big.SetRaycastTarget(false);
    r.bigRewardImage = &big;
    r.bigRewardAnim = &big.gameObject().AddComponent<platform::Animator>(
        Controller("BigReward", {{"Hidden", 0.2f}, {"Idle", 1.0f}, {"Enlarge", 0.5f}}));
    r.bigRewardText = &AddText(big.gameObject(), "bigRewardText", Vector2(0.0f, -240.0f), Vector2(500.0f, 120.0f),
                               Theme::TextRole::Title, Theme::kOnColour);
    big.transform().SetLocalScale(Vector3(0.0f));  // the reveal enlarges it
    big.gameObject().SetActive(false);

    GameObject& summary = root.AddChild("itemRewardDetailPanel");
    ScreenTemplates::Place(summary, Vector2(0.0f, -120.0f), Vector2(960.0f, 520.0f));
    Theme::StylePanel(summary.AddComponent<Image>());
    r.itemRewardDetailPanel = &summary;
    r.youGotText = &AddText(summary, "youGotText", Vector2(0.0f, 200.0f), Vector2(700.0f, 90.0f), Theme::TextRole::Heading);
    for (int row = 0; row < 2; ++row) {
        GameObject& rowObject = summary.AddChild(row == 0 ? "itemRewardDetailPanelTop" : "itemRewardDetailPanelBottom");
        ScreenTemplates::Place(rowObject, Vector2(0.0f, row == 0 ? 40.0f : -150.0f), Vector2(900.0f, 180.0f));
        auto& anim = rowObject.AddComponent<platform::Animator>(Controller("RewardRow", {{"Idle", 1.0f}, {"Enlarge", 0.5f}}));
        (row == 0 ? r.itemRewardDetailPanelTop : r.itemRewardDetailPanelBottom) = &anim;
    }
    // Slots 0-2 on the top row, 3-8 on the bottom row.
    for (int slot = 0; slot < GachaponUI::kRewardSlots; ++slot) {
        GameObject& rowObject = slot < 3 ? r.itemRewardDetailPanelTop->gameObject()
                                         : r.itemRewardDetailPanelBottom->gameObject();
        const int inRow = slot < 3 ? slot : slot - 3;
        const float x = slot < 3 ? -280.0f + 280.0f * inRow : -375.0f + 150.0f * inRow;
        GameObject& slotObject = rowObject.AddChild("itemRewardDetail" + std::to_string(slot));
        ScreenTemplates::Place(slotObject, Vector2(x, 0.0f), Vector2(slot < 3 ? 240.0f : 140.0f, 170.0f));
        const std::size_t i = static_cast<std::size_t>(slot);
        r.itemRewardDetailPanelList[i] = &slotObject;
        r.itemRewardGlowList[i] = &AddImage(slotObject, "Glow", Vector2(0.0f, 20.0f), Vector2(130.0f, 130.0f),
                                            Color::FromBytes(255, 240, 160, 120), ImageShape::Star);
        r.itemRewardDetailImageList[i] = &AddImage(slotObject, "Icon", Vector2(0.0f, 20.0f), Vector2(100.0f, 100.0f),
                                                   Color::White, ImageShape::Rectangle, 16.0f);
        r.itemRewardDetailTextList[i] = &AddText(slotObject, "Amount", Vector2(0.0f, -60.0f), Vector2(140.0f, 50.0f),
                                                 Theme::TextRole::Number);
        slotObject.SetActive(false);
    }
    Text* doubleLabel = nullptr;
    r.doubleRewardButton = &AddButton(root, "doubleRewardButton", Vector2(0.0f, -470.0f), Vector2(520.0f, 140.0f),
                                      doubleLabel, Theme::ButtonKind::Primary);
    doubleLabel->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_WATCH_VIDEO);
    r.watchVideoText = doubleLabel;
    r.doubleRewardButtonAnim =
        &r.doubleRewardButton->gameObject().AddComponent<platform::Animator>(Controller("DoubleReward", {{"Normal", 1.0f}}));
    Image& doubled = AddImage(r.doubleRewardButton->gameObject(), "doubleRewardButtonDimmer", Vector2(0.0f),
                              Vector2(520.0f, 140.0f), Theme::kBadge, ImageShape::Rectangle, Theme::kCorner);
    r.doubleRewardButtonDimmer = &doubled.gameObject();
    doubled.gameObject().SetActive(false);
    Image& stamp = AddImage(root, "doubleRewardStamp", Vector2(300.0f, -420.0f), Vector2(170.0f, 170.0f),
                            Theme::kDangerBottom, ImageShape::Star);
    stamp.SetRaycastTarget(false);
    r.doubleRewardStamp = &stamp.gameObject().AddComponent<platform::Animator>(
        Controller("Stamp", {{"Hidden", 0.2f}, {"Stamp", 0.4f}}, {"Stamp", "Hidden"}));
    stamp.gameObject().SetActive(false);
    r.doubleRewardButton->gameObject().SetActive(false);
    summary.SetActive(false);

    r.tapAnywhereText = &AddText(root, "tapAnywhereText", Vector2(0.0f, -640.0f), Vector2(800.0f, 80.0f),
                                 Theme::TextRole::Label, Theme::kOnColour);
    r.tapAnywhereText->gameObject().SetActive(false);
    // Full-screen taps: skip while the ball falls, close once the summary is complete.
    for (int panel = 0; panel < 2; ++panel) {
        GameObject& object = root.AddChild(panel == 0 ? "rewardSkipPanel" : "rewardTouchPanel");
        ScreenTemplates::Stretch(object);
        object.AddComponent<Image>().SetColor(Color::Clear);
        Button& button = object.AddComponent<Button>();
        (panel == 0 ? r.rewardSkipPanel : r.rewardTouchPanel) = &button;
        object.SetActive(false);
    }
    // The double-reward button stays above the close surface.
    r.doubleRewardButton->transform().SetAsLastSibling();
}

void GachaScreens::BuildGachaponUI3D(GameObject& root) {
    // Far from the world the home camera sees.
    root.transform().SetLocalPosition(Vector3(0.0f, -500.0f, 0.0f));
    GachaponUI3D& screen = root.AddComponent<GachaponUI3D>();
    GachaponUI3D::Template& r = screen.refs();
    auto boxController =
        Controller("GachaBox", {{"BannerSpin", 1.0f}, {"Idle", 2.0f, true}, {"KnobSpin", 0.8f}, {"Shake", 0.4f, true}});
    for (int machine = 0; machine < 2; ++machine) {
        const float x = machine == 0 ? 0.0f : 2.0f;
        GameObject& box = root.AddChild(machine == 0 ? "CoinBox" : "PremiumBox");
        box.transform().SetLocalPosition(Vector3(x, 0.0f, 0.85f));
        auto& anim = box.AddComponent<platform::Animator>(boxController);
        const GachaMachineFigure::Parts parts = GachaMachineFigure::Build(box, machine == 1);
        GameObject& camera = root.AddChild(machine == 0 ? "Camera1" : "Camera2");
        camera.transform().SetLocalPosition(Vector3(x, 1.4f, -1.2f));
        camera.transform().SetLocalEulerAngles(Vector3(10.0f, 0.0f, 0.0f));
        auto& cam = camera.AddComponent<platform::Camera>();
        cam.SetDepth(-10.0f);
        cam.SetClipPlanes(0.05f, 20.0f);
        cam.SetFieldOfView(68.0f);
        // A clear background: the machine stands on the gacha screen's own.
        cam.SetClearFlags(platform::CameraClearFlags::SolidColor);
        cam.SetBackgroundColor(Color::Clear);
        // The spin hint: dots round the knob; its text is the 2D screen's.
        GameObject& hintImage = root.AddChild(machine == 0 ? "ImageCoin" : "ImagePremium");
        hintImage.transform().SetLocalPosition(box.transform().localPosition() + parts.knobLocal +
                                               Vector3(0.0f, 0.0f, -0.03f));
        GachaMachineFigure::BuildTurnHint(hintImage);
        hintImage.SetActive(false);
        GameObject& hintText = root.AddChild(machine == 0 ? "TextCoin" : "TextPremium");
        hintText.SetActive(false);
        if (machine == 0) {
            r.coinBoxAnim = &anim;
            r.coinContainerBox = parts.container;
            r.coinKnobDial = parts.dial;
            r.uiCamera1 = &cam;
            r.imageCoin = &hintImage;
            r.textCoin = &hintText;
        } else {
            r.premiumBoxAnim = &anim;
            r.premiumContainerBox = parts.container;
            r.premiumKnobDial = parts.dial;
            r.uiCamera2 = &cam;
            r.imagePremium = &hintImage;
            r.textPremium = &hintText;
        }
    }
    // The drawn ball that rolls out of the chute and opens; hidden while "Idle".
    GameObject& ball = root.AddChild("GachaBall");
    ball.transform().SetLocalPosition(Vector3(0.06f, 1.23f, 0.5f));
    r.gachaBallAnim = &ball.AddComponent<platform::Animator>(Controller("GachaBall", {{"Idle", 1.0f, true}, {"Fall", 1.5f}}));
    ball.AddComponent<GachaBallAnim>();
    GameObject* top = nullptr;
    GameObject* bottom = nullptr;
    GachaMachineFigure::BuildFallingBall(ball, top, bottom);
    r.gachaBallTopRenderer = top->GetComponent<platform::Renderer>();
    r.gachaBallBottomRenderer = bottom->GetComponent<platform::Renderer>();
    // Between the machine and the opening ball: the machine goes dark, the ball stays bright.
    GameObject& dimmer = root.AddChild("gachaScreenDimmer");
    dimmer.transform().SetLocalPosition(Vector3(1.0f, 1.2f, 0.45f));
    dimmer.AddComponent<platform::MeshRenderer>(platform::PrimitiveShape::Quad, Vector3(6.0f))
        .material()
        .SetColor(Theme::kDimmer);
    dimmer.SetActive(false);
    r.gachaScreenDimmer = &dimmer;
    GameObject& glow = root.AddChild("gachaBallOpenGlowParticle");
    auto& particles = glow.AddComponent<platform::ParticleSystem>();
    particles.main().loop = false;
    particles.main().playOnAwake = false;
    r.gachaBallOpenGlowParticle = &particles;
    r.gachaBallAnimFallClip = 1.5f;
    r.gachaBoxKnobSpinClip = 0.8f;

    for (int colour = 0; colour < 5; ++colour) {
        auto material = std::make_shared<platform::Material>(GachaponUI3D::kColors[colour]);
        material->SetColor(GachaMachineFigure::kBallColors[static_cast<std::size_t>(colour)]);
        screen.ballMaterials[static_cast<std::size_t>(colour)] = material;
        for (int machine = 0; machine < 2; ++machine)
            screen.ballTemplates[static_cast<std::size_t>(machine)][static_cast<std::size_t>(colour)] =
                platform::Prefabs::Load("Prefab/LootBox/Balls/" + std::string(GachaponUI3D::kColors[colour]) +
                                        (machine == 0 ? "Coin" : "Premium"));
    }
    screen.topNormal = std::make_shared<platform::Material>("topNormal");
    screen.topNormal->SetColor(Color::White);
    screen.topSilver = std::make_shared<platform::Material>("topSilver");
    screen.topSilver->SetColor(GachaMachineFigure::kBallColors[4]);
}

}  // namespace pimo
