/*
 * Runs the game's start-up as one chain of routines and afterwards serves as the hub through which
 * services and screens find each other. Awake finds or makes the long-lived parts, and Start
 * launches the chain: bind services, pass the version gate, fetch content, make the managers,
 * build the screens, play the prologue, open the menu. Side routines such as the logo wait, the
 * version check, the account sync and the popups steer the chain only through boolean members,
 * which its waits poll. A wait ends only when some path sets its flag, so a new early return has
 * to keep that in mind. Once the menu is up, Update and TrackTime take over the back key, the
 * seasonal check and the change of day.
 */
#include "game/MainGameManager.hpp"

#include <charconv>
#include <vector>

#include "account/SecuredAccountManager.hpp"
#include "core/AdsManager.hpp"
#include "core/AppConfigs.hpp"
#include "core/AudioSourceSoundManager.hpp"
#include "core/Extensions.hpp"
#include "core/IAssetManager.hpp"
#include "core/ICharacterControl.hpp"
#include "core/LangID.hpp"
#include "core/LanguageLoader.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "core/PowerUpData.hpp"
#include "core/ServiceSettings.hpp"
#include "core/Utilities.hpp"
#include "economy/InventoryItemManager.hpp"
#include "economy/ShopManager.hpp"
#include "gacha/GachaponUI.hpp"
#include "gacha/GachaponUI3D.hpp"
#include "gacha/LootBoxManager.hpp"
#include "game/AdLogServerSender.hpp"
#include "game/ConnectionGameAdapter.hpp"
#include "game/HardwareBackButton.hpp"
#include "game/ScreenTutorials.hpp"
#include "inbox/InboxScreens.hpp"
#include "inbox/MessagesManager.hpp"
#include "inbox/NewsManager.hpp"
#include "inbox/PopupRedeem3D.hpp"
#include "net/ConnectionScreens.hpp"
#include "net/PopupCheckConnection.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/app/Application.hpp"
#include "platform/bundles/AssetBundle.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/services/Services.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/text/TextFormat.hpp"
#include "platform/time/Clocks.hpp"
#include "run/GameplayManager.hpp"
#include "shell/IMainMenuScene.hpp"
#include "shell/IUI3DManager.hpp"
#include "shell/IUIManager.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/Popup.hpp"
#include "shell/PopUpUpdateAssetBundle.hpp"
#include "shell/minimal/LoadingScreen.hpp"
#include "social/BubbleNotificationUI.hpp"
#include "social/QueuedNotificationsUI.hpp"
#include "social/AchievementsManager.hpp"
#include "social/DailyTasksManager.hpp"
#include "social/FriendshipManager.hpp"
#include "social/EventMissionManager.hpp"
#include "social/LeaderboardManager.hpp"
#include "track/PimoShader.hpp"

namespace pimo {

using platform::Routine;


namespace {

// A function-local static is made on first use, so the starter can be set before any manager
// exists and does not depend on the order in which globals are built.
MainGameManager::AccountSyncStarter& SyncStarter() {
    static MainGameManager::AccountSyncStarter starter;
    return starter;
}

// major.minor.patch: three whole decimal numbers separated by points.
struct Version {
    int major = 0;
    int minor = 0;
    int patch = 0;
};

// Nullopt for any other text ("1.2", "1.2.3.4", "1.x.0", "").
std::optional<Version> ParseVersion(std::string_view text) {
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const std::size_t dot = text.find('.');
        if ((i < 2) == (dot == std::string_view::npos)) return std::nullopt;
        const std::string_view part = text.substr(0, dot);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        // The whole part has to be a number: "3b" stops before its end and is refused, as are a
        // value too large for int and a negative one, which from_chars itself would accept.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || parts[i] < 0)
            return std::nullopt;
        text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    }
    return Version{parts[0], parts[1], parts[2]};
}

// The bundles the start-up never downloads.
bool LeftOutOfDownload(std::string_view name) { return name == "quillonhouse" || name == "boss" || name == "stage"; }

}  // namespace

void MainGameManager::SetAccountSyncStarter(AccountSyncStarter starter) { SyncStarter() = std::move(starter); }

void MainGameManager::ResetAccountSyncStarter() { SyncStarter() = nullptr; }

void MainGameManager::SkipDay(const void* caller) { Extensions::TryExecute(ForceChangeDailyTask, caller); }

// Copies the settings and the references to start-up objects and nothing more. Session, services,
// managers and flags begin anew in the copy, so a clone goes through its own Awake and Start.
MainGameManager::MainGameManager(const MainGameManager& other)
    : Component(other),
      m_gameplaySetting(other.m_gameplaySetting),
      m_powerUpSetting(other.m_powerUpSetting),
      m_featureSetting(other.m_featureSetting),
      m_shaderSetting(other.m_shaderSetting),
      m_tempCanvas(other.m_tempCanvas),
      m_splashScreen(other.m_splashScreen),
      m_waitScreen(other.m_waitScreen) {}

MainGameManager::MainGameManager() = default;
MainGameManager::~MainGameManager() = default;

// The copy constructor leaves these three pointing at the source's objects; this swaps them for
// their counterparts among the cloned objects.
void MainGameManager::RemapReferences(const platform::CloneMap& map) {
    m_tempCanvas = map.Remap(m_tempCanvas.get());
    m_splashScreen = map.Remap(m_splashScreen.get());
    m_waitScreen = map.Remap(m_waitScreen.get());
}

void MainGameManager::SetStartupObjects(platform::GameObject* tempCanvas, platform::GameObject* splashScreen,
                                        platform::GameObject* waitScreen) {
    m_tempCanvas = tempCanvas;
    m_splashScreen = splashScreen;
    m_waitScreen = waitScreen;
}

void MainGameManager::SetSettings(GameplaySetting gameplay, PowerUpScriptable powerUp, FeatureSetting feature,
                                  PimoShaderScriptable shader) {
    m_gameplaySetting = std::move(gameplay);
    m_powerUpSetting = std::move(powerUp);
    m_featureSetting = std::move(feature);
    m_shaderSetting = std::move(shader);
}

void MainGameManager::Note(std::string step) {
    // The two lists grow together, so the same index gives a step and the frame in which it was
    // reached.
    m_startupLog.push_back(std::move(step));
    m_startupFrames.push_back(platform::Time::frameCount());
}

bool MainGameManager::NoNetwork() {
    return platform::Application::internetReachability() == platform::NetworkReachability::NotReachable;
}

// --- creation and start ---

void MainGameManager::Awake() {
    platform::Input::SetMultiTouchEnabled(false);
    // Comes first because the chain later uses m_playerSession without testing it, starting with
    // the choice of language.
    LoadSession();

    platform::GameObject& self = gameObject();
    m_assetManager = self.GetComponent<IAssetManager>();
    m_securedAccountManager = self.GetComponent<SecuredAccountManager>();
    m_securedConnectionManager = self.GetComponent<SecuredConnectionManager>();
    // The argument true also finds a sound service on a child that is inactive.
    m_soundManager = self.GetComponentInChildren<AudioSourceSoundManager>(true);
    m_gameplayManager = self.GetComponent<GameplayManager>();

    if (const platform::GameObject* root = platform::Prefabs::Load(Paths::MainUIPrefab)) {
        platform::GameObject& copy = self.scene()->Instantiate(*root);
        m_uiManager = copy.GetComponent<IUIManager>();
    }
    if (!m_uiManager) platform::Log::Error("The 2D screen root \"Prefab/UI/GameUI\" has no screen manager");
    if (const platform::GameObject* root = platform::Prefabs::Load(Paths::MainUI3DPrefab)) {
        platform::GameObject& copy = self.scene()->Instantiate(*root);
        m_ui3DManager = copy.GetComponent<IUI3DManager>();
    }
    if (!m_ui3DManager) platform::Log::Error("The 3D screen root \"Prefab/UI/GameUI3D\" has no screen manager");

    // Made only with a screen manager, since it holds a reference to one. The adapter below takes
    // a plain pointer and may be given nullptr.
    if (m_uiManager) m_connectionUi = std::make_unique<ConnectionScreens>(*m_uiManager);
    m_connectionGame = std::make_unique<ConnectionGameAdapter>(*this, m_connectionUi.get());
    SecuredConnectionRequest::uiManager = m_connectionUi.get();
    // The callback holds `this`, so the subscription is kept in a member and released in
    // OnDestroy; a later status change would otherwise call into a destroyed object.
    m_onSyncStatusChanged = SecuredAccountManager::AccountSyncStatusChanged.Subscribe(
        [this](SecuredAccountManager*) { UpdateIsReadyToCheckVersion(); });
}

void MainGameManager::Start() {
    s_instance = this;
    s_current = this;
    platform::Services::games().Configure({.requestEmail = true, .debugLog = true, .activateAsSocialPlatform = true});
    platform::Services::analytics().CheckReadiness([](platform::AnalyticsReadiness readiness) {
        if (readiness != platform::AnalyticsReadiness::Available)
            platform::Log::Error("The analytics client's dependencies are not available");
    });
    StartRoutine(PerformInitializationSequence());
}

void MainGameManager::OnDestroy() {
    // Given up before anything else, so no sync change can start a routine on an object that is
    // going away.
    m_onSyncStatusChanged.Release();
    // The request class keeps the screens class-wide; they go with this scene.
    if (m_connectionUi && SecuredConnectionRequest::uiManager == m_connectionUi.get())
        SecuredConnectionRequest::uiManager = nullptr;
    // Cleared only if they still name this object: another manager may already have entered itself
    // in Start, and its entry must stay.
    if (s_current == this) s_current = nullptr;
    if (s_instance == this) s_instance = nullptr;
}

// --- session and language ---

void MainGameManager::LoadSession() { m_playerSession = PlayerSessionStorage::LoadSession(); }

void MainGameManager::EnsurePlayerSessionCompatibility() {
    if (m_playerSession) PlayerSessionStorage::EnsurePlayerSessionCompatibility(*m_playerSession);
}

void MainGameManager::SaveSession() {
    if (m_playerSession) PlayerSessionStorage::SaveSession(*m_playerSession);
}

void MainGameManager::SetLanguage(std::string_view id, std::string_view path) {
    // The "lang" bundle's copy of the table when that bundle is loaded and has it.
    m_language = LanguageLoader::Load(id, path, [this](std::string_view assetPath) -> std::optional<std::string> {
        // Until the bundle is loaded this yields nullopt, which is the case on the first call,
        // made before any content check. LoadConfigAndLangFromAssetBundle runs the choice again
        // later, and the bundle's table can then be used.
        if (!m_assetManager || !m_assetManager->IsAssetAvailable(Paths::ASSET_BUNDLE_LANG)) return std::nullopt;
        const platform::AssetBundle* lang = m_assetManager->GetLoadedAssetBundle(Paths::ASSET_BUNDLE_LANG);
        if (!lang || !lang->Contains(assetPath)) return std::nullopt;
        return lang->LoadText(assetPath);
    });
}

Routine MainGameManager::InitializeLanguage() {
    const LanguageLoader::Choice choice = LanguageLoader::Choose(*m_playerSession);
    SetLanguage(choice.code, choice.path);
    co_return;
}

// --- services ---

IInventoryItemManager* MainGameManager::inventoryItemManager() { return m_inventoryItemManager.get(); }
// The managers behind these getters are made step by step during start-up. Before its step has run
// a getter returns nullptr, so code that may run early has to test the result.
ILeaderboardManager* MainGameManager::leaderboardManager() { return m_leaderboardManager.get(); }
IEventMissionManager* MainGameManager::eventMissionManager() { return m_eventMissionManager.get(); }
IAchievementsManager* MainGameManager::achievementManager() { return m_achievementManager.get(); }
IDailyTasksManager* MainGameManager::dailyTaskManager() { return m_dailyTaskManager.get(); }
IFriendshipManager* MainGameManager::friendshipManager() { return m_friendshipManager.get(); }
IShopManager* MainGameManager::shopManager() { return m_shopManager.get(); }
ILootBoxManager* MainGameManager::lootBoxManager() { return m_lootBoxManager.get(); }
INewsManager* MainGameManager::newsManager() { return m_newsManager.get(); }
IMessagesManager* MainGameManager::messagesManager() { return m_messagesManager.get(); }

void MainGameManager::PlayBGM(std::string_view name, bool startFromBeginning, float fadeDuration) {
    if (m_soundManager) m_soundManager->SwitchBGM(name, fadeDuration, false, startFromBeginning);
}

void MainGameManager::PlayUISound(std::string_view name) {
    if (m_soundManager) m_soundManager->PlayUISound(name);
}

// Unlocks by time played: the first TimeRunning tracker decides and any later one is not looked
// at. With a requirement of 30, a value of 29.5 gives false and 30 gives true. No session or no
// such tracker means false, while a development build skips the test.
bool MainGameManager::IsPrerunPowerUpActive() const {
    if (platform::Application::isDevelopmentBuild) return true;
    if (!m_playerSession) return false;
    for (const AchievementProgressTracker& tracker : m_playerSession->AchievementProgressTrackers())
        if (tracker.achievement.achievementType() == AchievementActionType::TimeRunning)
            return tracker.currentValue >= static_cast<float>(m_gameplaySetting.buyPowerUpTimeRequirementInMinute);
    return false;
}

void MainGameManager::InitializeAds() {
    const ServiceSettings& ids = ServiceSettings::Active();
    // Test ads only in development builds.
    platform::Services::ads().Initialize(ids.adsGameId, platform::Application::isDevelopmentBuild);
    platform::Services::adMediation().Initialize(ids.mediationAppKey);
    platform::Services::adMediation().HideBanner();
    AdLogServerSender::Install();
    if (AdsManager* ads = AdsManager::instance()) {
        // The connecting popup over a wait for a video, with its own text ticket.
        ads->connectingDimmer = [this, ticket = -1](bool shown) mutable {
            // The popup is looked up on each call instead of being captured, because the screens
            // may not be built yet or may be gone by the time a video is waited for.
            auto* popup = m_uiManager ? m_uiManager->GetUI<PopupCheckConnection>(Paths::UI_POPUP_CHECK_CONNECTION)
                                      : nullptr;
            if (!popup) return;
            if (shown) {
                ticket = popup->AddConnectingText(m_language.GetText(LangID::LABEL_GENERAL_CONNECTING));
                popup->AddPopup();
                popup->Show();
            } else {
                // The ticket lives in the lambda between calls. -1 means no text is registered, so
                // a hide without a show before it removes nothing.
                if (ticket >= 0) popup->RemoveConnectingText(ticket);
                ticket = -1;
                popup->RemovePopup(false);
                popup->Hide();
            }
        };
        ads->Initialize();
    }
}

// --- the chain ---

Routine MainGameManager::PerformInitializationSequence() {
    // Runs beside the chain and is not awaited. The gate below depends on it: once a version check
    // has been asked for, this routine raises m_isReadyToCheckVersion.
    StartRoutine(ShowCompanyLogo());
    co_await BeginInitializationSequence();
    m_playerSession->SetAnalyticalFormFilled(true);
    Note("version gate");
    // Two ways through: the ready flag, or no network at all. In the second case the later wait
    // for the check's answer is normally skipped too, so the game can start offline.
    co_await platform::WaitUntil([this] { return m_isReadyToCheckVersion || NoNetwork(); });
    co_await LoadAndInitializeGameComponents();
    co_await ShowPrologueAnimationScreen();
    co_await EndInitializationSequence();
}

Routine MainGameManager::ShowCompanyLogo() {
    // The two seconds count from the moment a check was asked for or the network was found
    // missing, not from the launch.
    co_await platform::WaitUntil([this] { return m_checkVersion || NoNetwork(); });
    co_await platform::WaitForSeconds(2.0);
    if (platform::GameObject* wait = m_waitScreen.get()) wait->SetActive(false);
    // Offline the screen still goes after the pause, but the flag stays down unless a check was
    // asked for in the meantime.
    if (m_checkVersion) m_isReadyToCheckVersion = true;
}

Routine MainGameManager::BeginInitializationSequence() {
    PimoDebugger::Print("Beginning Initialization Sequence");
    // While this is up the back key only closes the profile editors, and a sync that completes
    // waits before it raises the ready flag.
    m_isInitializing = true;
    Note("step1");
    platform::Services::push().Start(ServiceSettings::Active().pushAppId);
    InitializeAds();
    platform::Application::SetTargetFrameRate(60);
    PimoShader::SetShaderSetting(m_shaderSetting);
    co_await InitializeLanguage();

    // Binding comes before the account sync and the loads that follow, so the services already
    // know this manager when they start to work.
    Note("bind");
    if (m_uiManager) m_uiManager->SetMainGameManager(*this);
    if (m_ui3DManager) m_ui3DManager->SetMainGameManager(*this);
    if (m_securedConnectionManager) m_securedConnectionManager->SetMaingameManager(*m_connectionGame);
    if (m_securedAccountManager) m_securedAccountManager->SetMainGameManager(*this);
    if (m_gameplayManager) m_gameplayManager->SetMainGameManager(this);
    StartAccountSync();

    Note("sound");
    if (m_soundManager)
        co_await m_soundManager->Initialize();
    else
        platform::Log::Error("No sound service below the main object");
    // These three load one after another, since each await ends before the next begins; the later
    // steps can count on their data being loaded.
    co_await InitializeFriendshipManager();
    co_await InitializeInventoryItemsManager();
    co_await InitializeAchievementsManager();
}

void MainGameManager::StartAccountSync() {
    // A starter that has been set replaces the real sync altogether; the default path below is
    // then not taken.
    if (SyncStarter()) {
        SyncStarter()(*this);
        return;
    }
    // The routine is started on the account component and not awaited: start-up goes on while it
    // runs, and its life is tied to that component, not to this one.
    if (SecuredAccountManager* account = SecuredAccountManager::instance())
        account->StartRoutine(account->SyncAccountData(true, true, {}));
}

Routine MainGameManager::InitializeFriendshipManager() {
    Note("friendship");
    // Stored in the member before the load begins, so friendshipManager() already returns it while
    // its data is still coming in. The other managers are made the same way.
    m_friendshipManager = std::make_unique<FriendshipManager>();
    m_friendshipManager->SetMainGameManager(*this);
    co_await m_friendshipManager->LoadData();
}

Routine MainGameManager::InitializeInventoryItemsManager() {
    Note("inventory");
    m_inventoryItemManager = std::make_unique<InventoryItemManager>();
    m_inventoryItemManager->SetMainGameManager(*this);
    co_await m_inventoryItemManager->LoadItemData();
}

Routine MainGameManager::InitializeAchievementsManager() {
    Note("achievements");
    m_achievementManager = std::make_unique<AchievementsManager>();
    m_achievementManager->SetMainGameManager(*this);
    co_await m_achievementManager->LoadAchievementData();
}

Routine MainGameManager::LoadAndInitializeGameComponents() {
    Note("step2");
    PlayBGM(Paths::BGM_SCREEN_LOADING, true, 0.0f);
    m_isInitializingGameComponents = true;
    if (m_uiManager) m_uiManager->ShowUI(Paths::UI_LOADING_SCREEN);
    // Both flags up means a check is under way, and its answer must come first. A matching or
    // newer version, an unreadable number and the player's choice to skip each set
    // m_confirmCheckVersion. A forced update sets nothing, so the chain stays here behind the
    // popup.
    if (m_checkVersion && m_isReadyToCheckVersion) {
        Note("version check wait");
        co_await platform::WaitUntil([this] { return m_confirmCheckVersion; });
    }
    if (platform::GameObject* wait = m_waitScreen.get()) wait->SetActive(false);
    co_await CheckAssetBundleUpdate();
    // After the content check on purpose: a downloaded config may have replaced the run settings,
    // and handing them over earlier would pass on the built-in ones.
    if (m_gameplayManager) m_gameplayManager->SetGameSetting(gameplaySetting());

    Note("track");
    if (m_gameplayManager) co_await m_gameplayManager->PrepareGameAssets();
    co_await InitializePowerUpData();

    // Started on its own, then waited for through a flag, so that one wait covers both the
    // managers and any bundle download still running.
    StartRoutine(InitializeManagers());
    co_await platform::WaitWhile(
        [this] { return (m_assetManager && m_assetManager->IsDownloading()) || m_isInitializingManagers; });

    Note("screens");
    if (m_uiManager) {
        // The screens come after the managers, so the getters of those services already return an
        // object while the screens set themselves up.
        co_await m_uiManager->InitializeAllUI();
        // Needs the finished screens, so it follows their initialisation.
        ScreenTutorials::Attach(*m_uiManager);
    }
    if (m_ui3DManager) co_await m_ui3DManager->InitializeAllUI();
    if (m_uiManager) InboxScreens::AttachRedeemDialog(*m_uiManager);
    if (m_gameplayManager) m_gameplayManager->InitiateVariables();
    if (MainMenuUI* menu = m_uiManager ? m_uiManager->GetUI<MainMenuUI>(Paths::UI_MAIN_MENU) : nullptr)
        menu->UpdateHighScoreText();

    if (m_uiManager) m_uiManager->DestroyUI(Paths::UI_LOADING_SCREEN);
    if (platform::GameObject* splash = m_splashScreen.get()) platform::Destroy(*splash);
    if (platform::GameObject* wait = m_waitScreen.get()) platform::Destroy(*wait);
    // Lowered once the loading screen has been sent off. Until then the back key does not offer to
    // quit.
    m_isInitializingGameComponents = false;
    PimoDebugger::Print("Game Components Loaded");
}

Routine MainGameManager::InitializePowerUpData() {
    Note("power-ups");
    m_powerUpData = std::make_unique<PowerUpData>();
    co_await m_powerUpData->LoadData();
}

Routine MainGameManager::InitializeManagers() {
    // Raised before the first await and lowered after the last, since the chain polls it. A new
    // manager belongs between the two, or the screens could be built before it is ready.
    m_isInitializingManagers = true;
    co_await InitializeLeaderboardManager();
    co_await InitializeDailyTaskManager();
    co_await InitializeShopManager();
    co_await InitializeLootBoxManager();
    co_await InitializeNewsManager();
    co_await InitializeMessagesManager();
    co_await InitializeEventMissionManager();
    m_isInitializingManagers = false;
}

Routine MainGameManager::InitializeLeaderboardManager() {
    Note("leaderboard");
    m_leaderboardManager = std::make_unique<LeaderboardManager>();
    m_leaderboardManager->SetMainGameManager(*this);
    // There is nothing to load here, but the co_return is needed: it makes the function a
    // coroutine, so InitializeManagers can await it like the others.
    co_return;
}

Routine MainGameManager::InitializeEventMissionManager() {
    m_eventMissionManager = std::make_unique<EventMissionManager>();
    m_eventMissionManager->SetMainGameManager(*this);
    co_await m_eventMissionManager->LoadEventMissionData();
}

Routine MainGameManager::InitializeDailyTaskManager() {
    Note("daily tasks");
    m_dailyTaskManager = std::make_unique<DailyTasksManager>();
    m_dailyTaskManager->SetMainGameManager(*this);
    co_await m_dailyTaskManager->LoadDailyTaskData();
}

Routine MainGameManager::InitializeShopManager() {
    Note("shop");
    m_shopManager = std::make_unique<ShopManager>();
    m_shopManager->SetMainGameManager(*this);
    co_await m_shopManager->LoadShopItemData();
}

Routine MainGameManager::InitializeLootBoxManager() {
    Note("gacha");
    m_lootBoxManager = std::make_unique<LootBoxManager>();
    m_lootBoxManager->SetMainGameManager(*this);
    co_await m_lootBoxManager->LoadLootBoxData();
}

Routine MainGameManager::InitializeNewsManager() {
    Note("news");
    m_newsManager = std::make_unique<NewsManager>();
    m_newsManager->SetMainGameManager(*this);
    co_return;
}

Routine MainGameManager::InitializeMessagesManager() {
    Note("messages");
    m_messagesManager = std::make_unique<MessagesManager>();
    m_messagesManager->SetMainGameManager(*this);
    co_return;
}

Routine MainGameManager::ShowPrologueAnimationScreen() {
    Note("step3");
    PlayBGM(Paths::BGM_SCENE_PROLOGUE, true, 0.0f);
    // A weak reference, because the screen may be destroyed while the wait below runs. It also
    // stays empty when there is no screen manager or no such screen, and the wait then ends at
    // once.
    platform::Weak<platform::GameObject> prologue;
    if (m_uiManager) {
        m_uiManager->ShowUI(Paths::UI_PROLOGUE_ANIMATION);
        prologue = IChangeUI::ObjectOf(m_uiManager->FindUI(Paths::UI_PROLOGUE_ANIMATION));
    }
    if (platform::GameObject* canvas = m_tempCanvas.get())
        if (canvas->transform().childCount() > 0) canvas->transform().GetChild(0)->gameObject().SetActive(false);
    // The lambda refers to a local of this coroutine, which lives on in its frame for as long as
    // the wait does. The prologue signals its end by switching itself off or by being destroyed.
    co_await platform::WaitWhile([&prologue] { return prologue && prologue->activeSelf(); });
    if (m_uiManager) m_uiManager->SetUIAplha(0.0f);
    // Counted and saved only after the prologue has ended, so leaving the game during it does not
    // count as an opening.
    m_playerSession->CountOpening();
    SaveSession();
}

Routine MainGameManager::EndInitializationSequence() {
    Note("step4");
    if (m_uiManager) {
        m_uiManager->ShowUI(Paths::UI_MAIN_MENU);
        m_uiManager->ShowUI(Paths::UI_CURRENCY);
        // An update offer made earlier in the start-up is moved behind its siblings in order, so
        // that the menu and currency screens just shown do not cover it.
        if (platform::GameObject* popup = IChangeUI::ObjectOf(m_uiManager->FindUI(Paths::UI_POPUP_VERSION_UPDATE)))
            popup->transform().SetAsLastSibling();
    }
    // Goes only once the menu has been shown, so there is no moment with neither on the screen.
    if (platform::GameObject* canvas = m_tempCanvas.get()) platform::Destroy(*canvas);
    if (IMainMenuScene* scene = m_gameplayManager ? m_gameplayManager->mainMenuScene() : nullptr)
        scene->PlayOpeningAnimation();
    else
        platform::Log::Warning("No home scene to open");
    StartRoutine(TrackTime());
    // From here the back key works on all screens, and a sync routine waiting for the end of
    // start-up goes on.
    m_isInitializing = false;
    PimoDebugger::Print("Ended Initialization Sequence");
    Note("initialized");
    // The prologue was only switched off before; its object is removed five seconds later, apart
    // from the work of opening the menu.
    co_await platform::WaitForSeconds(5.0);
    if (m_uiManager) m_uiManager->DestroyUI(Paths::UI_PROLOGUE_ANIMATION);
    Note("prologue destroyed");
}

// --- version check and content ---

void MainGameManager::UpdateIsReadyToCheckVersion() { StartRoutine(UpdateisReadyToCheckVersionSequence()); }

Routine MainGameManager::UpdateisReadyToCheckVersionSequence() {
    // Does nothing unless the account is synced, and nothing once the version has been confirmed,
    // so repeated status changes do no harm.
    if (SecuredAccountManager::syncStatus() != AccountSyncStatus::Synced || m_confirmCheckVersion) co_return;
    // A sync that completes during start-up does not open the version gate early: the flag is
    // raised only after the chain has ended. During start-up ShowCompanyLogo raises it.
    if (m_isInitializing) co_await platform::WaitUntil([this] { return !m_isInitializing; });
    m_isReadyToCheckVersion = true;
}

void MainGameManager::OpenApplicationStore() { platform::Application::OpenURL(AppConfigs::GooglePlayLink); }

Routine MainGameManager::CheckApplicationVersion(std::string recentApplicationVersion) {
    // Raising this lets ShowCompanyLogo go on, which after its pause raises the flag awaited on
    // the next line. Waiting first would leave both routines waiting for each other. The version
    // text is taken by value, so it outlives the caller across the wait.
    m_checkVersion = true;
    co_await platform::WaitUntil([this] { return m_isReadyToCheckVersion; });
    const std::optional<Version> newest = ParseVersion(recentApplicationVersion);
    const std::optional<Version> own = ParseVersion(platform::Application::version());
    if (!newest || !own) {
        // Nothing to compare: the gate must not hold the start-up for good.
        platform::Log::Warning("The version check cannot compare \"" + platform::Application::version() +
                               "\" with \"" + recentApplicationVersion + "\"; it passes");
        m_confirmCheckVersion = true;
        co_return;
    }
    // A lower major or minor number forces the update; a lower patch alone makes it optional. Own
    // 1.4.9 against 1.5.0 is forced, 1.5.0 against 1.5.2 is optional, and 2.0.0 against 1.9.5 is
    // neither and passes.
    const bool forced = own->major < newest->major || (own->major == newest->major && own->minor < newest->minor);
    const bool optional =
        !forced && own->major == newest->major && own->minor == newest->minor && own->patch < newest->patch;
    if (forced) {
        // The connections are stopped, and that is awaited, before the offer appears, so no
        // request keeps running behind a popup that cannot be declined.
        if (m_securedConnectionManager) co_await m_securedConnectionManager->StopAllConnections();
        ShowUpdateOffer(recentApplicationVersion, true);
        co_return;
    }
    if (optional) {
        // An optional update is mentioned only while the game starts; a check that finishes later
        // leaves the player alone.
        if (m_isInitializing) ShowUpdateOffer(recentApplicationVersion, false);
        co_return;
    }
    m_confirmCheckVersion = true;
}

Routine MainGameManager::CheckAssetBundleUpdate() {
    if (!m_assetManager) {
        platform::Log::Error("No content bundle manager on the main object; the built-in content serves");
        co_return;
    }
    // Raised before the request, because its callback may already lower it while the request is
    // being awaited. Raised afterwards, it would wipe out that answer and the loop below would not
    // end.
    m_isWaitingForPlayerChoice = true;
    // Made in a statement of its own: no temporary of the call lives across the wait.
    Routine sizeCheck = m_assetManager->GetNewVersionSize(
        [this](float size, bool forceUpdate, bool isSuccess) { OnNewUpdateAvailable(size, forceUpdate, isSuccess); });
    // The end of the request is not yet an answer. After a failure the popup is still open, and
    // the loop below holds on until a retry succeeds or the player refuses.
    co_await std::move(sizeCheck);
    while (m_isWaitingForPlayerChoice) co_await platform::WaitForEndOfFrame();
    GiveProgressDisplay();
    if (m_isAcceptUpdate)
        co_await DownloadAssetBundles();
    else
        co_await m_assetManager->LoadFromLocalCache();
    co_await LoadConfigAndLangFromAssetBundle();
}

void MainGameManager::GiveProgressDisplay() {
    LoadingScreen* screen = m_uiManager ? m_uiManager->GetUI<LoadingScreen>(Paths::UI_LOADING_SCREEN) : nullptr;
    // The display action stays with the content manager, while the loading screen is destroyed at
    // the end of start-up. The weak reference turns late progress reports into nothing.
    platform::Weak<LoadingScreen> loading(screen);
    m_assetManager->SetDownloadProgressDisplayAction([loading](float progress, float size, std::string_view text) {
        if (LoadingScreen* shown = loading.get()) shown->ShowDownloadProgressAndText(progress, size, text);
    });
}

void MainGameManager::OnNewUpdateAvailable(float size, bool forceUpdate, bool isSuccess) {
    // Returns with m_isWaitingForPlayerChoice still raised, which keeps CheckAssetBundleUpdate
    // waiting while the popup asks.
    if (!isSuccess) {
        ShowGetSizeFailed();
        return;
    }
    m_isWaitingForPlayerChoice = false;
    if (size > 0.0f) {
        // New content is downloaded without asking.
        m_isFromError = false;
        m_isForceUpdate = forceUpdate;
        m_isAcceptUpdate = true;
    } else {
        // A size of zero means nothing new, so the chain goes on with the local cache.
        m_isAcceptUpdate = false;
    }
}

// Makes a new copy below the screen root on every call. It returns nullptr when there is no screen
// manager, no template or no popup component, so each caller needs its own way on.
PopUpUpdateAssetBundle* MainGameManager::NewUpdatePopup() {
    platform::GameObject* copy =
        m_uiManager ? platform::Prefabs::Instantiate(std::string(PopUpUpdateAssetBundle::kTemplatePath),
                                                     &m_uiManager->GetTransform())
                    : nullptr;
    PopUpUpdateAssetBundle* popup = copy ? copy->GetComponent<PopUpUpdateAssetBundle>() : nullptr;
    if (!popup) platform::Log::Error("The content update popup cannot be made");
    return popup;
}

void MainGameManager::ShowGetSizeFailed() {
    PopUpUpdateAssetBundle* popup = NewUpdatePopup();
    if (!popup) {
        OnRefuseAssetBundleUpdate();  // nothing to ask with: go on with the cache
        return;
    }
    popup->ShowFailedVersionCheck(*this, [this] { OnRetryCheckSize(); }, [this] { OnRefuseAssetBundleUpdate(); });
}

void MainGameManager::OnRetryCheckSize() {
    // Started without being awaited: the first check is still in its loop and picks up the result
    // through the same flags.
    StartRoutine(m_assetManager->GetNewVersionSize(
        [this](float size, bool forceUpdate, bool isSuccess) { OnNewUpdateAvailable(size, forceUpdate, isSuccess); }));
}

void MainGameManager::OnRefuseAssetBundleUpdate() {
    AssetBundleAnalyticsSkip();
    // Ends either wait: the first flag releases the loop after the size check, the second the loop
    // in DownloadAssetBundles. One refusal therefore serves before a download as well as after a
    // failed one.
    m_isWaitingForPlayerChoice = false;
    m_isAcceptUpdate = false;
}

void MainGameManager::OnCancelRefuseAssetBundleUpdate() { ShowAssetBundleDownloadFailed(); }

void MainGameManager::OnRestartDownload() { StartRoutine(DownloadAssetBundle()); }

Routine MainGameManager::DownloadAssetBundles() {
    // The loop below watches m_isAcceptUpdate and not this routine. A failed attempt leaves the
    // flag raised, so one wait spans any number of retries and ends on success or refusal.
    StartRoutine(DownloadAssetBundle());
    while (m_isAcceptUpdate) co_await platform::WaitForEndOfFrame();
}

Routine MainGameManager::DownloadAssetBundle() {
    bool failed = false;
    // Kept as a local copy, since the loop runs over its entries across many frames.
    const platform::AssetBundleManifest manifest = m_assetManager->GetManifest();
    for (const platform::AssetBundleManifest::Entry& entry : manifest.entries()) {
        // After the first failure the remaining entries are passed over, and the player is asked
        // once instead of once per bundle. A restart walks the manifest from the beginning.
        if (LeftOutOfDownload(entry.name) || failed) continue;
        // The failure callback refers to the local `failed`. That holds because the download is
        // awaited inside this coroutine, whose frame outlives it.
        Routine download = m_assetManager->ExecuteAssetBundleDownloadStack(
            entry.name, entry.hash,
            [this, &failed, name = entry.name] {
                failed = true;
                AssetBundleAnalyticsFail(name);
            },
            [this](const std::string& name) { AssetBundleAnalyticsSuccess(name); });
        co_await std::move(download);
    }
    if (failed)
        ShowAssetBundleDownloadFailed();
    else
        m_isAcceptUpdate = false;
}

void MainGameManager::ShowAssetBundleDownloadFailed() {
    m_isFromError = true;
    PopUpUpdateAssetBundle* popup = NewUpdatePopup();
    if (!popup) {
        if (!m_isForceUpdate) OnRefuseAssetBundleUpdate();
        return;
    }
    PopUpUpdateAssetBundle::Action no;
    // For a forced update `no` stays empty, which leaves the player only the way to try again;
    // otherwise it leads to a second question before the update is dropped.
    if (!m_isForceUpdate) no = [this] { ShowRefuseAssetBundleUpdate(); };
    popup->ShowFailedUpdateMessage(*this, [this] { OnRestartDownload(); }, std::move(no));
}

void MainGameManager::ShowRefuseAssetBundleUpdate() {
    PopUpUpdateAssetBundle* popup = NewUpdatePopup();
    if (!popup) return;
    // Confirming drops the update, and cancelling brings the failure popup back, so the player can
    // go back and forth until one of them settles it.
    popup->ShowRefuseUpdateMessage(*this, [this] { OnRefuseAssetBundleUpdate(); },
                                   [this] { OnCancelRefuseAssetBundleUpdate(); });
}

Routine MainGameManager::LoadConfigAndLangFromAssetBundle() {
    if (!m_assetManager || !m_assetManager->IsAssetAvailable(Paths::ASSET_BUNDLE_SETTING)) co_return;
    if (const platform::AssetBundle* config = m_assetManager->GetLoadedAssetBundle(Paths::ASSET_BUNDLE_SETTING)) {
        const std::string entry = std::string(Paths::ASSET_PREFAB) + "GameplayConfig.asset";
        if (config->Contains(entry)) {
            // The text is read into a fresh object that replaces the current settings only if it
            // parses, so a damaged entry cannot leave them half changed.
            GameplaySetting setting;
            const std::optional<std::string> text = config->LoadText(entry);
            if (text && platform::json::FromJsonOverwrite(*text, setting))
                m_gameplaySetting = std::move(setting);
            else
                platform::Log::Warning("The run settings of the \"config\" bundle are unreadable; the built-in ones stay");
        }
    }
    // Chosen a second time because the "lang" bundle may have been loaded since the first, and its
    // table should then be used.
    co_await InitializeLanguage();
}

void MainGameManager::AssetBundleAnalyticsSuccess(const std::string& name) {
    platform::Log::Warning("Download successful for " + name);
    platform::Services::engineAnalytics().CustomEvent(ANALYTIC_SUCCESS, {{"AssetBundleName", name}});
}

void MainGameManager::AssetBundleAnalyticsFail(const std::string& name) {
    platform::Services::engineAnalytics().CustomEvent(ANALYTIC_FAILED, {{"AssetBundleName", name}});
}

void MainGameManager::AssetBundleAnalyticsSkip() { platform::Services::engineAnalytics().CustomEvent(ANALYTIC_SKIP); }

void MainGameManager::ShowUpdateOffer(const std::string& newest, bool forced) {
    Popup* offer = m_uiManager ? m_uiManager->GetUI<Popup>(Paths::UI_POPUP_VERSION_UPDATE) : nullptr;
    if (!offer) {
        platform::Log::Error("The version update popup does not exist");
        return;
    }
    // CheckApplicationVersion has parsed this text before it calls, so the fallback to zeros only
    // keeps the expression defined.
    const Version v = ParseVersion(newest).value_or(Version{});
    const std::string title = m_language.GetText(LangID::LABEL_UPDATE_TITLE);
    const std::string message =
        platform::TextFormat::Format(m_language.GetText(LangID::LABEL_UPDATE_TEXT_APK), v.major, v.minor, v.patch);
    if (forced) {
        // Accepting opens the store and sets no flag, here and in the optional offer. The start-up
        // stays at the version check while the player is away.
        offer->Initialize(
            title, message, PopupExpression::Ready, PopupDimmerBehavior::None, false, true, LangID::LABEL_GENERAL_YES,
            LangID::LABEL_GENERAL_NO, [this] { OpenApplicationStore(); }, {}, {}, true);
        offer->Show();
        return;
    }
    offer->Initialize(
        title, message, PopupExpression::Persuasive, PopupDimmerBehavior::None, false, false, LangID::LABEL_GENERAL_YES,
        LangID::LABEL_GENERAL_NO, [this] { OpenApplicationStore(); }, [this] { ShowSkipUpdateQuestion(); }, {}, true);
    offer->Show();
}

void MainGameManager::ShowSkipUpdateQuestion() {
    Popup* question = m_uiManager ? m_uiManager->GetUI<Popup>(Paths::UI_POPUP_VERSION_UPDATE_SECOND) : nullptr;
    if (!question) {
        platform::Log::Error("The version update question does not exist");
        return;
    }
    // Yes confirms the version, which releases the wait in LoadAndInitializeGameComponents. No
    // shows the offer again with the texts and actions it already has.
    question->Initialize(
        m_language.GetText(LangID::LABEL_UPDATE_TITLE), m_language.GetText(LangID::LABEL_UPDATE_SKIP_TEXT),
        PopupExpression::Thinking, PopupDimmerBehavior::None, false, false, LangID::LABEL_GENERAL_YES,
        LangID::LABEL_GENERAL_NO, [this] { m_confirmCheckVersion = true; },
        [this] {
            if (Popup* offer = m_uiManager->GetUI<Popup>(Paths::UI_POPUP_VERSION_UPDATE)) offer->Show();
        });
    question->Show();
}

void MainGameManager::BackToDownloadAssetBundle() { StartRoutine(StartDownloadAssetBundle()); }

Routine MainGameManager::StartDownloadAssetBundle() {
    if (!m_uiManager || !m_assetManager) co_return;
    if (LoadingScreen* loading = m_uiManager->InitiateUI<LoadingScreen>(Paths::UI_LOADING_SCREEN)) loading->Show();
    GiveProgressDisplay();
    // Has to be raised first: DownloadAssetBundles waits only while this flag is up and would
    // otherwise return before the bundles have arrived.
    m_isAcceptUpdate = true;
    co_await DownloadAssetBundles();
    // The lane is rebuilt after the downloads and before the loading screen goes, so the player
    // does not see the change.
    if (m_gameplayManager) co_await m_gameplayManager->ReinitiateGameLane();
    m_uiManager->DestroyUI(Paths::UI_LOADING_SCREEN);
    co_await platform::Application::UnloadUnusedAssets();
}

// --- per-frame duties ---

void MainGameManager::Update() {
    HandleHardwareBackButtonBehavior();
    // Both flags are needed to keep this from starting a routine every frame: one is up while a
    // routine waits for its data, the other after a check has finished.
    if (!m_hasCheck && !m_seasonalCheckWaiting) StartRoutine(ChangeSFXorVFXbyEvent());
}

bool MainGameManager::HeroRuns() const {
    const ICharacterControl* hero = m_gameplayManager ? m_gameplayManager->characterControl() : nullptr;
    // Before the hero exists this counts as not running, so the back key may still offer to quit.
    return hero && hero->isRunning();
}

void MainGameManager::HandleHardwareBackButtonBehavior() {
    // Android reports its back button as the Escape key, so one test serves the device and the
    // keyboard.
    if (!platform::Input::GetKeyDown(platform::KeyCode::Escape) || !m_uiManager) return;
    HardwareBackButton::Press(*m_uiManager, {.isInitializing = m_isInitializing,
                                             .isInitializingGameComponents = m_isInitializingGameComponents,
                                             .runGoingOn = HeroRuns()});
}

Routine MainGameManager::ChangeSFXorVFXbyEvent() {
    m_seasonalCheckWaiting = true;
    co_await platform::WaitUntil([this] { return m_dataGet; });
    m_seasonalCheckWaiting = false;
    // Read after the wait, so the events are compared with the time at which their data arrived.
    const platform::DateTime now = platform::Clocks::LocalNow();
    for (const EventSession& event : m_playerSession->EventSessionsList()) {
        const std::optional<platform::DateTime> start = platform::DateTime::Parse(event.start_date);
        const std::optional<platform::DateTime> end = platform::DateTime::Parse(event.end_date);
        if (!start || !end) {
            // Checking again would read the same dates every frame: the check
            // is done, and the flags of the windows before stay.
            platform::Log::Warning("Seasonal event \"" + event.event_type + "\" has a date that cannot be read (\"" +
                                   event.start_date + "\" to \"" + event.end_date + "\"); the check ends");
            m_hasCheck = true;
            co_return;
        }
        // Both ends belong to the event. The flags are only ever raised here, so overlapping
        // events add up and a later entry cannot switch off an earlier one.
        if (*start <= now && now <= *end) {
            if (event.event_type == "xmas-bgm") m_xmasBgm = true;
            if (event.event_type == "xmas-vfx") m_snowOn = true;
        }
    }
    m_hasCheck = true;
}

Routine MainGameManager::TrackTime() {
    for (;;) {
        const platform::DateTime now = platform::Clocks::LocalNow();
        // Compares whole days and tests for any difference, so setting the clock back counts as a
        // new day just as midnight does. After days away the event is raised once, not once per
        // missed day.
        if (Extensions::UnixDays(now) != Extensions::UnixDays(m_playerSession->LastGameActiveDate())) {
            Extensions::TryExecute(DayChanged, static_cast<const void*>(this));
            // Stored and saved right after the listeners have run, so the next pass, a second
            // later, finds equal days and does not raise the event again.
            m_playerSession->SetLastGameActiveDate(now.Date());
            SaveSession();
        }
        SecondsToNextDay = Utilities::GetLocalSecondsToNextDay();
        // Waits in real time, so slowing or pausing game time does not stop the countdown.
        co_await platform::WaitForSecondsRealtime(1.0);
    }
}

void MainGameManager::RestartGame(float highScore) {
    // Class-wide listeners outlive the scene; the objects that added them do not.
    if (m_gameplayManager) m_gameplayManager->ResetEventHandler();
    if (m_dailyTaskManager) m_dailyTaskManager->ResetEventHandler();
    if (m_achievementManager) m_achievementManager->ResetEventHandler();
    BubbleNotificationUI::ResetInstance();
    if (m_uiManager) {
        if (auto* gacha = dynamic_cast<GachaponUI*>(m_uiManager->FindUI(Paths::UI_GACHAPON))) gacha->ResetEventHandler();
    }
    if (m_ui3DManager) {
        if (auto* machines = dynamic_cast<GachaponUI3D*>(m_ui3DManager->FindUI(Paths::UI_GACHAPON_3D)))
            machines->ResetEventHandler();
    }
    if (m_uiManager) {
        if (auto* toasts = dynamic_cast<QueuedNotificationsUI*>(m_uiManager->FindUI(Paths::UI_QUEUED_NOTIFICATIONS)))
            toasts->ResetEventHandler();
    }
    if (m_ui3DManager) {
        if (auto* confetti = dynamic_cast<PopupRedeem3D*>(m_ui3DManager->FindUI(Paths::UI_POPUP_REDEEM_3D)))
            confetti->ResetEventHandler();
    }
    if (m_assetManager) m_assetManager->UnloadAllAssetBundle();
    platform::Preferences& prefs = platform::Preferences::Instance();
    // Wipes all stored preferences, so anything meant to last must be written after this line, as
    // the new session below is.
    prefs.DeleteAll();
    prefs.Save();
    // The score only decides whether a fresh session with the tutorial marked as finished is
    // saved; its value is not stored here. At zero or below nothing is written.
    if (highScore > 0.0f) {
        m_playerSession = std::make_unique<PlayerSession>();
        m_playerSession->SetTutorialFinished(true);
        SaveSession();
    }
    // Kept last because the reload takes this scene, and this object with it.
    platform::Engine::Current().ReloadScene();
}

}  // namespace pimo
