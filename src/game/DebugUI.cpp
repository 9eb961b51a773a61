/*
 * Builds and runs a developer overlay that is compiled only with PIMO_DEV_BUILD: frame rate,
 * connection and account lights, wallet figures and cheat buttons. BuildTemplate makes the object
 * tree and keeps pointers into it in a Layout, which RemapReferences redirects to a clone's own
 * objects. Awake finds the buttons by their names and subscribes to the connection and account
 * events, which drive the counters and lights. Update polls the rest and compares it with what was
 * last shown. The cheats go through the game manager, the track or the wallet, and skip their work
 * when the one they need is missing.
 */
#include "game/DebugUI.hpp"

#if PIMO_DEV_BUILD

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "account/SecuredAccountManager.hpp"
#include "core/DailyTaskType.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IInventoryItemManager.hpp"
#include "core/IMainGameManager.hpp"
#include "track/ITreadmillManager.hpp"
#include "core/PartsType.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "game/MainGameManager.hpp"
#include "hero/IMainCharacter.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/app/Application.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/text/InvariantText.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"
#include "social/DailyTasksManager.hpp"
#include "track/ForceWorldLevel.hpp"

namespace pimo {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Text;
using platform::Vector2;

namespace {

// The shortest text that reads back as the same number ("20", "20.5").
std::string Number(float value) {
    // The shortest form of a float stays well under 32 characters (-1.17549435e-38 has 15), so the
    // result's error code is not looked at.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Up to four decimals, without trailing zeros ("{0:0.####}").
std::string Decimals4(double value) {
    // Large enough for the widest float: a sign, 39 digits, the point and four decimals make 45
    // characters plus the terminator.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string text(buffer);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // 20.5 is printed as 20.5000 and trimmed to 20.5; 20 is printed as 20.0000, trimmed to "20."
    // and loses its point here.
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative such as -0.00001 is printed as -0.0000 and would otherwise show as a
    // negative zero.
    if (text == "-0") text = "0";
    return text;
}

// Sets `text` to `head` + `tail` through a buffer of its own, so that a
// changing line takes no heap copy.
void SetJoined(platform::Text& text, std::string_view head, std::string_view tail) {
    char buffer[256];
    // The head has first claim on the buffer and the tail gets what is left. After the 7 bytes of
    // "Anim : " there is room for 249 more; anything longer is cut without notice.
    const std::size_t h = std::min(head.size(), sizeof buffer);
    std::memcpy(buffer, head.data(), h);
    const std::size_t t = std::min(tail.size(), sizeof buffer - h);
    std::memcpy(buffer + h, tail.data(), t);
    text.SetText(std::string_view(buffer, h + t));
}

// A whole number, blanks around it allowed; nothing for anything else ("12a").
std::optional<int> ParseWhole(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a minus but no plus, so a typed "+5" has to lose its sign first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Three ways to fail: nothing typed, a value that is no int (also one too large for it), or
    // characters left over after the digits.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Ties the item name offered in the cheat list to the parts type whose number GrantParts uses as
// an index.
struct PartName {
    const char* item;
    PartsType index;
};
// Searched by GetCheatItem. A name offered in kCheatItems but absent here grants nothing, apart
// from those GetCheatItem handles itself.
constexpr PartName kParts[] = {
    {"parts_pimo", PartsType::PimoPowerUpParts},   {"parts_nessa", PartsType::NessaPowerUpparts},
    {"parts_brumo", PartsType::BrumoPowerUpParts}, {"parts_zeph", PartsType::ZephPowerUpParts},
    {"parts_tansy", PartsType::TansyPowerUpParts}, {"parts_lulo", PartsType::LuloPowerUpParts},
    {"parts_coinjar", PartsType::CoinCollectorParts}, {"parts_pow1", PartsType::PimoPowerUp},
    {"parts_pow2", PartsType::LuloPowerUp},
};
// The types sent to the server after "parts_all". It is longer than kParts: the power-ups of
// Tansy, Zeph, Brumo and Nessa have no cheat entry of their own.
constexpr PartsType kAllParts[] = {
    PartsType::PimoPowerUpParts, PartsType::NessaPowerUpparts, PartsType::BrumoPowerUpParts,
    PartsType::ZephPowerUpParts, PartsType::TansyPowerUpParts, PartsType::LuloPowerUpParts,
    PartsType::CoinCollectorParts, PartsType::PimoPowerUp,     PartsType::LuloPowerUp,
    PartsType::TansyPowerUp,     PartsType::ZephPowerUp,       PartsType::BrumoPowerUp,
    PartsType::NessaPowerUp,
};

// The option texts double as arguments: SpawnPowerup passes the chosen one on to the track
// unchanged, so rewording an entry changes what is asked for.
const char* const kPickups[] = {"Coin", "GachaCoin", "Helmet", "Potion", "Magnet", "Shoes",
                                "Gasing", "Jetpack", "CoinBlaster", "PowerBall"};
// GetCheatItem compares these in lower case with its own literals and with kParts, so a new entry
// needs a branch or a row there.
const char* const kCheatItems[] = {"coin",       "diamond",     "gachacoin",   "parts_all",     "parts_pimo",
                                   "parts_nessa", "parts_brumo", "parts_zeph",  "parts_tansy",   "parts_lulo",
                                   "parts_coinjar", "parts_pow1", "parts_pow2"};

constexpr Color kPanelColour = Color::FromBytes(16, 24, 48, 200);

// Adds a white text line, centred in x unless the caller moves it afterwards. Rich text is off, so
// that markup characters in a chunk or state name are shown as they are.
Text& Line(GameObject& parent, std::string name, float y, float height = 40.0f, float width = 520.0f) {
    Text& text = ScreenTemplates::AddLabel(parent, std::move(name), Vector2(0.0f, y), Vector2(width, height), 30.0f);
    text.SetColor(Color::White);
    text.SetRichText(false);
    return text;
}

// Adds a round lamp with its caption 34 units below. It starts black; ShowCounters or SetLights
// gives it its colour later.
Image& Light(GameObject& parent, std::string name, float x, float y, const char* caption) {
    Image& light = Theme::AddIcon(parent, std::move(name), platform::ImageShape::Ellipse, Vector2(x, y), 30.0f);
    light.SetColor(DebugUI::kBlack);
    Text& label = ScreenTemplates::AddLabel(parent, std::string(caption), Vector2(x, y - 34.0f), Vector2(90.0f, 28.0f), 22.0f);
    label.SetColor(Color::White);
    label.SetText(caption);
    return light;
}

Button& Small(GameObject& parent, std::string name, const Vector2& position, const char* caption,
              const Vector2& size = Vector2(160.0f, 70.0f)) {
    // AddButton hands the label back through this pointer, which is why it is used right after the
    // call.
    Text* label = nullptr;
    Button& button = ScreenTemplates::AddButton(parent, std::move(name), position, size, label);
    label->SetText(caption);
    label->SetRichText(false);
    label->SetFontSize(28.0f);
    return button;
}

// Builds a dropdown whose options are fixed at creation. Handlers read the chosen option's text,
// so the texts are part of the logic and not just display.
platform::Dropdown& Choice(GameObject& parent, std::string name, const Vector2& position,
                           const std::vector<std::string>& options) {
    GameObject& object = parent.AddChild(std::move(name));
    ScreenTemplates::Place(object, position, Vector2(320.0f, 70.0f));
    Image& picture = object.AddComponent<Image>();
    picture.SetColor(Color::White);
    picture.SetCornerRadius(12.0f);
    platform::Dropdown& dropdown = object.AddComponent<platform::Dropdown>();
    dropdown.SetTargetGraphic(&picture);
    Text& caption = ScreenTemplates::AddLabel(object, "Label", Vector2(0.0f), Vector2(300.0f, 60.0f), 28.0f);
    caption.SetRichText(false);
    dropdown.SetCaptionText(&caption);
    dropdown.SetItemHeight(64.0f);
    dropdown.AddOptions(options);
    return dropdown;
}

// The places the badge and its toggle may stand, as moves from the top left corner in layout
// units: the other top corner, the bottom corners, the middles of the top and bottom edges and of
// the sides.
constexpr Vector2 kPlaces[] = {{0.0f, 0.0f},      {685.0f, 0.0f},     {0.0f, -1840.0f}, {685.0f, -1840.0f},
                               {342.0f, 0.0f},    {342.0f, -1840.0f}, {0.0f, -920.0f},  {685.0f, -920.0f}};
// Positions of the pair at place 0. The other places are added to both, so the two keep their
// distance of 190: the second place puts the badge at x = 285 and the toggle at x = 475.
constexpr Vector2 kBadgeHome(-400.0f, 920.0f);
constexpr Vector2 kToggleHome(-210.0f, 920.0f);

// Rectangles that only share an edge do not meet, since the common part must have both a width and
// a height.
bool Meet(const platform::UiRect& a, const platform::UiRect& b) {
    const platform::UiRect common = a.Intersect(b);
    return common.width > 0.0f && common.height > 0.0f;
}

}  // namespace

// --- template ---

void DebugUI::BuildTemplate(GameObject& root) {
    // Object names below are a contract with Awake, which looks the buttons up by path; renaming
    // or moving one here leaves it without a handler.
    ScreenTemplates::Stretch(root);
    Layout l;

    // Always shown: the frame rate and the version, top left, over a dark strip.
    GameObject& badge = root.AddChild("Badge");
    ScreenTemplates::Place(badge, kBadgeHome, Vector2(260.0f, 70.0f));
    Image& badgeImage = badge.AddComponent<Image>();
    badgeImage.SetColor(kPanelColour);
    badgeImage.SetCornerRadius(12.0f);
    // The badge is display only and must not catch touches meant for what lies under it.
    badgeImage.SetRaycastTarget(false);
    l.fpsText = &Line(badge, "fpsText", 14.0f, 36.0f, 240.0f);
    l.version = &Line(badge, "version", -18.0f, 28.0f, 240.0f);
    Small(root, "ToggleDebugPanel", kToggleHome, "DBG", Vector2(110.0f, 70.0f));

    // Holds both the info and the cheat panel, so one switch hides them together. The badge, the
    // toggle and debugTextParent hang on the root and stay visible without it.
    l.debugPanel = &root.AddChild("debugPanel");
    ScreenTemplates::Place(*l.debugPanel, Vector2(0.0f, 200.0f), Vector2(1040.0f, 1360.0f));
    Small(*l.debugPanel, "ToggleInfo", Vector2(-200.0f, 620.0f), "Info");
    Small(*l.debugPanel, "ToggleCheats", Vector2(0.0f, 620.0f), "Cheats");

    l.infoPanel = &l.debugPanel->AddChild("infoPanel");
    ScreenTemplates::Place(*l.infoPanel, Vector2(0.0f, 250.0f), Vector2(1000.0f, 620.0f));
    l.infoPanel->AddComponent<Image>().SetColor(kPanelColour);
    l.cName = &Line(*l.infoPanel, "cName", 270.0f);
    l.speedText = &Line(*l.infoPanel, "speedText", 225.0f);
    l.animState = &Line(*l.infoPanel, "animState", 180.0f);
    // Taller than the other lines because UpdateModeStatus writes six rows into it.
    l.modeStatus = &Line(*l.infoPanel, "modeStatus", 80.0f, 240.0f);
    l.activeRequest = &Line(*l.infoPanel, "activeRequest", -70.0f, 40.0f, 300.0f);
    l.waitingRequest = &Line(*l.infoPanel, "waitingRequest", -115.0f, 40.0f, 300.0f);
    float x = -420.0f;  // the lights, left to right
    // Each later light first moves x by 140, so the seven stand at -420, -280, -140, 0, 140, 280
    // and 420.
    l.imgActiveRequest = &Light(*l.infoPanel, "imgActiveRequest", x, -170.0f, "active");
    l.imgWaitingRequest = &Light(*l.infoPanel, "imgWaitingRequest", x += 140.0f, -170.0f, "waiting");
    l.imgInternet = &Light(*l.infoPanel, "imgInternet", x += 140.0f, -170.0f, "net");
    l.imgServer = &Light(*l.infoPanel, "imgServer", x += 140.0f, -170.0f, "server");
    l.imgLogin = &Light(*l.infoPanel, "imgLogin", x += 140.0f, -170.0f, "login");
    l.imgData = &Light(*l.infoPanel, "imgData", x += 140.0f, -170.0f, "sync");
    l.imgAuth = &Light(*l.infoPanel, "imgAuth", x += 140.0f, -170.0f, "auth");
    l.coinValue = &Line(*l.infoPanel, "coinValue", -250.0f, 34.0f, 300.0f);
    l.diamondValue = &Line(*l.infoPanel, "diamondValue", -285.0f, 34.0f, 300.0f);
    l.gachaCoinValue = &Line(*l.infoPanel, "gachaCoinValue", -250.0f, 34.0f, 300.0f);
    l.deltaCoinValue = &Line(*l.infoPanel, "deltaCoinValue", -285.0f, 34.0f, 300.0f);
    l.deltaGachaCoinValue = &Line(*l.infoPanel, "deltaGachaCoinValue", -250.0f, 34.0f, 300.0f);
    // Line places its text at x = 0, so the wallet lines are spread afterwards over columns at
    // -330, 0 and 330. The position set here replaces the one given at creation.
    platform::RectTransform::Ensure(l.gachaCoinValue->gameObject()).SetAnchoredPosition(Vector2(0.0f, -250.0f));
    platform::RectTransform::Ensure(l.coinValue->gameObject()).SetAnchoredPosition(Vector2(-330.0f, -250.0f));
    platform::RectTransform::Ensure(l.diamondValue->gameObject()).SetAnchoredPosition(Vector2(-330.0f, -285.0f));
    platform::RectTransform::Ensure(l.deltaCoinValue->gameObject()).SetAnchoredPosition(Vector2(0.0f, -285.0f));
    platform::RectTransform::Ensure(l.deltaGachaCoinValue->gameObject()).SetAnchoredPosition(Vector2(330.0f, -250.0f));

    l.cheatPanel = &l.debugPanel->AddChild("cheatPanel");
    ScreenTemplates::Place(*l.cheatPanel, Vector2(0.0f, -330.0f), Vector2(1000.0f, 520.0f));
    l.cheatPanel->AddComponent<Image>().SetColor(kPanelColour);
    float bx = -390.0f;
    for (const char* area : {"ambrel", "brackel", "sewer", "boss"}) {
        // The word after the underscore must be one that Awake's loop uses and ChangeArea
        // understands. The buttons stand at x = -390, -200, -10 and 180.
        Small(*l.cheatPanel, std::string("ChangeArea_") + area, Vector2(bx, 200.0f), area);
        bx += 190.0f;
    }
    l.powerDropdown = &Choice(*l.cheatPanel, "powerDropdown", Vector2(-250.0f, 100.0f),
                              std::vector<std::string>(std::begin(kPickups), std::end(kPickups)));
    Small(*l.cheatPanel, "SpawnPowerup", Vector2(50.0f, 100.0f), "Spawn");
    // The first entry is no task type but the way back to normal; ForceType recognises it by its
    // text.
    std::vector<std::string> tasks = {"RANDOM_NO_FORCE"};
    for (const char* name : {"TimeRunning", "ScoreGained", "TimeRunningWithoutCrash", "CoinCollected",
                             "ObstacleJumped", "BossDefeated", "ObstacleSlid", "PortalUsed", "FriendshipPowerUsed"})
        tasks.emplace_back(name);
    // Apart from the first entry, the option texts are fed to ParseDailyTaskType, so they have to
    // be spelt the way it expects.
    l.dailyTaskDropdown = &Choice(*l.cheatPanel, "dailyTaskDropdown", Vector2(-250.0f, 0.0f), tasks);
    Small(*l.cheatPanel, "SkipDay", Vector2(50.0f, 0.0f), "Skip day");
    // Kept in the layout, unlike most buttons here, because Awake attaches the level handlers
    // through the pointer and not by path.
    l.decLevel = &Small(*l.cheatPanel, "decLevel", Vector2(-380.0f, -100.0f), "-", Vector2(90.0f, 70.0f));
    l.levelText = &Line(*l.cheatPanel, "levelText", -100.0f, 60.0f, 160.0f);
    platform::RectTransform::Ensure(l.levelText->gameObject()).SetAnchoredPosition(Vector2(-260.0f, -100.0f));
    l.incLevel = &Small(*l.cheatPanel, "incLevel", Vector2(-140.0f, -100.0f), "+", Vector2(90.0f, 70.0f));
    l.cheatItemDropdown = &Choice(*l.cheatPanel, "cheatItemDropdown", Vector2(-250.0f, -200.0f),
                                  std::vector<std::string>(std::begin(kCheatItems), std::end(kCheatItems)));
    GameObject& field = l.cheatPanel->AddChild("cheatValueInput");
    ScreenTemplates::Place(field, Vector2(50.0f, -200.0f), Vector2(220.0f, 70.0f));
    field.AddComponent<Image>().SetColor(Color::White);
    l.cheatValueInput = &field.AddComponent<platform::InputField>();
    Text& typed = ScreenTemplates::AddLabel(field, "Text", Vector2(0.0f), Vector2(200.0f, 60.0f), 28.0f);
    typed.SetRichText(false);
    // GetCheatItem reads the amount from this field, and ParseWhole decides whether it counts as a
    // number.
    l.cheatValueInput->SetTextComponent(&typed);
    Small(*l.cheatPanel, "GetCheatItem", Vector2(280.0f, -200.0f), "Grant");
    Small(*l.cheatPanel, "ShowPrivacyReader", Vector2(300.0f, 0.0f), "Privacy");
    Small(*l.cheatPanel, "ShowProfileForm", Vector2(300.0f, -100.0f), "Profile");

    l.debugTextParent = &root.AddChild("debugTextParent");
    ScreenTemplates::Place(*l.debugTextParent, Vector2(0.0f, -860.0f), Vector2(1000.0f, 120.0f));
    // Hidden from the start; ToggleDebugPanel brings it up.
    l.debugPanel->SetActive(false);
    // The layout is handed over last, when its pointers are filled. They lead to the template's
    // own objects, which is why a clone needs RemapReferences.
    root.AddComponent<DebugUI>().SetLayout(l);
}

void DebugUI::RegisterTemplate() {
    // The key is the prefab prefix joined with the screen's path, so a lookup has to join the same
    // two parts.
    platform::Prefabs::Register(std::string(Paths::UIPrefab) + std::string(Paths::UI_DEBUG), BuildTemplate);
}

// Redirects the layout from the template's objects to those of the clone. A pointer added to
// Layout needs an entry here too; without one the clone would go on writing to the template's
// object.
void DebugUI::RemapReferences(const platform::CloneMap& map) {
    Layout& l = m_layout;
    for (Text** t : {&l.fpsText, &l.version, &l.cName, &l.speedText, &l.animState, &l.modeStatus, &l.waitingRequest,
                     &l.activeRequest, &l.levelText, &l.coinValue, &l.diamondValue, &l.gachaCoinValue,
                     &l.deltaCoinValue, &l.deltaGachaCoinValue})
        map.RemapInPlace(*t);
    for (Image** i : {&l.imgWaitingRequest, &l.imgActiveRequest, &l.imgInternet, &l.imgServer, &l.imgLogin,
                      &l.imgData, &l.imgAuth})
        map.RemapInPlace(*i);
    for (GameObject** o : {&l.debugTextParent, &l.debugPanel, &l.infoPanel, &l.cheatPanel}) map.RemapInPlace(*o);
    map.RemapInPlace(l.incLevel);
    map.RemapInPlace(l.decLevel);
    map.RemapInPlace(l.powerDropdown);
    map.RemapInPlace(l.dailyTaskDropdown);
    map.RemapInPlace(l.cheatItemDropdown);
    map.RemapInPlace(l.cheatValueInput);
}

// --- life ---

void DebugUI::Register() {
    // The latest overlay to register takes over both pointers. Log finds its target through
    // s_current.
    s_current = this;
    s_instance = this;
}

void DebugUI::Awake() {
    Register();
    // The layout pointers and the path lookups below are checked one by one, so a tree that lacks
    // a control still works with the others.
    const Layout& l = m_layout;
    if (l.version) l.version->SetText(platform::Application::version());
    if (l.incLevel) l.incLevel->onClick().AddListener([this] { AddFriendshipLevel(); });
    if (l.decLevel) l.decLevel->onClick().AddListener([this] { DecreaseFriendshipLevel(); });
    if (l.dailyTaskDropdown) l.dailyTaskDropdown->onValueChanged().AddListener([this](int i) { ForceType(i); });
    // Shows the forced level at once, since the label is otherwise written only when the level
    // changes.
    if (l.levelText) l.levelText->SetText(kFriendshipLevels[m_friendshipLevelForce]);
    // Attaches a member function to the button at a path below this object; a path with no object
    // or no button is passed over.
    auto click = [this](std::string_view path, void (DebugUI::*handler)()) {
        if (platform::Transform* t = transform().Find(path))
            if (Button* button = t->gameObject().GetComponent<Button>())
                button->onClick().AddListener([this, handler] { (this->*handler)(); });
    };
    click("ToggleDebugPanel", &DebugUI::ToggleDebugPanel);
    click("debugPanel/ToggleInfo", &DebugUI::ToggleInfo);
    click("debugPanel/ToggleCheats", &DebugUI::ToggleCheats);
    click("debugPanel/cheatPanel/SpawnPowerup", &DebugUI::SpawnPowerup);
    click("debugPanel/cheatPanel/SkipDay", &DebugUI::SkipDay);
    click("debugPanel/cheatPanel/GetCheatItem", &DebugUI::GetCheatItem);
    click("debugPanel/cheatPanel/ShowPrivacyReader", &DebugUI::ShowPrivacyReader);
    click("debugPanel/cheatPanel/ShowProfileForm", &DebugUI::ShowProfileForm);
    // The handler copies the pointer to the word, which stays valid because it is a string
    // literal. The four words match the button names made in BuildTemplate.
    for (const char* area : {"ambrel", "brackel", "sewer", "boss"})
        if (platform::Transform* t = transform().Find(std::string("debugPanel/cheatPanel/ChangeArea_") + area))
            if (Button* button = t->gameObject().GetComponent<Button>())
                button->onClick().AddListener([this, area] { ChangeArea(area); });
    // Events report changes only, so the present state is painted once before subscribing.
    SetLights();
    ShowCounters();

    using Manager = SecuredConnectionManager;
    // Keeps the subscription in m_subscriptions. The handlers capture this object, so they may not
    // outlive it; OnDestroy drops them together.
    auto on = [this](auto& event, auto handler) { m_subscriptions.push_back(event.Subscribe(handler)); };
    on(Manager::NewConnectionRequested, [this](Manager*) {
        // A request counts as waiting until its response arrives and as active until it is
        // completed. After two requests and one response the lines read active 2 and waiting 1.
        ++m_activeConnection;
        ++m_waitingConnection;
        ShowCounters();
    });
    on(Manager::ResponseReceived, [this](Manager*) {
        --m_waitingConnection;
        ShowCounters();
    });
    on(Manager::ConnectionCompleted, [this](Manager*) {
        --m_activeConnection;
        ShowCounters();
    });
    // The three events share a type and lead to the same full repaint, so which one fired does not
    // matter.
    for (Manager::ConnectionEvent* event : {&Manager::InternetReachabilityChanged, &Manager::ServerReachabilityChanged,
                                            &Manager::AuthenticationStatusChanged})
        on(*event, [this](Manager*) { SetLights(); });
    for (SecuredAccountManager::StatusEvent* event :
         {&SecuredAccountManager::AccountLogStatusChanged, &SecuredAccountManager::AccountSyncStatusChanged})
        on(*event, [this](SecuredAccountManager*) { SetLights(); });
}

void DebugUI::OnDestroy() {
    // Cleared only while they still name this overlay: a newer one may have registered in the
    // meantime and must stay reachable.
    if (s_current == this) s_current = nullptr;
    if (s_instance == this) s_instance = nullptr;
    if (m_layout.dailyTaskDropdown) m_layout.dailyTaskDropdown->onValueChanged().RemoveAllListeners();
    // Ends the connection and account handlers, whose events belong to the managers and go on
    // without this overlay.
    m_subscriptions.clear();
}

// The game manager comes from the UI manager; passing nullptr takes both away.
void DebugUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    SetMainGameManager(uiManager ? uiManager->GetMainGameManager() : nullptr);
}

void DebugUI::SetMainGameManager(IMainGameManager* game) {
    m_mainGameManager = game;
    // The track may not exist yet at this point. The pointer then stays empty, and ChangeArea and
    // SpawnPowerupspace look again when they are used.
    if (!m_fw) m_fw = World();
    Register();
}

void DebugUI::Update() {
    const float scaled = platform::Time::deltaTime();
    // The interval counts scaled time, so it stretches in slow motion and stands still during a
    // pause.
    m_timeleft -= scaled;
    // A paused frame (no scaled time) says nothing about the frame rate.
    if (scaled > 0.0f) {
        // Dividing the time scale by the scaled step gives the real rate: at scale 0.5 a real step
        // of 0.02 s arrives as 0.01, and 0.5 / 0.01 = 50.
        m_accum += platform::Time::timeScale() / scaled;
        ++m_frames;
    }
    // The shown figure is the mean of the rates of the single frames: 50 and 25 give 37.50. The
    // frame check keeps the division away from zero.
    if (m_timeleft <= 0.0f && m_frames > 0) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f FPS", static_cast<double>(m_accum / static_cast<float>(m_frames)));
        // The text is set only when it differs, so a steady rate costs no new layout.
        if (m_layout.fpsText && m_layout.fpsText->text() != buffer) m_layout.fpsText->SetText(buffer);
        m_accum = 0.0f;
        m_frames = 0;
        m_timeleft = kUpdateInterval;
    }
    // The wallet lines change only with the figures, so a steady frame sets no text.
    // Read through the game manager each frame: a restart replaces the session.
    const PlayerSession* s = m_mainGameManager ? &m_mainGameManager->playerSession() : nullptr;
    // Without a game manager the figures are empty, and the lines then show their label with no
    // number. An empty figure differs from 0, so the first real balance of 0 is still written.
    const std::optional<int> figures[5] = {
        s ? std::optional<int>(s->Coin()) : std::nullopt, s ? std::optional<int>(s->Diamond()) : std::nullopt,
        s ? std::optional<int>(s->GachaCoin()) : std::nullopt, s ? std::optional<int>(s->DeltaCoin()) : std::nullopt,
        s ? std::optional<int>(s->DeltaGachaCoin()) : std::nullopt};
    // Figures, lines and labels are matched by position; the three arrays must keep the same
    // order.
    Text* const lines[5] = {m_layout.coinValue, m_layout.diamondValue, m_layout.gachaCoinValue, m_layout.deltaCoinValue,
                            m_layout.deltaGachaCoinValue};
    static constexpr const char* kLabels[5] = {"coin: ", "diamond: ", "gacha coin: ", "delta coin: ",
                                               "delta gacha coin: "};
    for (int i = 0; i < 5; ++i) {
        // m_walletShown forces the first pass to write the five lines, even where the remembered
        // figure happens to equal the new one.
        if (m_walletShown && m_shownFigures[i] == figures[i]) continue;
        m_shownFigures[i] = figures[i];
        if (lines[i]) lines[i]->SetText(figures[i] ? kLabels[i] + std::to_string(*figures[i]) : std::string(kLabels[i]));
    }
    m_walletShown = true;
    ShowHeroState();
    // The space key works as a shortcut for the "ambrel" button, whether or not the panel is open.
    if (platform::Input::GetKeyDown(platform::KeyCode::Space)) ChangeArea("ambrel");
    // The search walks the whole canvas, so it runs only once in kPlaceEveryFrames frames.
    if (--m_placeCountdown <= 0) {
        m_placeCountdown = kPlaceEveryFrames;
        KeepClearOfButtons();
    }
}

// Collects the visible screen areas of buttons and filled texts below a node, depth first. The
// clip is what the masks above leave visible, and it is handed down narrower at each further mask.
void DebugUI::CollectButtons(const platform::Transform& under, const platform::UiRect& clip) {
    for (int i = 0; i < under.childCount(); ++i) {
        const platform::Transform& child = *under.GetChild(i);
        const GameObject& object = child.gameObject();
        // Skipping an inactive object skips its children as well. The overlay leaves itself out,
        // or its own badge and buttons would count as obstacles.
        if (!object.activeSelf() || &object == &gameObject()) continue;
        const auto* rect = object.GetComponent<platform::RectTransform>();
        // What a mask cuts off is not there to cover.
        const platform::UiRect inside =
            rect && object.GetComponent<platform::RectMask2D>() ? clip.Intersect(rect->worldRect()) : clip;
        const Button* button = object.GetComponent<Button>();
        const Text* text = object.GetComponent<Text>();
        // An object with both a button and a text is entered once, as a button. Empty texts cover
        // nothing and are left out.
        if (rect && ((button && button->isActiveAndEnabled()) || (text && text->isActiveAndEnabled() && !text->text().empty()))) {
            // Cut with the clip from above and not with the object's own mask, which applies only
            // to its children.
            const platform::UiRect shown = rect->worldRect().Intersect(clip);
            // A dimmer over the whole screen is no control to keep clear of.
            if (shown.width > 0.0f && shown.height > 0.0f && shown.width * shown.height < 0.5f * clip.width * clip.height)
                m_buttonRects.push_back({shown, button != nullptr});
        }
        // Children are visited even when the object itself was not recorded, so the controls on
        // top of a dimmer are still found.
        CollectButtons(child, inside);
    }
}

// Moves the badge and the toggle together to the first place in kPlaces where neither covers
// anything that CollectButtons found. If no place is free in either round, they stay where they
// are.
void DebugUI::KeepClearOfButtons() {
    platform::Transform* canvas = transform().parent();
    platform::Transform* badge = transform().Find("Badge");
    platform::Transform* toggle = transform().Find("ToggleDebugPanel");
    if (!canvas || !badge || !toggle) return;
    // Reserved once, so that the repeated searches normally reuse the same memory.
    if (m_buttonRects.capacity() == 0) m_buttonRects.reserve(512);
    m_buttonRects.clear();
    const auto* canvasRect = canvas->gameObject().GetComponent<platform::RectTransform>();
    if (!canvasRect) return;
    CollectButtons(*canvas, canvasRect->worldRect());
    auto& badgeRect = platform::RectTransform::Ensure(badge->gameObject());
    auto& toggleRect = platform::RectTransform::Ensure(toggle->gameObject());
    // Where the pair stands now, back in the top left corner, in pixels.
    const float unit = badgeRect.worldRect().width / badgeRect.rect().width;
    // Undoes the current move: places are in layout units and the found areas in pixels. A badge
    // 260 units wide that covers 390 pixels gives 1.5 pixels per unit.
    const Vector2 back = -kPlaces[m_corner] * unit;
    auto moved = [](platform::UiRect r, const Vector2& by) { return platform::UiRect{r.x + by.x, r.y + by.y, r.width, r.height}; };
    // Both rectangles are computed back to place 0, so that each candidate below is a single shift
    // from there.
    const platform::UiRect home[2] = {moved(badgeRect.worldRect(), back), moved(toggleRect.worldRect(), back)};
    // First a place over no button and no text; failing that, one over no button.
    for (const bool textsToo : {true, false}) {
        // Places are tried in list order and not from the current one, so the pair goes back to
        // the top left as soon as that is free.
        for (int place = 0; place < static_cast<int>(std::size(kPlaces)); ++place) {
            const Vector2 by = kPlaces[place] * unit;
            bool clear = true;
            for (const Covered& covered : m_buttonRects) {
                // In the second round areas that hold only text no longer block a place.
                if (!textsToo && !covered.button) continue;
                if (Meet(moved(home[0], by), covered.rect) || Meet(moved(home[1], by), covered.rect)) {
                    clear = false;
                    break;
                }
            }
            if (!clear) continue;
            // The positions are written only when the place changes; most searches end at the
            // place already held.
            if (place != m_corner) {
                m_corner = place;
                badgeRect.SetAnchoredPosition(kBadgeHome + kPlaces[place]);
                toggleRect.SetAnchoredPosition(kToggleHome + kPlaces[place]);
            }
            // Leaving here also skips the second, less strict round.
            return;
        }
    }
}

// --- reports ---

void DebugUI::ShowHeroState() {
    // Each link of the chain from game to animator can be missing, for example before a run
    // exists; the state is then null and shown as a dash.
    IGameplayManager* run = m_mainGameManager ? m_mainGameManager->gameplayManager() : nullptr;
    ICharacterControl* control = run ? run->characterControl() : nullptr;
    IMainCharacter* body = control ? control->mainCharacter() : nullptr;
    const platform::Animator* animator = body ? body->animator() : nullptr;
    const void* state = animator ? animator->currentState(0) : nullptr;
    // Compared by the state's address, so the name is fetched and the text written only when the
    // animator enters another state.
    if (state == m_shownAnimState || !m_layout.animState) return;
    m_shownAnimState = state;
    if (state) SetJoined(*m_layout.animState, "Anim : ", animator->GetCurrentStateName(0));
    else m_layout.animState->SetText("Anim : -");
}

void DebugUI::ShowSpeed(float speed) {
    // A speed of 20 shows as "Spd : 20" and 20.5 as "Spd : 20.5".
    if (m_layout.speedText) m_layout.speedText->SetText("Spd : " + Number(speed));
}

void DebugUI::SetCName(std::string_view chunkName) {
    if (m_layout.cName) SetJoined(*m_layout.cName, "Chunk ", chunkName);
}

// Mind the order of the parameters: the coins of modes 3 and 4 come before their two session
// values, while the text lists coin and session in turn for each mode.
void DebugUI::UpdateModeStatus(int m2c, float m2s, int m3c, int m4c, float m3s, float m4s) {
    if (!m_layout.modeStatus) return;
    // Written into a buffer of its own: a coin picked up in a run allocates nothing.
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer,
                                "M2Coin :%s\nM2Session :%s\nM3Coin :%s\nM3Session :%s\nM4Coin :%s\nM4Session :%s",
                                Decimals4(m2c).c_str(), Decimals4(m2s).c_str(), Decimals4(m3c).c_str(),
                                Decimals4(m3s).c_str(), Decimals4(m4c).c_str(), Decimals4(m4s).c_str());
    // std::snprintf returns the length it wanted to write, which can exceed the buffer, or a
    // negative number on an error. The clamp turns these into 255 and 0.
    const std::string_view text(buffer, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof buffer) - 1)));
    if (m_layout.modeStatus->text() != text) m_layout.modeStatus->SetText(text);
}

void DebugUI::ToggleKinematic(bool value) {
    // Falls back on the global instance, so the switch also works before a game manager was set
    // here.
    IMainGameManager* game = m_mainGameManager ? m_mainGameManager : IMainGameManager::Instance();
    IGameplayManager* run = game ? game->gameplayManager() : nullptr;
    ICharacterControl* hero = run ? run->characterControl() : nullptr;
    if (!hero) return;
    // The hero may carry several bodies, so the flag is set on those of its children too.
    for (platform::Rigidbody* body : hero->transform().gameObject().GetComponentsInChildren<platform::Rigidbody>(true))
        body->SetIsKinematic(value);
}

// Callable from anywhere without an overlay at hand. A message is dropped when no overlay is
// registered or its text parent is in no scene.
void DebugUI::Log(std::string_view text) {
    DebugUI* overlay = s_current;
    GameObject* parent = overlay ? overlay->m_layout.debugTextParent : nullptr;
    if (!parent || !parent->scene()) return;
    Text& line = Line(*parent, "DebugText", 0.0f, 40.0f, 980.0f);
    line.SetText(std::string(text));
    // Each message is an object of its own and is removed after kDebugTextLifetime, so nothing
    // piles up.
    parent->scene()->Destroy(line.gameObject(), kDebugTextLifetime);
}

void DebugUI::ShowCounters() {
    // A lamp is yellow while its count is above zero and black otherwise.
    auto show = [](Text* text, const char* label, Image* light, int count) {
        if (text) text->SetText(std::string(label) + std::to_string(count));
        if (light) light->SetColor(count > 0 ? kYellow : kBlack);
    };
    show(m_layout.activeRequest, "active: ", m_layout.imgActiveRequest, m_activeConnection);
    show(m_layout.waitingRequest, "waiting: ", m_layout.imgWaitingRequest, m_waitingConnection);
}

// Repaints the five status lamps from the managers' present state: green for reached, yellow for
// an attempt under way, red for neither. The two request lamps belong to ShowCounters.
void DebugUI::SetLights() {
    auto set = [](Image* light, const Color& colour) {
        if (light) light->SetColor(colour);
    };
    set(m_layout.imgInternet, SecuredConnectionManager::InternetReachable() ? kGreen : kRed);
    set(m_layout.imgServer, SecuredConnectionManager::ServerReachable() ? kGreen : kRed);
    switch (SecuredConnectionManager::authenticationStatus()) {
        case AuthenticationStatus::Secured: set(m_layout.imgAuth, kGreen); break;
        case AuthenticationStatus::InAttempt: set(m_layout.imgAuth, kYellow); break;
        case AuthenticationStatus::NotSecured: set(m_layout.imgAuth, kRed); break;
    }
    switch (SecuredAccountManager::logStatus()) {
        case AccountLogStatus::LoggedIn: set(m_layout.imgLogin, kGreen); break;
        case AccountLogStatus::AttemptingLogin: set(m_layout.imgLogin, kYellow); break;
        case AccountLogStatus::LoggedOut: set(m_layout.imgLogin, kRed); break;
    }
    switch (SecuredAccountManager::syncStatus()) {
        case AccountSyncStatus::Synced: set(m_layout.imgData, kGreen); break;
        case AccountSyncStatus::AttemptingSync: set(m_layout.imgData, kYellow); break;
        case AccountSyncStatus::NotSynced: set(m_layout.imgData, kRed); break;
    }
}

// --- cheats ---

ForceWorldLevel* DebugUI::World() {
    IMainGameManager* game = m_mainGameManager ? m_mainGameManager : IMainGameManager::Instance();
    IGameplayManager* run = game ? game->gameplayManager() : nullptr;
    // The cast finds the cheat interface only if the running treadmill manager also implements it;
    // otherwise the result is null and the track cheats do nothing.
    return run ? dynamic_cast<ForceWorldLevel*>(run->treadmillManager()) : nullptr;
}

void DebugUI::ToggleDebugPanel() {
    // activeSelf is the panel's own switch, so toggling does not depend on whether its parents are
    // shown.
    if (m_layout.debugPanel) m_layout.debugPanel->SetActive(!m_layout.debugPanel->activeSelf());
}

void DebugUI::ToggleInfo() {
    if (m_layout.infoPanel) m_layout.infoPanel->SetActive(!m_layout.infoPanel->activeSelf());
}

void DebugUI::ToggleCheats() {
    if (m_layout.cheatPanel) m_layout.cheatPanel->SetActive(!m_layout.cheatPanel->activeSelf());
}

void DebugUI::ChangeArea(std::string_view area) {
    // Second chance for the lookup in SetMainGameManager, which may have run before the track
    // existed. A found track is kept for later calls.
    if (!m_fw) m_fw = World();
    if (!m_fw) return;
    // The words are those of the buttons made in BuildTemplate; an unknown one changes nothing.
    if (area == "brackel") m_fw->ForceStage(WorldLevel::BrackelCave);
    else if (area == "ambrel") m_fw->ForceStage(WorldLevel::AmbrelTown);
    else if (area == "sewer") m_fw->ForceStage(WorldLevel::Sewer);
    else if (area == "boss") m_fw->ForceBoss();
}

void DebugUI::SpawnPowerup() {
    // Checked for being empty first, because the dropdown's value is used as an index right after.
    if (!m_layout.powerDropdown || m_layout.powerDropdown->options().empty()) return;
    SpawnPowerupspace(m_layout.powerDropdown->options()[static_cast<std::size_t>(m_layout.powerDropdown->value())].text);
}

void DebugUI::SpawnPowerupspace(std::string_view power) {
    if (!m_fw) m_fw = World();
    if (m_fw) m_fw->SpawnPowerup(power);
}

void DebugUI::ForceType(int index) {
    const platform::Dropdown* dropdown = m_layout.dailyTaskDropdown;
    // The index comes from the dropdown's event and is checked against the option list before it
    // is used.
    if (!dropdown || index < 0 || index >= static_cast<int>(dropdown->options().size())) return;
    const std::string& name = dropdown->options()[static_cast<std::size_t>(index)].text;
    // Here the flag is false, while a named type below goes out with true; TimeRunning only fills
    // the parameter.
    if (name == "RANDOM_NO_FORCE") {
        DailyTasksManager::ForceDailyTaskType(this, false, DailyTaskType::TimeRunning);
        return;
    }
    if (const std::optional<DailyTaskType> type = ParseDailyTaskType(name))
        DailyTasksManager::ForceDailyTaskType(this, true, *type);
    else
        platform::Log::Warning("DebugUI: \"" + name + "\" names no daily task type");
}

void DebugUI::ShowPrivacyReader() {
    if (!m_uiManager) return;
    // Nothing in the game opens the in-game privacy reader; testers read it from here.
    if (!m_uiManager->CheckUI<IChangeUI>(Paths::UI_EULA)) m_uiManager->InitiateUI<IChangeUI>(Paths::UI_EULA);
    // The screen is created on the first use only and merely shown again later.
    m_uiManager->ShowUI(Paths::UI_EULA);
    // The button sits on the open debug panel, so toggling closes it and uncovers the screen just
    // shown.
    ToggleDebugPanel();
}

void DebugUI::ShowProfileForm() {
    if (!m_uiManager) return;
    // The start-up never shows the profile form; testers fill it from here.
    if (!m_uiManager->CheckUI<IChangeUI>(Paths::UI_ANALYTICAL)) m_uiManager->InitiateUI<IChangeUI>(Paths::UI_ANALYTICAL);
    // Made before the menu, it would be drawn under it.
    if (GameObject* form = IChangeUI::ObjectOf(m_uiManager->FindUI(Paths::UI_ANALYTICAL)))
        form->transform().SetAsLastSibling();
    m_uiManager->ShowUI(Paths::UI_ANALYTICAL);
    // Closes the panel, as in ShowPrivacyReader.
    ToggleDebugPanel();
}

void DebugUI::SkipDay() { MainGameManager::SkipDay(this); }

void DebugUI::AddFriendshipLevel() {
    // The level is an index into kFriendshipLevels and stays within 0 to 12, so that table needs
    // an entry for each of these numbers. Pressing + at 12 leaves it at 12.
    m_friendshipLevelForce = std::min(m_friendshipLevelForce + 1, 12);
    if (m_layout.levelText) m_layout.levelText->SetText(kFriendshipLevels[m_friendshipLevelForce]);
}

void DebugUI::DecreaseFriendshipLevel() {
    // Pressing - at 0 leaves it at 0, the first entry of the table.
    m_friendshipLevelForce = std::max(m_friendshipLevelForce - 1, 0);
    if (m_layout.levelText) m_layout.levelText->SetText(kFriendshipLevels[m_friendshipLevelForce]);
}

// Adds parts to one session entry and passes the change on. The parts type's number is used
// directly as the position in the session's list, so both must follow the same order.
void DebugUI::GrantParts(int index, int value) {
    if (!m_mainGameManager) return;
    auto& parts = m_mainGameManager->playerSession().PartsSessionsList();
    // The list can be shorter than the enum; an index beyond it is logged and nothing is changed.
    if (index < 0 || index >= static_cast<int>(parts.size())) {
        platform::Log::Warning("DebugUI: the session has no parts entry " + std::to_string(index));
        return;
    }
    parts[static_cast<std::size_t>(index)].qty += value;
    if (m_mainGameManager) {
        // Saved after the quantity has changed and before the server is told, so the local save
        // already holds the new amount.
        m_mainGameManager->SaveSession();
        if (IInventoryItemManager* inventory = m_mainGameManager->inventoryItemManager())
            inventory->NewSavePartsToServer(static_cast<PartsType>(index));
    }
}

void DebugUI::GetCheatItem() {
    const std::optional<int> value =
        m_layout.cheatValueInput ? ParseWhole(m_layout.cheatValueInput->text()) : std::nullopt;
    // Without a whole number in the field nothing is granted. A minus sign is accepted, so -5 goes
    // through as an amount too.
    if (!value || !m_layout.cheatItemDropdown || m_layout.cheatItemDropdown->options().empty()) return;
    const platform::Dropdown& dropdown = *m_layout.cheatItemDropdown;
    // The choice is read once, here: a later change of the list grants nothing else.
    const std::string item =
        platform::InvariantText::ToLower(dropdown.options()[static_cast<std::size_t>(dropdown.value())].text);
    // Only the three currency branches need the wallet; the parts cheats work without it.
    CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    // Makes a reply handler that ignores the answer and prints a fixed line. It holds just the
    // pointer, which is fine for the string literals passed below.
    auto logged = [](const char* text) {
        return [text](const platform::json::JsonValue&) { PimoDebugger::Print(text); };
    };
    if (item == "coin") {
        if (wallet) wallet->IncreaseCoin(*value, "reward", "DebugCheat", logged("Cheat used - add coin"), true);
    } else if (item == "diamond") {
        if (wallet) wallet->IncreaseDiamond(*value, "reward", "DebugCheat", logged("Cheat used - add diamond"), false);
    } else if (item == "gachacoin") {
        if (wallet)
            wallet->IncreaseGachaCoin(*value, "reward", "DebugCheat", logged("Cheat used - add gacha coin"), false);
    } else if (item == "parts_all") {
        if (!m_mainGameManager) return;
        // Raises the quantity of each entry in the session, saves once, and then reports the types
        // in kAllParts one at a time.
        for (PartsSession& entry : m_mainGameManager->playerSession().PartsSessionsList()) entry.qty += *value;
        m_mainGameManager->SaveSession();
        if (IInventoryItemManager* inventory = m_mainGameManager->inventoryItemManager())
            for (PartsType type : kAllParts) inventory->NewSavePartsToServer(type);
    } else {
        const auto part = std::find_if(std::begin(kParts), std::end(kParts),
                                       [&](const PartName& p) { return item == p.item; });
        // A name that has no row in kParts ends here.
        if (part == std::end(kParts)) return;
        const int index = static_cast<int>(part->index);
        // The reply can come after the overlay is gone, so the handler holds a weak reference and
        // not the bare pointer.
        platform::Weak<DebugUI> self(this);
        SecuredConnectionManager::CheckServerTime(
            true, true,
            [self, index, amount = *value](const platform::json::JsonValue&) {
                // The grant runs only in this handler and only if the overlay still exists. Index
                // and amount were copied when the button was pressed, so later changes in the
                // controls have no effect.
                if (DebugUI* me = self.get()) me->GrantParts(index, amount);
            },
            {}, 5);
    }
}

}  // namespace pimo

#endif  // PIMO_DEV_BUILD
