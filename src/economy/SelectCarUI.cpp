/*
 * Runs the super car screen: the player pages through areas, sees the vehicle of the shown one and
 * pays coins to start a ride there. SetUIManager binds the buttons and loads the areas once Awake
 * has built the layout, and Show then opens the screen on the first area. Labels, pictures,
 * preview and payment all follow m_selectedIndex, while m_lockState remembers which areas were
 * still closed when the list was loaded, so that a newly opened one gets its unlock animation.
 * Paging starts a timed slide that Update moves and ButtonPause ends. A ride begins in StartRun,
 * after the wallet has reported the payment as done.
 */
#include "economy/SelectCarUI.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/GameLanguage.hpp"
#include "core/IAssetManager.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "economy/SuperCarUI3D.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/app/Application.hpp"
#include "platform/engine/Time.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Color.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/SpritePack.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUI3DManager.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

namespace {

// The width is also the distance a picture travels while paging, so the window, the pictures and
// the slide in Update stay in step when it changes.
constexpr float kIconWidth = 640.0f;  // the stage icon, layout units
constexpr float kIconHeight = 460.0f;
constexpr float kIconY = 250.0f;

// Fills in the first "{0}" of a translated text. A pattern without the placeholder comes back
// unchanged, and a second "{0}" would stay as it is.
std::string Format(std::string_view pattern, std::string_view argument) {
    std::string out(pattern);
    const std::size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, argument);
    return out;
}

// The controller is built on the first call and then shared by the animators that ask for it, so
// it holds no state of a single screen.
platform::RuntimeAnimatorControllerPtr ScreenAnimations() {
    static const platform::RuntimeAnimatorControllerPtr controller = [] {
        auto c = std::make_shared<platform::RuntimeAnimatorController>("SuperCarUI");
        for (const char* trigger : {"Left", "Right", "Unlock", "Locked"}) c->AddTrigger(trigger);
        platform::AnimatorLayer& base = c->AddLayer("Base");
        base.defaultState = "UIDefault";
        base.AddState("UIDefault", 1.0f, true);
        base.AddState("UIResetLocked", 0.2f, false).AddTransition("UIDefault").AtExitTime();
        // Paging states last exactly as long as the pause that blocks the buttons, so the animator
        // is due back in UIDefault when paging is allowed again.
        base.AddState("Left", SelectCarUI::kButtonPause, false).AddTransition("UIDefault").AtExitTime();
        base.AddState("Right", SelectCarUI::kButtonPause, false).AddTransition("UIDefault").AtExitTime();
        base.AddState("Locked", 0.4f, false).AddTransition("UIDefault").AtExitTime();
        // The unlock: the padlock opens with its sound, the stars burst, the labels turn to "Go!".
        platform::AnimatorState& unlock = base.AddState("Unlock", 1.2f, false);
        // The event texts are looked up by name: they must match the names registered in Awake, or
        // the key frame finds no method to call.
        unlock.AddEvent(0.1f, "PlayUnlockingSound");
        unlock.AddEvent(0.6f, "PlayUnlockStarSound");
        unlock.AddEvent(0.9f, "UpdateUnlockedLabel");
        unlock.AddTransition("UIDefault").AtExitTime();
        // Trigger and state share one name, which lets a single loop wire the four transitions. A
        // new trigger needs a state of the same name.
        for (const char* trigger : {"Left", "Right", "Unlock", "Locked"})
            base.AddAnyStateTransition(trigger).OnTrigger(trigger);
        return platform::RuntimeAnimatorControllerPtr(std::move(c));
    }();
    return controller;
}

}  // namespace

// --- rules ---

std::string SelectCarUI::AreaName(std::string_view areaId) {
    // Puts a space before each capital and then cuts the leading one: "CityPark" becomes " City
    // Park" and then "City Park". Neighbouring capitals are split too, so "ABCity" reads "A B
    // City". An empty id, or one of spaces alone, gives an empty text.
    std::string out;
    for (char c : areaId) {
        // The cast matters because isupper is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (std::isupper(static_cast<unsigned char>(c))) out += ' ';
        out += c;
    }
    const std::size_t first = out.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : out.substr(first);
}

// Starts at 1 and adds what each of the first six friendship levels has above 1. Levels 3, 1 and 2
// give 1 + 2 + 0 + 1 = 4. Entries after the sixth do not count, and without a game manager the
// result is 1, the same as for a player with no progress.
int SelectCarUI::Multiplier() const {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    if (!game) return 1;
    int level = 1;
    const std::vector<FriendshipLevel>& levels = game->playerSession().FriendshipLevelList();
    for (std::size_t i = 0; i < levels.size() && i < 6; ++i) level += levels[i].level - 1;
    return level;
}

// The pointer leads into m_dataList and is valid until LoadData or SetData replaces the list; code
// that outlives the call must copy the row. An empty list gives null, which callers have to
// handle.
const SuperCarData* SelectCarUI::GetSelectedStage() const {
    if (m_selectedIndex < 0 || static_cast<std::size_t>(m_selectedIndex) >= m_dataList.supercarData.size()) return nullptr;
    return &m_dataList.supercarData[static_cast<std::size_t>(m_selectedIndex)];
}

const SuperCarVehicle* SelectCarUI::GetSelectedVehicle(const SuperCarData& row) const {
    return m_dataList.GetVehicle(row.vehicle);
}

// A missing row, game manager or asset manager counts as "not available", so in doubt the area
// stays closed.
bool SelectCarUI::IsAreaAssetAvailable() const {
    const SuperCarData* row = GetSelectedStage();
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    IAssetManager* assets = game ? game->assetManager() : nullptr;
    return row && assets && assets->IsAssetAvailable(row->area_id);
}

// An area needs both the level and its assets. The level is taken from the row passed in, but the
// assets are checked for the selected area, so callers must pass the selected row.
bool SelectCarUI::IsOpen(const SuperCarData& row) const {
    return Multiplier() >= row.unlock_multiplier && IsAreaAssetAvailable();
}

// Matches by sprite name and returns the first hit. No match gives null, and the picture is then
// set without a sprite.
std::shared_ptr<const platform::Sprite> SelectCarUI::IconOf(const SuperCarData& row) const {
    for (const auto& sprite : m_areaIcons)
        if (sprite && sprite->name == row.icon_name) return sprite;
    return nullptr;
}

// --- the layout ---

void SelectCarUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::BuildScreen<SelectCarUI>(root);
    // The animator sits on the template's root, beside the screen component, because InitVariable
    // fetches it from there with GetComponent.
    root.AddComponent<platform::Animator>(ScreenAnimations());
}

void SelectCarUI::Awake() {
    BuildLayout();
    // Called by the unlock animation's key frames.
    RegisterMethod("UpdateUnlockedLabel", [this] { UpdateUnlockedLabel(); });
    // These names are the link to the key frames in ScreenAnimations; renaming one side alone cuts
    // the sound or the label change out of the unlock.
    RegisterMethod("PlayUnlockingSound", [this] { PlayUnlockingSound(); });
    RegisterMethod("PlayUnlockStarSound", [this] { PlayUnlockStarSound(); });
}

// Each component pointer that BuildLayout stores needs its line here. A pointer left out would
// keep leading into the screen that was copied. m_animator is absent because InitVariable looks it
// up anew.
void SelectCarUI::RemapReferences(const platform::CloneMap& map) {
    // The layout is built in Awake, on the copy itself; a copy of a live screen points into its own tree.
    map.RemapInPlace(buyButton);
    map.RemapInPlace(leftButton);
    map.RemapInPlace(rightButton);
    map.RemapInPlace(backButton);
    map.RemapInPlace(lblButtonGo);
    map.RemapInPlace(lblSuperCar);
    map.RemapInPlace(lblSelectArea);
    map.RemapInPlace(lblCost);
    map.RemapInPlace(stageIconLeft);
    map.RemapInPlace(stageIconRight);
    map.RemapInPlace(lockIcon);
    map.RemapInPlace(redAlert);
    // Taken by reference so that the vector's own entries are rewritten, not copies of them.
    for (platform::Image*& dot : bullets) map.RemapInPlace(dot);
    map.RemapInPlace(vehicle3D);
    map.RemapInPlace(uiParticleRawImage);
    map.RemapInPlace(uiParticleCamera);
    map.RemapInPlace(m_iconWindow);
}

void SelectCarUI::BuildLayout() {
    // A set buyButton marks a finished layout. Without this check a repeated call, or Awake on a
    // copy of a built screen, would add a second set of children.
    if (buyButton) return;
    GameObject& panel = gameObject().AddChild("Panel");
    ScreenTemplates::Stretch(panel);
    Theme::StylePanel(panel.AddComponent<platform::Image>());

    auto label = [](GameObject& parent, const char* name, Vector2 at, Vector2 size, Theme::TextRole role,
                    platform::Color colour = Theme::kInk) {
        return &ScreenTemplates::AddLabel(parent, name, at, size, role, colour);
    };
    auto button = [](GameObject& parent, const char* name, Vector2 at, Vector2 size, Theme::ButtonKind kind,
                     platform::Text*& text) {
        return &ScreenTemplates::AddButton(parent, name, at, size, text, kind);
    };

    // Receives the caption of buttons whose text is set once here and not needed later. The buy
    // button passes lblButtonGo instead, since its text changes with the area.
    platform::Text* caption = nullptr;
    lblSuperCar = label(panel, "lblSuperCar", Vector2(0.0f, 760.0f), Vector2(640.0f, 130.0f), Theme::TextRole::Title);
    backButton = button(panel, "backButton", Vector2(-400.0f, 760.0f), Vector2(200.0f, 120.0f), Theme::ButtonKind::Danger,
                        caption);
    caption->SetText("<");
    lblSelectArea =
        label(panel, "lblSelectArea", Vector2(0.0f, 590.0f), Vector2(900.0f, 100.0f), Theme::TextRole::Heading);

    // The area's picture in a masked window; paging slides the old one out and the new one in.
    GameObject& window = panel.AddChild("StageWindow");
    ScreenTemplates::Place(window, Vector2(0.0f, kIconY), Vector2(kIconWidth, kIconHeight));
    // Cuts off what lies outside the window. Both pictures are as wide as the window, so at rest
    // one fills it and the other is hidden beside it.
    window.AddComponent<platform::RectMask2D>();
    m_iconWindow = &window.transform();
    auto stageIcon = [&window](const char* name, float x) {
        GameObject& icon = window.AddChild(name);
        ScreenTemplates::Place(icon, Vector2(x, 0.0f), Vector2(kIconWidth, kIconHeight));
        platform::Image& image = icon.AddComponent<platform::Image>();
        image.SetColor(platform::Color::White);
        image.SetGradientBottom(platform::Color(0.82f, 0.86f, 0.95f, 1.0f));
        image.SetCornerRadius(Theme::kCorner);
        image.SetOutline(Theme::kOutline, Theme::kCardEdge);
        // The area's name across the bottom of its picture.
        return &image;
    };
    // These are the rest places that SetSelectedAreaImage restores: the left picture waits one
    // width outside the window and the right one is the picture on view.
    stageIconLeft = stageIcon("stageIconLeft", -kIconWidth);
    stageIconRight = stageIcon("stageIconRight", 0.0f);

    // The padlock over a closed area: a shackle ring over a rounded body.
    GameObject& lock = panel.AddChild("lockIcon");
    ScreenTemplates::Place(lock, Vector2(0.0f, kIconY - 40.0f), Vector2(150.0f, 120.0f));
    lockIcon = &lock.AddComponent<platform::Image>();
    lockIcon->SetColor(Theme::kPrimaryTop);
    lockIcon->SetGradientBottom(Theme::kPrimaryBottom);
    lockIcon->SetCornerRadius(Theme::kSmallCorner);
    lockIcon->SetOutline(Theme::kOutline, Theme::kPrimaryEdge);
    // The shackle: two posts and a bar above the body.
    GameObject& shackle = lock.AddChild("Shackle");
    ScreenTemplates::Place(shackle, Vector2(0.0f, 75.0f), Vector2(110.0f, 110.0f));
    const std::pair<Vector2, Vector2> bars[] = {{Vector2(-43.0f, 5.0f), Vector2(24.0f, 60.0f)},
                                                {Vector2(43.0f, 5.0f), Vector2(24.0f, 60.0f)},
                                                {Vector2(0.0f, 43.0f), Vector2(110.0f, 24.0f)}};
    for (const auto& [at, size] : bars) {
        GameObject& bar = shackle.AddChild("Bar");
        ScreenTemplates::Place(bar, at, size);
        platform::Image& piece = bar.AddComponent<platform::Image>();
        piece.SetColor(Theme::kPrimaryEdge);
        piece.SetCornerRadius(10.0f);
    }
    GameObject& keyhole = lock.AddChild("Keyhole");
    ScreenTemplates::Place(keyhole, Vector2(0.0f, 0.0f), Vector2(34.0f, 34.0f));
    platform::Image& hole = keyhole.AddComponent<platform::Image>();
    hole.SetShape(platform::ImageShape::Ellipse);
    hole.SetColor(Theme::kInk);

    GameObject& alert = panel.AddChild("redAlert");
    // Sits 20 units in from the picture's top right corner: x is 320 - 20 = 300 and y is 250 + 230
    // - 20 = 460.
    ScreenTemplates::Place(alert, Vector2(kIconWidth / 2.0f - 20.0f, kIconY + kIconHeight / 2.0f - 20.0f),
                           Vector2(56.0f, 56.0f));
    redAlert = &alert.AddComponent<platform::Image>();
    redAlert->SetShape(platform::ImageShape::Ellipse);
    redAlert->SetColor(Theme::kDangerBottom);
    alert.SetActive(false);

    platform::Text* arrow = nullptr;
    leftButton = button(panel, "leftButton", Vector2(-435.0f, kIconY), Vector2(130.0f, 200.0f),
                        Theme::ButtonKind::Secondary, arrow);
    arrow->SetText("<");
    rightButton = button(panel, "rightButton", Vector2(435.0f, kIconY), Vector2(130.0f, 200.0f),
                         Theme::ButtonKind::Secondary, arrow);
    arrow->SetText(">");

    // One dot per possible area; the first count-of-areas show.
    bulletOn = std::make_shared<platform::Sprite>(platform::Sprite{"bullet_on", "ui_super_car_buttons", {}, Vector2(0.5f), {}});
    bulletOff = std::make_shared<platform::Sprite>(platform::Sprite{"bullet_off", "ui_super_car_buttons", {}, Vector2(0.5f), {}});
    buttonYellow = std::make_shared<platform::Sprite>(platform::Sprite{"button_yellow", "ui_super_car_buttons", {}, Vector2(0.5f), {}});
    buttonBlue = std::make_shared<platform::Sprite>(platform::Sprite{"button_blue", "ui_super_car_buttons", {}, Vector2(0.5f), {}});
    GameObject& dots = panel.AddChild("bullets");
    ScreenTemplates::Place(dots, Vector2(0.0f, -20.0f), Vector2(60.0f * kMaxAreas, 40.0f));
    bullets.clear();
    // Dots are made for the largest number of areas and start hidden. ComputeLockStates shows as
    // many as the loaded list needs, so a new list does not need a new layout.
    for (int i = 0; i < kMaxAreas; ++i) {
        platform::Image& dot = Theme::AddIcon(dots, "bullet" + std::to_string(i), platform::ImageShape::Ellipse,
                                              Vector2(0.0f), 30.0f);
        dot.gameObject().SetActive(false);
        bullets.push_back(&dot);
    }

    // The vehicles' stage: the preview camera's square picture of the vehicle.
    platform::Image& stage = ScreenTemplates::AddPanel(panel, "VehicleStage", Vector2(0.0f, -300.0f), Vector2(760.0f, 440.0f));
    stage.SetColor(Theme::kCardTop);
    stage.SetGradientBottom(Theme::kCardBottom);
    GameObject& picture = stage.gameObject().AddChild("vehicle3D");
    ScreenTemplates::Place(picture, Vector2(0.0f), Vector2(440.0f, 440.0f));
    vehicle3D = &picture.AddComponent<platform::RawImage>();
    // The preview is for looking at; it must not catch touches meant for the interface.
    vehicle3D->SetRaycastTarget(false);

    lblCost = label(panel, "lblCost", Vector2(0.0f, -590.0f), Vector2(860.0f, 80.0f), Theme::TextRole::Heading);
    // Needed for the "<sprite=1>" tag that SetGoLabels puts after the price; as plain text the tag
    // itself would be shown.
    lblCost->SetRichText(true);
    buyButton = button(panel, "buyButton", Vector2(0.0f, -740.0f), Vector2(520.0f, 160.0f), Theme::ButtonKind::Primary,
                       lblButtonGo);

    // The screen particles: a camera of their own drawn into a picture over the screen.
    GameObject& particleCamera = gameObject().AddChild("uiParticleCamera");
    particleCamera.transform().SetLocalPosition(platform::Vector3(0.0f, 0.0f, -10.0f));
    uiParticleCamera = &particleCamera.AddComponent<platform::Camera>();
    uiParticleCamera->SetEnabled(false);
    GameObject& particles = gameObject().AddChild("uiParticleRawImage");
    ScreenTemplates::Stretch(particles);
    uiParticleRawImage = &particles.AddComponent<platform::RawImage>();
    uiParticleRawImage->SetColor(platform::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // This picture is stretched over the whole screen, so as a raycast target it would take the
    // touches meant for the buttons below it.
    uiParticleRawImage->SetRaycastTarget(false);
}

// --- set-up ---

void SelectCarUI::SetUIManager(IUIManager* uiManager) {
    // The base call comes first because InitVariable ends in LoadData, which reaches the game
    // through m_uiManager.
    BasicScreenUI::SetUIManager(uiManager);
    IMainGameManager* game = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_gameplaySetting = game ? &game->gameplaySetting() : nullptr;
    m_gameplayManager = game ? game->gameplayManager() : nullptr;
    InitVariable();
}

// Expects the layout from Awake: bind skips null buttons, so a button that does not exist yet
// would be left without its action. Running it again is fine, as it replaces the listeners and
// reloads the list.
void SelectCarUI::InitVariable() {
    m_animator = gameObject().GetComponent<platform::Animator>();
    // Listeners hold a weak reference, so a click arriving after the screen is gone does nothing
    // instead of using a dead pointer.
    platform::Weak<SelectCarUI> self(this);
    auto bind = [self](platform::Button* b, auto action) {
        if (!b) return;
        // Clearing first keeps a second SetUIManager from adding a second listener, which would
        // page two areas per click.
        b->onClick().RemoveAllListeners();
        b->onClick().AddListener([self, action] {
            if (SelectCarUI* screen = self.get()) action(*screen);
        });
    };
    bind(leftButton, [](SelectCarUI& s) { s.ChangeScreen(true); });
    bind(rightButton, [](SelectCarUI& s) { s.ChangeScreen(false); });
    bind(backButton, [](SelectCarUI& s) { s.OnBackButtonPress(); });
    bind(buyButton, [](SelectCarUI& s) { s.OnBuyButtonClick(); });
    LoadData();
}

void SelectCarUI::LoadData() {
    IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr;
    m_dataList = SuperCarDataList::Load(game ? game->assetManager() : nullptr);
    m_areaIcons = platform::SpritePack::Load(kIconSheet).sprites();
    ComputeLockStates();
}

// Replaces the loaded list. The index goes back to 0 because the old one may lie past the end of
// the new list, and the lock states are rebuilt because they are matched to the rows by position.
void SelectCarUI::SetData(SuperCarDataList data) {
    m_dataList = std::move(data);
    m_selectedIndex = 0;
    ComputeLockStates();
}

// Must run after each change of m_dataList: m_lockState has one entry per row, in the same order.
// It records the level condition alone, not the assets. Show does not call it, and that is how an
// area whose level was reached later is still marked locked and gets its animation.
void SelectCarUI::ComputeLockStates() {
    if (m_dataList.supercarData.size() > bullets.size())
        platform::Log::Warning("Super car: " + std::to_string(m_dataList.supercarData.size()) + " areas for " +
                               std::to_string(bullets.size()) + " page dots; the dots past the last stay hidden");
    const int level = Multiplier();
    m_lockState.clear();
    for (const SuperCarData& row : m_dataList.supercarData)
        m_lockState.push_back(level < row.unlock_multiplier ? LOCK_LOCKED : LOCK_UNLOCKED);
    for (std::size_t i = 0; i < bullets.size(); ++i)
        if (bullets[i]) bullets[i]->gameObject().SetActive(i < m_dataList.supercarData.size());
}

// --- open and close ---

void SelectCarUI::Show() {
    PlayUISound(Paths::SFX_UI_GENERAL_POP_MENU);
    // A fresh texture is made for each opening and given up in Hide, so it takes no memory while
    // the screen is closed.
    m_tmpRT = platform::RenderTexture::Create(256, 256, 0, platform::RenderTextureFormat::ARGB32);
    if (uiParticleCamera) uiParticleCamera->SetTargetTexture(m_tmpRT);
    if (uiParticleRawImage) uiParticleRawImage->SetTexture(m_tmpRT);
    if (m_gameplayManager) m_gameplayManager->SetRunCameraActive(false);
    if (!m_superCarUI3D && m_uiManager)
        if (IMainGameManager* game = m_uiManager->GetMainGameManager())
            if (IUI3DManager* ui3D = game->ui3DManager()) m_superCarUI3D = ui3D->GetUI<SuperCarUI3D>(Paths::UI_SUPER_CAR_3D);
    gameObject().SetActive(true);
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_CURRENCY);
    if (m_superCarUI3D) {
        // The preview is shown before its texture is fetched and handed to the picture; Hide
        // undoes this in reverse.
        m_superCarUI3D->Show();
        if (vehicle3D) vehicle3D->SetTexture(m_superCarUI3D->GetRenderTexture());
    }
    m_selectedIndex = 0;
    m_paying = false;
    // A value of 1 means "no slide running", so Update leaves the pictures where
    // SetSelectedAreaImage puts them.
    m_slide = 1.0f;
    SetLabels();
    // Also undoes a lock left over from the last visit: after a successful payment the buttons
    // stay disabled until the screen opens again.
    SetAllButton(true);
    SetIsButtonClickable();
    SetSelectedAreaImage();
    if (m_animator) m_animator->Play("UIDefault", 0, 0.0f);
}

void SelectCarUI::Hide() {
    if (redAlert) redAlert->gameObject().SetActive(false);
    PlayUISound(Paths::SFX_UI_GENERAL_CLOSE);
    if (m_uiManager) m_uiManager->HideUI(Paths::UI_CURRENCY);
    if (m_gameplayManager) m_gameplayManager->SetRunCameraActive(true);
    // The pictures and the camera let go of their textures before m_tmpRT is reset. Otherwise they
    // would still hold the texture and UnloadUnusedAssets could not count it as unused.
    if (vehicle3D) vehicle3D->SetTexture(nullptr);
    if (m_superCarUI3D) m_superCarUI3D->Hide();
    if (uiParticleCamera) uiParticleCamera->SetTargetTexture(nullptr);
    if (uiParticleRawImage) uiParticleRawImage->SetTexture(nullptr);
    m_tmpRT.reset();
    platform::Application::UnloadUnusedAssets();
    gameObject().SetActive(false);
}

// The main menu is opened here and not in Hide, because StartRun also hides the screen but goes on
// to the ride.
void SelectCarUI::OnBackButtonPress() {
    Hide();
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
}

// Takes the way back through the main menu, so that menu is shown before the friendship screen is
// opened.
void SelectCarUI::OnGoToScreenClick() {
    OnBackButtonPress();
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_FRIENDSHIP);
}

// --- labels and state ---

void SelectCarUI::SetLabels() {
    if (!m_uiManager) return;
    const GameLanguage& language = m_uiManager->GetLanguage();
    if (lblSuperCar) lblSuperCar->SetText(language.GetText(LangID::LABEL_SUPERCAR_TITLE));
    const SuperCarData* row = GetSelectedStage();
    if (lblSelectArea)
        lblSelectArea->SetText(language.GetText(LangID::LABEL_SUPERCAR_HEADER) + " : " +
                               (row ? AreaName(row->area_id) : std::string()));
}

// The footnote names the reason: with the assets present it gives the multiplier the area needs,
// otherwise it says that the area's assets are missing. The asset check looks at the selected
// area, so row must be that one.
void SelectCarUI::SetLockedLabels(const SuperCarData& row) {
    if (!m_uiManager) return;
    const GameLanguage& language = m_uiManager->GetLanguage();
    if (lblButtonGo) lblButtonGo->SetText(language.GetText(LangID::LABEL_SUPERCAR_LOCKED_BUTTON));
    if (lblCost)
        lblCost->SetText(IsAreaAssetAvailable()
                             ? Format(language.GetText(LangID::LABEL_SUPERCAR_LOCKED_FOOTNOTE),
                                      std::to_string(row.unlock_multiplier))
                             : language.GetText(LangID::LABEL_SUPERCAR_NO_ASSET_FOOTNOTE));
    if (lockIcon) lockIcon->gameObject().SetActive(true);
}

void SelectCarUI::SetGoLabels(const SuperCarData& row) {
    if (!m_uiManager) return;
    const GameLanguage& language = m_uiManager->GetLanguage();
    if (lblButtonGo) lblButtonGo->SetText(language.GetText(LangID::LABEL_SUPERCAR_GO_BUTTON));
    if (lblCost)
        lblCost->SetText(Format(language.GetText(LangID::LABEL_SUPERCAR_GO_FOOTNOTE), std::to_string(row.price)) +
                         "<sprite=1>");
    if (lockIcon) lockIcon->gameObject().SetActive(false);
}

// Runs from the unlock animation's key frame at 0.9 seconds. It reads the selection at that
// moment, and does nothing when the list is empty.
void SelectCarUI::UpdateUnlockedLabel() {
    if (const SuperCarData* row = GetSelectedStage()) SetGoLabels(*row);
}

void SelectCarUI::PlayUnlockingSound() { PlayUISound("UI/screen_friendship_tansy_levelup"); }

void SelectCarUI::PlayUnlockStarSound() { PlayUISound("UI/screen_friendship_universal_levelup"); }

// Despite its name this changes labels and padlock, not whether a button reacts; SetAllButton does
// that. A closed area's buy button therefore still takes clicks, and OnBuyButtonClick answers them
// with the "Locked" animation.
void SelectCarUI::SetIsButtonClickable() {
    const SuperCarData* row = GetSelectedStage();
    if (!row) {
        // No areas: nothing to ride to.
        if (lblButtonGo && m_uiManager) lblButtonGo->SetText(m_uiManager->GetLanguage().GetText(LangID::LABEL_SUPERCAR_LOCKED_BUTTON));
        if (lblCost) lblCost->SetText({});
        if (lockIcon) lockIcon->gameObject().SetActive(true);
        return;
    }
    // The locked look is set first and replaced if the area is open. In the unlock case the locked
    // texts stay on purpose until the animation calls UpdateUnlockedLabel.
    SetLockedLabels(*row);
    if (!IsOpen(*row)) return;
    const std::size_t at = static_cast<std::size_t>(m_selectedIndex);
    if (at >= m_lockState.size() || m_lockState[at] != LOCK_LOCKED) {
        SetGoLabels(*row);
        return;
    }
    // Opened since the screen was bound: the unlock animation plays once.
    if (lockIcon) lockIcon->gameObject().SetActive(false);
    // The padlock is already hidden at this point, and the "Go" texts follow during the animation.
    if (m_animator) m_animator->SetTrigger("Unlock");
    const int level = Multiplier();
    // Marks each row the level now reaches, not just the selected one. At multiplier 5, locked
    // rows needing 3 and 5 both become unlocked, so one animation stands for the whole step and
    // the other area simply shows its "Go" labels.
    for (std::size_t i = 0; i < m_lockState.size(); ++i)
        if (m_lockState[i] == LOCK_LOCKED && level >= m_dataList.supercarData[i].unlock_multiplier)
            m_lockState[i] = LOCK_UNLOCKED;
}

void SelectCarUI::SetSelectedAreaImage() {
    const SuperCarData* row = GetSelectedStage();
    ShowVehicleOf(row);
    const std::shared_ptr<const platform::Sprite> icon = row ? IconOf(*row) : nullptr;
    // Both pictures get the same sprite. ShowSelectedStage relies on this when it copies the old
    // picture from one side to the other, and it hides the jump back to the rest places after a
    // slide.
    if (stageIconLeft) stageIconLeft->SetSprite(icon);
    if (stageIconRight) stageIconRight->SetSprite(icon);
    for (platform::Image* dot : bullets) {
        if (!dot) continue;
        dot->SetSprite(bulletOff);
        dot->SetColor(Theme::kCardEdge);
    }
    // The selection can lie past the last dot when there are more areas than dots; then no dot is
    // lit.
    if (m_selectedIndex >= 0 && static_cast<std::size_t>(m_selectedIndex) < bullets.size() && bullets[m_selectedIndex]) {
        bullets[m_selectedIndex]->SetSprite(bulletOn);
        bullets[m_selectedIndex]->SetColor(Theme::kPrimaryBottom);
    }
    // Rest places: the shown area in the window, the other beside it.
    if (stageIconLeft)
        platform::RectTransform::Ensure(stageIconLeft->gameObject()).SetAnchoredPosition(Vector2(-kIconWidth, 0.0f));
    if (stageIconRight)
        platform::RectTransform::Ensure(stageIconRight->gameObject()).SetAnchoredPosition(Vector2(0.0f, 0.0f));
    // Dots centred under the window, as many as there are areas.
    const int shown = static_cast<int>(std::min(m_dataList.supercarData.size(), bullets.size()));
    // Dots stand 60 units apart around the middle: three areas give -60, 0 and 60, four give -90,
    // -30, 30 and 90.
    for (int i = 0; i < shown; ++i)
        platform::RectTransform::Ensure(bullets[i]->gameObject())
            .SetAnchoredPosition(Vector2(60.0f * (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.0f), 0.0f));
}

// --- paging ---

void SelectCarUI::ChangeScreen(bool goLeft) {
    const int count = static_cast<int>(m_dataList.supercarData.size());
    // Leaving early also protects the modulo below, which would divide by zero on an empty list.
    if (count == 0) {
        platform::Log::Warning("Super car: no areas to page through");
        return;
    }
    PlayUISound(Paths::SFX_UI_GENERAL_POP);
    if (goLeft) {
        if (m_animator) m_animator->SetTrigger("Left");
        // Paging wraps at both ends. With five areas, left from 0 goes to 4 and right from 4 goes
        // to 0; with a single area both directions lead back to it.
        m_selectedIndex = m_selectedIndex - 1 < 0 ? count - 1 : m_selectedIndex - 1;
    } else {
        if (m_animator) m_animator->SetTrigger("Right");
        m_selectedIndex = (m_selectedIndex + 1) % count;
    }
    ShowSelectedStage(goLeft);
    // A pause still waiting is stopped first; otherwise it would enable the buttons and put the
    // pictures at rest in the middle of the new slide.
    StopRoutine(m_pause);
    m_pause = StartRoutine(ButtonPause(goLeft));
}

void SelectCarUI::ShowSelectedStage(bool goLeft) {
    const SuperCarData* row = GetSelectedStage();
    const std::shared_ptr<const platform::Sprite> icon = row ? IconOf(*row) : nullptr;
    if (stageIconLeft && stageIconRight) {
        // The side the new area comes from gets the new sprite, and the other keeps the old one.
        // Going left, the right picture carries the old area out of the window while the left one
        // comes in.
        if (goLeft) {
            stageIconRight->SetSprite(stageIconLeft->sprite());
            stageIconLeft->SetSprite(icon);
        } else {
            stageIconLeft->SetSprite(stageIconRight->sprite());
            stageIconRight->SetSprite(icon);
        }
    }
    SetLabels();
    ShowVehicleOf(row);
    // Starts the slide that Update carries on. The sprites are already in place, so the first
    // moved frame shows the right pair.
    m_slide = 0.0f;
    m_slideLeft = goLeft;
}

// Blocks paging and buying while the slide runs, then settles the screen. The wait equals the
// slide's length in Update. Labels and padlock are judged at the end, so until then they still
// show the state of the area being left.
platform::Routine SelectCarUI::ButtonPause(bool /*goLeft*/) {
    SetAllButton(false);
    co_await platform::WaitForSeconds(kButtonPause);
    SetAllButton(true);
    SetIsButtonClickable();
    // The slide has ended: both icons show the new area and its dot lights up.
    m_slide = 1.0f;
    SetSelectedAreaImage();
    if (m_animator) m_animator->Play("UIResetLocked", 0, 0.0f);
}

void SelectCarUI::Update() {
    // The paging slide: going right the pictures move left, the new one coming in from the right.
    if (m_slide < 1.0f && stageIconLeft && stageIconRight) {
        // Dividing by kButtonPause makes the slide last that many seconds at any frame rate. The
        // limit of 1 makes the last step land exactly on the full width.
        m_slide = std::min(1.0f, m_slide + platform::Time::deltaTime() / kButtonPause);
        // Eases in and out: a quarter of the way through, 0.0625 * 2.5 gives 0.156, so the picture
        // has moved 100 of 640 units; at the half it has moved 320.
        const float eased = m_slide * m_slide * (3.0f - 2.0f * m_slide);
        const float offset = eased * kIconWidth;
        auto& left = platform::RectTransform::Ensure(stageIconLeft->gameObject());
        auto& right = platform::RectTransform::Ensure(stageIconRight->gameObject());
        // The two pictures stay exactly one width apart, so no gap shows between them. Going left
        // they run from -640 and 0 to 0 and 640; going right from 0 and 640 to -640 and 0.
        if (m_slideLeft) {
            left.SetAnchoredPosition(Vector2(-kIconWidth + offset, 0.0f));
            right.SetAnchoredPosition(Vector2(offset, 0.0f));
        } else {
            left.SetAnchoredPosition(Vector2(-offset, 0.0f));
            right.SetAnchoredPosition(Vector2(kIconWidth - offset, 0.0f));
        }
    }
}

void SelectCarUI::ShowVehicleOf(const SuperCarData* row) {
    // Cleared first, so that m_shownModel is empty and not the previous area's model when the row,
    // the preview or the model is missing.
    m_shownModel.Reset();
    if (!row || !m_superCarUI3D) return;
    const auto it = m_superCarUI3D->vehicleList.find(row->vehicle);
    if (it == m_superCarUI3D->vehicleList.end() || !it->second) return;
    m_shownModel = it->second;
    // The preview shows the row's vehicle alone.
    for (auto& [kind, model] : m_superCarUI3D->vehicleList)
        if (model) model->SetActive(model == it->second);
}

void SelectCarUI::SetAllButton(bool interactable) {
    // The back button is left out, so the player can still leave during a slide or a payment.
    for (platform::Button* b : {buyButton, leftButton, rightButton})
        if (b) b->SetInteractable(interactable);
}

void SelectCarUI::SetButtonAvailable() {
    if (!buyButton) return;
    if (auto* picture = buyButton->gameObject().GetComponent<platform::Image>()) picture->SetSprite(buttonYellow);
    // The old listener goes first, because the same button can also carry the way to the
    // friendship screen and must not do both.
    buyButton->onClick().RemoveAllListeners();
    platform::Weak<SelectCarUI> self(this);
    buyButton->onClick().AddListener([self] {
        if (SelectCarUI* screen = self.get()) screen->OnBuyButtonClick();
    });
}

void SelectCarUI::SetButtonUnavailable() {
    if (!buyButton) return;
    if (auto* picture = buyButton->gameObject().GetComponent<platform::Image>()) picture->SetSprite(buttonBlue);
    buyButton->onClick().RemoveAllListeners();
    platform::Weak<SelectCarUI> self(this);
    buyButton->onClick().AddListener([self] {
        if (SelectCarUI* screen = self.get()) screen->OnGoToScreenClick();
    });
}

// --- go ---

void SelectCarUI::OnBuyButtonClick() {
    const SuperCarData* selected = GetSelectedStage();
    // m_paying stops a second click from paying twice while the wallet's answer is awaited.
    if (!selected || m_paying) return;
    // A copy, since the selected row is a pointer into m_dataList and would not outlive a replaced
    // list.
    const SuperCarData row = *selected;
    if (!IsOpen(row)) {
        if (m_animator) m_animator->SetTrigger("Locked");
        if (m_gameplayManager) m_gameplayManager->PlayGameplaySound("boss_coin_extract", false);
        return;
    }
    if (!GetSelectedVehicle(row)) return;  // logged: the area's vehicle kind has no ride
    CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    if (!wallet) {
        platform::Log::Warning("Super car: no wallet to pay the ride");
        return;
    }
    // Having exactly the price is enough. This check spares the request and offers the popup; the
    // payment itself is still decided by DecreaseCoin.
    if (wallet->Coin() < row.price) {
        PlayUISound(Paths::SFX_UI_GENERAL_POP_MENU);
        if (m_uiManager) {
            platform::Weak<SelectCarUI> self(this);
            if (Popup* popup = m_uiManager->GetUI<Popup>(Paths::UI_POPUP_NEED_MORE_COIN))
                // The popup keeps its action for later askers: it closes this screen only while it shows.
                popup->SetPositiveButtonAction([self] {
                    if (SelectCarUI* screen = self.get(); screen && screen->gameObject().activeSelf()) screen->Hide();
                });
            m_uiManager->ShowPopUpNeedMoreCoin();
        }
        return;
    }
    Pay(row);
}

// Called after OnBuyButtonClick has found a wallet and enough coins. The lock and the flag are set
// before the request, so they already hold if an answer comes at once.
void SelectCarUI::Pay(const SuperCarData& row) {
    SetAllButton(false);
    m_paying = true;
    platform::Weak<SelectCarUI> self(this);
    CurrencyServerManager::instance()->DecreaseCoin(
        row.price, "shop", CurrencyServerManager::kRideReference,
        [self, row](const platform::json::JsonValue&) {
            if (SelectCarUI* screen = self.get()) screen->StartRun(row);
        },
        false, true,
        // Nothing is taken and nothing is ridden: the player may try again.
        [self](const platform::json::JsonValue&) {
            SelectCarUI* screen = self.get();
            if (!screen) return;
            platform::Log::Warning("Super car: the ride's payment failed; no coins taken, no ride");
            // Failure must undo both locks: with the flag left set, the enabled buy button would
            // ignore further clicks.
            screen->m_paying = false;
            screen->SetAllButton(true);
            screen->SetIsButtonClickable();
        },
        false);
}

// Reached from the payment's success callback. The screen closes with Hide and not
// OnBackButtonPress, so the main menu does not open over the ride, and Hide also turns the run
// camera back on.
void SelectCarUI::StartRun(const SuperCarData& row) {
    m_paying = false;
    const SuperCarVehicle* vehicle = m_dataList.GetVehicle(row.vehicle);
    if (vehicle && m_gameplayManager) m_gameplayManager->StartGameWCar(row, *vehicle);
    PlayUISound("UI/screen_main_menu_play_button");
    Hide();
}

void SelectCarUI::PlayUISound(std::string_view name) const {
    if (IMainGameManager* game = m_uiManager ? m_uiManager->GetMainGameManager() : nullptr) game->PlayUISound(name);
}

}  // namespace pimo
