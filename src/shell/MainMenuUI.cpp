/*
 * Builds the main menu and runs it: wires its buttons, shows and hides it together with the
 * currency bar, and syncs the session with the server when it opens. A button leaves the menu in
 * one of two ways: Replace hides it and shows another screen, while Overlay keeps it visible with
 * its buttons off until the other screen's close event calls EnableButton. SetUIManager has to
 * come before use, since the other managers are reached through it. Missions are counted when the
 * menu hides and again when it shows; a rise between the two sends particles from the missions
 * button to the hero.
 */
#include "shell/MainMenuUI.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/AnalyticName.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/EffectLooks.hpp"
#include "core/EventSyncDataWrapper.hpp"
#include "core/Formats.hpp"
#include "core/GameLanguage.hpp"
#include "core/IAchievementsManager.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/ILeaderboardManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/IMessagesManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "core/UISFXPlayer.hpp"
#include "platform/app/Application.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Color.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/CameraToWorldParticle.hpp"
#include "shell/IMainMenuServer.hpp"
#include "shell/IUIManager.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenClosedEvents.hpp"
#include "shell/MailboxEvents.hpp"
#include "shell/SettingsUI.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Button;
using platform::GameObject;
using platform::Text;
using platform::Vector2;
using platform::Vector3;

namespace {

AnalyticsEventsManager* Service() { return AnalyticsEventsManager::Instance(); }

void SelectContent(std::string_view type, std::string_view item) {
    // Without an analytics manager the event is dropped and the click goes on as usual.
    if (AnalyticsEventsManager* service = Service()) service->LogEventSelectContent(type, item);
}

void CurrentScreen(std::string_view name) {
    if (AnalyticsEventsManager* service = Service()) service->SetCurrentScreen(name);
}

// The album and event buttons stay hidden; their screens have no texts yet.
constexpr std::string_view kAlbumKey = LangID::LABEL_GENERAL_COMING_SOON;
constexpr std::string_view kEventKey = LangID::LABEL_GENERAL_COMING_SOON;

// Today's date in UTC, as the session keeps the date of the last event request.
std::string UtcDateText() { return platform::Clocks::UtcNow().Date().ToString(); }

}  // namespace

// --- template ---

void MainMenuUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    root.AddComponent<platform::CanvasGroup>();
    Layout layout;
    // Shared by the button calls below: each one overwrites it with the caption of the button just
    // made, so a caption has to be set up before the next call.
    Text* label = nullptr;
    // Two columns of icon buttons leave the middle to the hero and his house.
    // Each caption shows its key's text in the player's language; buttons
    // whose handler plays no sound of its own carry the interface pop.
    const Vector2 square(200.0f, 200.0f);
    // An empty `key` leaves the caption without a LangText, for a text that is set by hand. Each
    // button also joins buttonList, which EnableButton and DisableButton walk; a button made
    // outside this lambda has to be added there separately, as the play button is.
    auto button = [&](const char* name, float x, float y, platform::ImageShape icon, std::string_view key,
                      bool pops = false) {
        Button& b = ScreenTemplates::AddIconButton(root, name, Vector2(x, y), square, icon, label);
        if (!key.empty()) label->gameObject().AddComponent<LangText>(key);
        if (pops) b.gameObject().AddComponent<UISFXPlayer>(UISFXPlayer::AudioType::Pop, true, false, false);
        layout.buttonList.push_back(&b);
        return &b;
    };
    // Both columns share rows 230 apart, from 640 down to -510, which leaves 30 units between the
    // 200-unit squares.
    constexpr float kLeft = -420.0f;
    constexpr float kRight = 420.0f;
    using platform::ImageShape;
    layout.settingsButton = button("SettingsButton", kLeft, 640.0f, ImageShape::Gear, LangID::LABEL_SETTINGS);
    layout.newsButton = button("NewsButton", kLeft, 410.0f, ImageShape::Envelope, LangID::LABEL_NEWS);
    layout.leaderboardButton =
        button("LeaderboardButton", kLeft, 180.0f, ImageShape::Trophy, LangID::LABEL_LEADERBOARD);
    layout.achievementButton = button("MissionsButton", kLeft, -50.0f, ImageShape::Star, LangID::LABEL_MISSIONS, true);
    layout.superCarButton =
        button("SuperCarButton", kLeft, -280.0f, ImageShape::Car, LangID::LABEL_SUPERCAR_TITLE, true);
    layout.eventMissionButton = button("EventButton", kLeft, -510.0f, ImageShape::Star, kEventKey, true);
    // VeltaButton below takes the same place, so just one of the two can be active.
    layout.eventMissionButton->gameObject().SetActive(false);
    layout.shopButton = button("ShopButton", kRight, 640.0f, ImageShape::Coin, LangID::LABEL_SHOP);
    layout.lootBoxButton = button("GachaButton", kRight, 410.0f, ImageShape::GachaCoin, LangID::LABEL_GACHAPOOL);
    layout.powerupButton = button("FriendsButton", kRight, 180.0f, ImageShape::Heart, LangID::LABEL_FRIENDSHIP, true);
    layout.characterselectButton =
        button("CostumeButton", kRight, -50.0f, ImageShape::Shirt, LangID::LABEL_CHARACTER, true);
    layout.inventoryButton =
        button("InventoryButton", kRight, -280.0f, ImageShape::Bag, LangID::LABEL_INVENTORY, true);
    layout.dioramaButton = button("AlbumButton", kRight, -510.0f, ImageShape::Star, kAlbumKey, true);
    layout.velta_Button = button("VeltaButton", kLeft, -510.0f, ImageShape::Diamond, {}, true);
    // `label` is still the caption of the button made one line above, and with its empty key no
    // LangText will overwrite this name.
    label->SetText("Velta+");  // the partner's name, the same in every language

    // The play button: the one warm, wide button, with its triangle.
    Button& play = ScreenTemplates::AddButton(root, "StartButton", Vector2(0.0f, -700.0f), Vector2(620.0f, 200.0f),
                                              label, Theme::ButtonKind::Primary);
    label->gameObject().AddComponent<LangText>(LangID::LABEL_MAIN_MENU_PLAY);
    label->SetFontSize(Theme::FontSize(Theme::TextRole::Title));
    platform::RectTransform& playLabel = platform::RectTransform::Ensure(label->gameObject());
    // Takes 150 units more off the label's width and then moves it 60 to the right, which leaves
    // the left side to the triangle.
    playLabel.SetSizeDelta(Vector2(-2.0f * Theme::kPadding - 150.0f, -2.0f * Theme::kPadding));
    playLabel.SetAnchoredPosition(Vector2(60.0f, 0.0f));
    Theme::AddIcon(play.gameObject(), "Icon", platform::ImageShape::PlayTriangle, Vector2(-190.0f, 0.0f), 100.0f)
        .SetShadow(Theme::kTextShade, Vector2(0.0f, -4.0f));
    layout.startButton = &play;
    layout.playText = label;
    layout.buttonList.push_back(&play);

    // The best score: a trophy and its caption beside the number.
    Theme::Counter best = Theme::AddCounter(root, "HighScorePanel", Vector2(0.0f, 660.0f), Vector2(440.0f, 130.0f),
                                            platform::ImageShape::Trophy, true);
    best.caption->gameObject().SetName("HighScoreCaption");
    best.caption->gameObject().AddComponent<LangText>(LangID::LABEL_MAIN_MENU_HIGH_SCORE);
    best.value->gameObject().SetName("HighScore");
    // Hidden until ActivateMenuUI switches it on, so the score does not stand over the opening
    // sequence.
    best.root->SetActive(false);
    layout.highScorePanel = best.root;
    layout.highScoreText = best.value;
    layout.highScoreCaption = best.caption;

    // The level: the number on a star, its caption on a pill below.
    GameObject& level = root.AddChild("Level");
    ScreenTemplates::Place(level, Vector2(0.0f, 440.0f), Vector2(300.0f, 280.0f));
    Theme::AddIcon(level, "Star", platform::ImageShape::Star, Vector2(0.0f, 30.0f), 230.0f)
        .SetShadow(Theme::kShadow, Vector2(0.0f, -8.0f));
    layout.multiplierText =
        &ScreenTemplates::AddLabel(level, "Multiplier", Vector2(0.0f, 20.0f), Vector2(150.0f, 110.0f), 100.0f);
    layout.multiplierText->SetColor(Theme::kInk);
    GameObject& pill = level.AddChild("Caption");
    ScreenTemplates::Place(pill, Vector2(0.0f, -110.0f), Vector2(240.0f, 64.0f));
    platform::Image& pillImage = pill.AddComponent<platform::Image>();
    pillImage.SetColor(Theme::kBadge);
    pillImage.SetCornerRadius(32.0f);
    // The pill is decoration and lets touches through.
    pillImage.SetRaycastTarget(false);
    layout.playerLevelText =
        &ScreenTemplates::AddLabel(pill, "PlayerLevel", Vector2(0.0f), Vector2(200.0f, 56.0f), 38.0f);
    layout.playerLevelText->SetColor(Theme::kOnColour);

    // Both names are registered by RegisterCelebrationPrefabs, which has to run before this
    // template is built.
    layout.trailParticle = platform::Prefabs::Load(kTrailPrefab);
    layout.explosionParticle = platform::Prefabs::Load(kExplosionPrefab);
    root.AddComponent<MainMenuUI>().SetLayout(layout);
}

void MainMenuUI::RegisterCelebrationPrefabs() {
    // Makes a prefab builder that holds its look and rate by value, so it stays valid after this
    // function has returned.
    auto particle = [](EffectLook look, float rate) {
        return [look, rate](GameObject& root) {
            auto& system = root.AddComponent<platform::ParticleSystem>();
            system.main().loop = true;
            EffectLooks::Give(system, look);
            system.emission().rateOverTime = rate;
        };
    };
    platform::Prefabs::Register(kTrailPrefab, particle(EffectLook::Trail, 60.0f));
    // A rate of 0 gives no steady stream, unlike the trail's 60 particles a second.
    platform::Prefabs::Register(kExplosionPrefab, particle(EffectLook::Sparkle, 0.0f));
    platform::Prefabs::Register(kFanfarePrefab, [](GameObject& root) { root.AddComponent<Text>().SetText("+"); });
}

void MainMenuUI::RemapReferences(const platform::CloneMap& map) {
    // Swaps the layout's pointers into the template for the clone's own objects. A button added to
    // Layout has to be added to this list too, or the clone would go on using the template's. The
    // two particle prefabs come from Prefabs::Load and not from the cloned tree, so they stay as
    // they are.
    Layout& l = m_layout;
    for (Button** b :
         {&l.startButton, &l.newsButton, &l.leaderboardButton, &l.achievementButton, &l.characterselectButton,
          &l.powerupButton, &l.dioramaButton, &l.shopButton, &l.lootBoxButton, &l.superCarButton, &l.settingsButton,
          &l.inventoryButton, &l.eventMissionButton, &l.velta_Button})
        map.RemapInPlace(*b);
    // buttonList holds the same buttons a second time and needs its own pass; otherwise
    // EnableButton and DisableButton would switch the template's buttons.
    for (Button*& b : l.buttonList) map.RemapInPlace(b);
    map.RemapInPlace(l.highScorePanel);
    for (GameObject*& indicator : l.subscriptionPackIndicators) map.RemapInPlace(indicator);
    for (Text** t : {&l.highScoreText, &l.highScoreCaption, &l.multiplierText, &l.playerLevelText, &l.playText})
        map.RemapInPlace(*t);
}

// --- creation ---

void MainMenuUI::Awake() {
    m_mainMenuCanvasGroup = gameObject().GetComponent<platform::CanvasGroup>();
    m_isActive = false;
    // The start button stands for the whole layout: without it no button is wired.
    if (m_layout.startButton) WireButtons();
    // The screens that open over the menu give its buttons back when they close.
    for (platform::Event<>* closed : {&SettingsUI::backButtonPressed, &MailboxEvents::backButtonPressed,
                                      &ScreenClosedEvents::leaderboard, &ScreenClosedEvents::missions})
        m_backButtonListeners.push_back(closed->Subscribe([this] { EnableButton(); }));
    // The album screen is never created: its button would leave the player on an
    // empty layer with no way back, so it is not offered.
    if (m_layout.dioramaButton) m_layout.dioramaButton->gameObject().SetActive(false);
}

// The close events are static and outlive the menu, so its subscriptions have to end with it;
// their listeners capture `this`.
void MainMenuUI::OnDestroy() { m_backButtonListeners.clear(); }

// Listeners are added in the order listed. Apart from the Velta button, analytics stand before the
// action, so a click is logged before the action can hide the menu.
void MainMenuUI::WireButtons() {
    const Layout& l = m_layout;
    // A button missing from the layout is skipped, so a reduced layout still works with the
    // buttons it has.
    auto wire = [](Button* button, std::vector<std::function<void()>> listeners) {
        if (!button) return;
        for (auto& listener : listeners) button->onClick().AddListener(std::move(listener));
    };
    // The listener keeps a view and not a copy, so `name` has to point at text that outlives the
    // button.
    auto engineEvent = [](std::string_view name) { return [name] { platform::Analytics::CustomEvent(name); }; };
    auto select = [](const char* type, const char* item) { return [type, item] { SelectContent(type, item); }; };
    auto screen = [](const char* name) { return [name] { CurrentScreen(name); }; };

    wire(l.startButton, {engineEvent(AnalyticName::BTN_MENU_PLAY), select("menu", "start"), screen("screen_game"),
                         [this] { StartGame(); }});
    wire(l.newsButton, {engineEvent(AnalyticName::BTN_MENU_NEWS), select("menu", "news"), [this] { ShowNews(); }});
    wire(l.leaderboardButton, {engineEvent(AnalyticName::BTN_MENU_LEADERBOARD), select("menu", "leaderboard"),
                               [this] { ShowLeaderboard(); }});
    wire(l.achievementButton,
         {engineEvent(AnalyticName::BTN_MENU_DAILYACHIEVEMENT), select("menu", "mission"), [this] { ShowMissions(); }});
    wire(l.powerupButton,
         {engineEvent(AnalyticName::BTN_MENU_POWERUP), select("menu", "powerup"), [this] { ShowFriendship(); }});
    wire(l.characterselectButton, {engineEvent(AnalyticName::BTN_MENU_CHARACTER_SELECT), select("menu", "characters"),
                                   [this] { ShowCharacterSelect(); }});
    wire(l.shopButton, {engineEvent(AnalyticName::BTN_MENU_SHOP), select("menu", "shop"), [this] { ShowShop(); }});
    wire(l.lootBoxButton, {engineEvent(AnalyticName::BTN_MENU_LOOT), select("menu", "gachapool"),
                           screen("screen_gachapool_free"), [this] { ShowLootBox(); }});
    wire(l.settingsButton,
         {engineEvent(AnalyticName::BTN_MENU_SETTING), select("menu", "settings"), [this] { ShowSettings(); }});
    wire(l.dioramaButton, {engineEvent(AnalyticName::BTN_MENU_ALBUM), select("menu", "diorama"),
                           screen("screen_diorama"), [this] { ShowDiorama(); }});
    wire(l.inventoryButton, {engineEvent(AnalyticName::BTN_MENU_INVENTORY), select("menu", "inventory"), [] {},
                             [this] { ShowInventory(); }});
    wire(l.superCarButton, {engineEvent(AnalyticName::BTN_MENU_SUPER_CAR), [this] { ShowSuperCar(); }});
    wire(l.velta_Button, {[this] { VeltaButtonHandler(); }, select("velta_plus", "btn_veltaplus_click")});
}

// A null manager clears the ones reached through it, and the code that uses them then does nothing
// or falls back to a default. The count at the end is the starting point for the first Show, so
// rewards that were already waiting are not celebrated as new.
void MainMenuUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_gameplayManager = m_mainGameManager ? m_mainGameManager->gameplayManager() : nullptr;
    m_leaderboardManager = m_mainGameManager ? m_mainGameManager->leaderboardManager() : nullptr;
    CalculateMissionsStatus();
}

// --- showing and hiding ---

void MainMenuUI::Show() {
    TrySyncWithServer();
    if (m_mainGameManager) m_mainGameManager->PlayBGM(Paths::BGM_SCREEN_MAIN_MENU, true, 1.0f);
    m_isActive = true;
    gameObject().SetActive(true);
    UpdateHighScoreText();
    UpdateMultiplierText();
    // The bar hides its gacha coin counter over the menu by itself.
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_CURRENCY);
    SetLangText();
    EvaluateNudgeableIcons();
    // Decided anew on each Show, so the button appears the first time the menu opens after the
    // tutorial is finished.
    if (m_layout.superCarButton && m_mainGameManager)
        m_layout.superCarButton->gameObject().SetActive(m_mainGameManager->playerSession().TutorialFinished());
    if (IMessagesManager* messages = m_mainGameManager ? m_mainGameManager->messagesManager() : nullptr)
        messages->CheckNewMessages();
}

void MainMenuUI::Hide() {
    m_isActive = false;
    // FadeOut ends here with the menu and the bar at an alpha of about 0.05. Without this reset
    // the next Show would open an almost invisible menu.
    if (m_mainMenuCanvasGroup) m_mainMenuCanvasGroup->SetAlpha(1.0f);
    if (platform::CanvasGroup* currency = m_currencyCanvasGroup.get()) currency->SetAlpha(1.0f);
    if (m_uiManager) {
        m_uiManager->SetUIAplha(1.0f);
        m_uiManager->HideUI(Paths::UI_CURRENCY);
    }
    gameObject().SetActive(false);
    // Sets the base for the next Show: missions completed while the menu is away then count as
    // new.
    CalculateMissionsStatus();
    if (s_server) s_server->StopConnectionByPath("redeem/inbox");
}

void MainMenuUI::ActivateMenuUI() {
    // Set before the check below, so the opening counts as done even when the menu is hidden at
    // that moment.
    m_animationOpeningDone = true;
    // A run started during the opening keeps the HUD alone; the menu's Show brings the bar back.
    if (!gameObject().activeInHierarchy()) return;
    m_isActive = true;
    if (m_layout.highScorePanel) m_layout.highScorePanel->SetActive(true);
    if (m_uiManager) {
        m_uiManager->ShowUI(Paths::UI_CURRENCY);
        // The bar's canvas group is fetched once the bar has been shown. Until then
        // m_currencyCanvasGroup is empty, and FadeOut and Hide leave the bar's alpha alone.
        if (GameObject* currency = IChangeUI::ObjectOf(m_uiManager->FindUI(Paths::UI_CURRENCY)))
            m_currencyCanvasGroup = currency->GetComponent<platform::CanvasGroup>();
    }
    CurrentScreen("screen_mainMenu");
}

// --- server pushes ---

void MainMenuUI::TrySyncWithServer() {
    if (s_server) s_server->SyncWallet();
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    if (s_server) s_server->SendPendingProfile(session);
    // Sends the score when the last one sent is lower: with 1200 sent and a best of 1500 it goes
    // out, with 1500 sent it does not.
    if (session.SentHighScore() < session.HighScore() && m_leaderboardManager)
        m_leaderboardManager->SendHighScoreToServer();
    if (IAchievementsManager* achievements = m_mainGameManager->achievementManager())
        achievements->SaveUpdatedAchievementsToServer();

    const bool network = platform::Application::internetReachability() != platform::NetworkReachability::NotReachable;
    // Event windows are asked for on the first Show of a UTC day that has a network. On that path
    // the data flag is left to the reply and error handlers; offline, or when today's request was
    // already made, it is set right away below.
    if (network && session.LastDateCheckEvent() != UtcDateText()) {
        CheckEventToServer();
        return;
    }
    m_mainGameManager->SetDataGet(true);
}

void MainMenuUI::CheckEventToServer() {
    // Stored before the request goes out, so a later Show on the same day does not ask again,
    // whatever comes of this request.
    m_mainGameManager->playerSession().SetLastDateCheckEvent(UtcDateText());
    m_mainGameManager->SaveSession();
    ++m_eventRequestsSent;
    if (!s_server) return;
    // The answer may arrive after the menu is destroyed, so the callbacks hold a weak reference
    // and do nothing once it is empty.
    platform::Weak<MainMenuUI> self(this);
    s_server->Request(
        kEventPath,
        [self](const platform::json::JsonValue& payload) {
            if (MainMenuUI* menu = self.get()) menu->OnEventReply(payload);
        },
        [self](const platform::json::JsonValue&) {
            if (MainMenuUI* menu = self.get()) menu->OnEventError();
        });
}

void MainMenuUI::OnEventReply(const platform::json::JsonValue& payload) {
    if (!m_mainGameManager) return;
    // Set before the reply is checked, so an unreadable reply also counts as an answer.
    m_mainGameManager->SetDataGet(true);
    // Read the reply whole before touching the stored windows: a missing or
    // malformed "event" keeps the windows the session already has.
    const auto event = payload.is_object() ? payload.find("event") : payload.end();
    // A payload that is no object gives end() above and fails here. An empty list passes, because
    // all_of holds when there are no elements.
    const bool readable = event != payload.end() && event->is_array() &&
                          std::all_of(event->begin(), event->end(), [](const auto& e) { return e.is_object(); });
    EventSyncDataWrapper wrapper;
    // The || stops at an unreadable reply, so `event` is dereferenced only when it was found. The
    // list arrives as "event" and is wrapped under "events", the name of the wrapper's field.
    if (!readable || !platform::json::FromJsonValueOverwrite(platform::json::JsonValue{{"events", *event}}, wrapper)) {
        platform::Log::Warning("event/get: the reply carries no readable \"event\" list; the event windows stay");
        return;
    }
    // A reference into the session, so the changes below alter the stored list itself and
    // SaveSession then keeps them.
    std::vector<EventSession>& sessions = m_mainGameManager->playerSession().EventSessionsList();
    sessions.clear();
    for (const EventSyncdata& data : wrapper.events)
        sessions.push_back(EventSession{data.event_type, data.start_date, data.end_date});
    m_mainGameManager->SaveSession();
}

void MainMenuUI::OnEventError() {
    // A failed request counts as an answer too; the stored event windows stay as they were.
    if (m_mainGameManager) m_mainGameManager->SetDataGet(true);
}

// --- texts ---

void MainMenuUI::UpdateHighScoreText() {
    if (m_layout.highScoreText && m_mainGameManager)
        m_layout.highScoreText->SetText(Formats::GetFormattedNumber(m_mainGameManager->playerSession().HighScore(), 3));
}

void MainMenuUI::UpdateMultiplierText() {
    // Without a gameplay manager the menu shows level 1.
    const int multiplier = m_gameplayManager ? m_gameplayManager->Multiplier() : 1;
    const std::string text = Formats::GetFormattedNumber(multiplier, 3);
    if (m_layout.multiplierText) {
        // Makes room for a third digit on the star: 99 is drawn at size 100, and 100 at size 80.
        m_layout.multiplierText->SetFontSize(multiplier < 100 ? 100.0f : 80.0f);
        m_layout.multiplierText->SetText(text);
    }
    if (m_layout.playerLevelText)
        m_layout.playerLevelText->SetText(
            (m_mainGameManager ? m_mainGameManager->language().GetText(LangID::LABEL_GENERAL_LEVEL) : std::string()) +
            " " + text);
}

void MainMenuUI::SetLangText() {
    LangText::RefreshAll(gameObject());
    // The level caption joins a translated word with a number and carries no LangText, so
    // RefreshAll does not reach it and it is built again here.
    UpdateMultiplierText();
}

// --- buttons ---

void MainMenuUI::EnableButton() {
    for (Button* button : m_layout.buttonList)
        if (button) button->SetInteractable(true);
}

void MainMenuUI::DisableButton() {
    for (Button* button : m_layout.buttonList)
        if (button) button->SetInteractable(false);
}

void MainMenuUI::Replace(std::string_view screen) {
    // Hiding comes first because Hide also hides the currency bar; the other way round it could
    // take away a bar the new screen had just shown.
    Hide();
    if (m_uiManager) m_uiManager->ShowUI(screen);
}

void MainMenuUI::Overlay(std::string_view screen) {
    // The buttons come back through the close events that Awake subscribes to. A screen opened
    // this way needs such an event, or the menu stays locked after it closes.
    DisableButton();
    if (m_uiManager) m_uiManager->ShowUI(screen);
}

void MainMenuUI::StartGame() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_MAINMENU_PLAY);
    // The fade runs on over the following frames while the game starts right away; FadeOut hides
    // the menu by itself when it is done.
    StartRoutine(FadeOut());
    if (m_gameplayManager) m_gameplayManager->StartGame(kStartStage);
}

platform::Routine MainMenuUI::FadeOut() {
    m_isActive = false;
    platform::CanvasGroup* currency = m_currencyCanvasGroup.get();
    // Blocks taps during the fade, so a second tap on play cannot start the game again.
    if (m_mainMenuCanvasGroup) m_mainMenuCanvasGroup->SetBlocksRaycasts(false);
    if (currency) currency->SetBlocksRaycasts(false);
    float a = 1.0f;
    // Fetches the bar's group anew each time, since the bar may be destroyed between two frames;
    // `currency` above is used just before the first wait.
    auto apply = [&] {
        if (m_mainMenuCanvasGroup) m_mainMenuCanvasGroup->SetAlpha(a);
        if (platform::CanvasGroup* c = m_currencyCanvasGroup.get()) c->SetAlpha(a);
    };
    apply();
    // Each frame takes a share of the alpha that is left: at 60 frames a second it goes 1, 0.917,
    // 0.840 and falls below 0.05 after 35 frames, a little over half a second. The steps shrink
    // towards 0, so the loop stops there and Hide does the rest.
    while (a > 0.05f) {
        a = platform::Mathf::Lerp(a, 0.0f, platform::Time::deltaTime() * 5.0f);
        apply();
        co_await platform::NextFrame();
    }
    // Has to be undone here, because neither Hide nor Show touches the raycast setting and the
    // next menu would ignore taps.
    if (m_mainMenuCanvasGroup) m_mainMenuCanvasGroup->SetBlocksRaycasts(true);
    if (platform::CanvasGroup* c = m_currencyCanvasGroup.get()) c->SetBlocksRaycasts(true);
    Hide();
}

void MainMenuUI::ShowNews() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP);
    Overlay(Paths::UI_MAILBOX);
}

void MainMenuUI::ShowLeaderboard() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP);
    Overlay(Paths::UI_LEADERBOARD);
}

void MainMenuUI::ShowMissions() { Overlay(Paths::UI_MISSIONS); }

void MainMenuUI::ShowFriendship() { Replace(Paths::UI_FRIENDSHIP); }

void MainMenuUI::ShowCharacterSelect() { Replace(Paths::UI_CHARACTER_SELECT); }

void MainMenuUI::ShowShop() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP_MENU);
    Replace(Paths::UI_SHOP);
}

void MainMenuUI::ShowLootBox() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP_MENU);
    Replace(Paths::UI_GACHAPON);
}

void MainMenuUI::ShowSettings() {
    if (m_mainGameManager) m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP);
    Overlay(Paths::UI_SETTINGS);
}

void MainMenuUI::ShowDiorama() {
    // The album screen is not among the created screens; stay on the menu.
    platform::Log::Warning("The album screen does not exist; the menu stays");
}

void MainMenuUI::ShowInventory() { Replace(Paths::UI_INVENTORY); }

void MainMenuUI::ShowSuperCar() { Replace(Paths::UI_SUPER_CAR); }

void MainMenuUI::ShowUpgrade() { Replace(Paths::UI_UPGRADE); }

void MainMenuUI::ShowEventMission() {
    // Without a server object or a connection the menu stays as it is.
    if (s_server && s_server->InternetReachable()) Replace(Paths::UI_EVENT_MISSION);
}

void MainMenuUI::StartBrackelCave() {
    // Hides the menu at once, without the fade that StartGame uses.
    Hide();
    if (m_gameplayManager) m_gameplayManager->StartGame(Paths::BrackelCave);
}

void MainMenuUI::StartAmbrelTown() {
    Hide();
    if (m_gameplayManager) m_gameplayManager->StartGame(Paths::AmbrelTown);
}

void MainMenuUI::UpdateHighScoreMultiplierText(float highScore, float multiplier) {
    if (!m_mainGameManager) return;
    // The cast drops the fraction, so 1234.9 is passed on as 1234. The value is not compared with
    // the stored score here, and the multiplier is shown but not stored.
    m_mainGameManager->playerSession().SetHighScore(static_cast<int>(highScore));
    if (m_layout.highScoreText)
        m_layout.highScoreText->SetText(Formats::GetFormattedNumber(static_cast<std::int64_t>(highScore), 3));
    if (m_layout.multiplierText) {
        m_layout.multiplierText->SetFontSize(multiplier < 100.0f ? 100.0f : 80.0f);
        m_layout.multiplierText->SetText(Formats::GetFormattedNumber(static_cast<std::int64_t>(multiplier), 3));
    }
    m_mainGameManager->SaveSession();
}

void MainMenuUI::SubscriptionCheckedListener(int packageType) {
    // `packageType` is an index into the indicators; a value outside the list is ignored, and so
    // is an empty entry. An indicator is switched on here and not off again.
    if (packageType < 0 || packageType >= static_cast<int>(m_layout.subscriptionPackIndicators.size())) return;
    if (GameObject* indicator = m_layout.subscriptionPackIndicators[static_cast<std::size_t>(packageType)])
        indicator->SetActive(true);
}

void MainMenuUI::VeltaButtonHandler() { platform::Application::OpenURL("https://veltaplus.com/games"); }

// --- celebration ---

void MainMenuUI::CalculateMissionsStatus() {
    // Without a game manager the last counts stay.
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    int collectable = 0;
    // Adds up the tiers reached but not yet rewarded: a current index of 3 and an unrewarded index
    // of 1 add 2. The max turns a negative difference into 0, so one tracker cannot cancel out
    // another's tiers.
    for (const AchievementProgressTracker& tracker : session.AchievementProgressTrackers())
        collectable += std::max(0, tracker.currentTrackedTierIndex - tracker.lastUnrewardedTierIndex);
    m_collectableAchievements = collectable;
    m_dailyTaskCompleted = session.CurrentDailyTaskCompleted();
}

void MainMenuUI::EvaluateNudgeableIcons() {
    // The old values are kept before CalculateMissionsStatus overwrites them, and go to the
    // routine by value, as it runs on after this method has returned.
    const int previousAchievements = m_collectableAchievements;
    const bool previousDailyTask = m_dailyTaskCompleted;
    CalculateMissionsStatus();
    StartRoutine(Celebrate(previousAchievements, previousDailyTask));
}

Vector3 MainMenuUI::CelebrationTarget() const {
    Vector3 hero(0.0f);
    if (ICharacterControl* control = m_gameplayManager ? m_gameplayManager->characterControl() : nullptr)
        hero = control->transform().position();
    // Aims 2.5 units above the hero's position, or above the world's origin when there is no
    // character.
    return hero + Vector3(0.0f, 2.5f, 0.0f);
}

platform::Routine MainMenuUI::Celebrate(int previousAchievements, bool previousDailyTask) {
    // Looked up on first use and again whenever the weak reference has gone empty, for example
    // after the camera was replaced.
    if (!m_camParticle) {
        if (platform::Camera* camera = platform::Camera::main())
            m_camParticle = camera->gameObject().GetComponent<CameraToWorldParticle>();
    }
    // Clears what an earlier celebration left behind before a new one is considered.
    if (CameraToWorldParticle* particle = m_camParticle.get()) particle->ClearParticles(0.0f);

    GameObject* leaderboard = m_uiManager ? IChangeUI::ObjectOf(m_uiManager->FindUI(Paths::UI_LEADERBOARD)) : nullptr;
    // The leaderboard may be destroyed during the wait; the weak reference then tests false and
    // the wait ends. If the board is open the routine waits for it to close, otherwise for 0.8
    // seconds.
    platform::Weak<GameObject> board(leaderboard);
    if (leaderboard && leaderboard->activeSelf())
        co_await platform::WaitWhile([board] { return board && board->activeSelf(); });
    else
        co_await platform::WaitForSeconds(0.8);

    // The members are read after the wait, so they hold the newest count. From 2 to 3 tiers
    // celebrates; from 3 to 2, as after collecting a reward, does not. The daily task counts when
    // it turns from open to completed.
    const bool newTiers = m_collectableAchievements > previousAchievements;
    const bool newDailyTask = m_dailyTaskCompleted && !previousDailyTask;
    CameraToWorldParticle* particle = m_camParticle.get();
    // The player may have left the menu during the wait, so its state is checked here and not at
    // the start.
    if (!gameObject().activeSelf() || !(newTiers || newDailyTask) || !particle || !m_layout.achievementButton)
        co_return;
    // The flight starts at the centre of the missions button on the screen and ends at a point in
    // the world, which is why the two ends are worked out differently.
    const platform::UiRect rect =
        platform::RectTransform::Ensure(m_layout.achievementButton->gameObject()).screenRect();
    particle->ShowTrailingParticle(m_layout.trailParticle, rect.center(), CelebrationTarget(),
                                   m_layout.explosionParticle, m_layout.trailDuration, m_layout.trailDeviation,
                                   m_layout.trailDelay);
}

}  // namespace pimo
