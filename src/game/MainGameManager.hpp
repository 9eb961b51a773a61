#pragma once
// The spine of the game: the component on the main object (tagged
// "MainGameManager") that takes the services living beside it, creates the
// two screen roots and the meta services, holds the session and the
// settings, and runs the start-up chain:
//   1 services, language, bindings, sound, friendship / inventory / achievements
//   (wait for the version check when it was asked for, or no network)
//   2 loading screen, content, run settings, track, power-up table,
//     leaderboard / daily tasks / shop / gacha / news / messages, every screen
//   3 the prologue
//   4 main menu and currency bar, the home scene's opening, the day timer
// Every other part of the game reaches it as IMainGameManager through
// IMainGameManager::Instance().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AudioSourceSoundManager.hpp"
#include "core/FeatureSetting.hpp"
#include "core/GameLanguage.hpp"
#include "core/GameplaySetting.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PimoShaderScriptable.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "core/PowerUpScriptable.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"
#include "run/GameplayManager.hpp"

namespace pimo {

class AchievementsManager;
class ConnectionGameAdapter;
class ConnectionScreens;
class DailyTasksManager;
class FriendshipManager;
class InventoryItemManager;
class LeaderboardManager;
class EventMissionManager;
class LootBoxManager;
class MessagesManager;
class PopUpUpdateAssetBundle;
class NewsManager;
class SecuredAccountManager;
class SecuredConnectionManager;
class ShopManager;

class MainGameManager final : public platform::Component, public IMainGameManager {
public:
    PIMO_COMPONENT(MainGameManager)

    // Class-wide events (they survive a scene reload), kept by the event hub
    // and the session storage; these names stand for them.
    using SenderEvent = PimoEventCallbacks::SenderEvent;
    // The local date changed (the day timer raises it).
    static inline SenderEvent& DayChanged = PimoEventCallbacks::DayChanged;
    // Raised by SkipDay (the development overlay).
    static inline SenderEvent& ForceChangeDailyTask = PimoEventCallbacks::ForceChangeDailyTask;
    // A load found no stored session (the session storage raises it).
    static inline platform::Event<>& SessionReset = PlayerSessionStorage::SessionReset;
    // Seconds to the next local midnight; 0 until the day timer first runs.
    static inline std::int64_t& SecondsToNextDay = PimoEventCallbacks::SecondsToNextDay;

    static constexpr const char* ANALYTIC_SUCCESS = "assetbundle_success";
    static constexpr const char* ANALYTIC_FAILED = "assetbundle_fail";
    static constexpr const char* ANALYTIC_SKIP = "assetbundle_skip";

    static MainGameManager* Current() { return s_current; }
    static void SkipDay(const void* caller);

    // How the start-up starts the account log-in and sync beside the chain.
    // The default runs the account manager's sync; tests give a stand-in.
    using AccountSyncStarter = std::function<void(MainGameManager&)>;
    static void SetAccountSyncStarter(AccountSyncStarter starter);
    static void ResetAccountSyncStarter();

    MainGameManager();
    // A copy keeps the scene data only.
    MainGameManager(const MainGameManager& other);
    ~MainGameManager() override;

    // --- scene data ---
    // The start-up canvas (its first child hides with the prologue), the splash
    // picture and the wait screen with the company logo; each may be absent.
    void SetStartupObjects(platform::GameObject* tempCanvas, platform::GameObject* splashScreen,
                           platform::GameObject* waitScreen);
    void SetSettings(GameplaySetting gameplay, PowerUpScriptable powerUp, FeatureSetting feature,
                     PimoShaderScriptable shader);

    // --- IMainGameManager ---
    GameplayManager* gameplayManager() override { return m_gameplayManager; }
    void BackToDownloadAssetBundle() override;
    IUIManager* uiManager() override { return m_uiManager; }
    IUI3DManager* ui3DManager() override { return m_ui3DManager; }
    AudioSourceSoundManager* soundManager() override { return m_soundManager; }
    GameplaySetting& gameplaySetting() override { return m_gameplaySetting; }
    FeatureSetting& featureSetting() override { return m_featureSetting; }
    PlayerSession& playerSession() override { return *m_playerSession; }
    void SaveSession() override;
    const GameLanguage& language() const override { return m_language; }
    void SetLanguage(std::string_view id, std::string_view path) override;
    IInventoryItemManager* inventoryItemManager() override;
    ILeaderboardManager* leaderboardManager() override;
    IEventMissionManager* eventMissionManager() override;
    IAchievementsManager* achievementManager() override;
    IDailyTasksManager* dailyTaskManager() override;
    IFriendshipManager* friendshipManager() override;
    IShopManager* shopManager() override;
    ILootBoxManager* lootBoxManager() override;
    INewsManager* newsManager() override;
    IMessagesManager* messagesManager() override;
    PowerUpData* powerUpData() override { return m_powerUpData.get(); }
    PowerUpScriptable& powerUpSetting() override { return m_powerUpSetting; }
    IAssetManager* assetManager() override { return m_assetManager; }
    bool isInitializing() const override { return m_isInitializing; }
    void PlayBGM(std::string_view name, bool startFromBeginning, float fadeDuration) override;
    void PlayUISound(std::string_view name) override;
    bool IsPrerunPowerUpActive() const override;
    bool isReadyToCheckVersion() const override { return m_isReadyToCheckVersion; }
    void SetIsReadyToCheckVersion(bool value) override { m_isReadyToCheckVersion = value; }
    bool checkVersion() const override { return m_checkVersion; }
    void SetCheckVersion(bool value) override { m_checkVersion = value; }
    bool confirmCheckVersion() const override { return m_confirmCheckVersion; }
    void SetConfirmCheckVersion(bool value) override { m_confirmCheckVersion = value; }
    bool snowOn() const override { return m_snowOn; }
    void SetSnowOn(bool value) override { m_snowOn = value; }
    bool xmas_bgm() const override { return m_xmasBgm; }
    void SetXmasBgm(bool value) override { m_xmasBgm = value; }
    bool data_get() const override { return m_dataGet; }
    void SetDataGet(bool value) override { m_dataGet = value; }
    platform::Routine CheckApplicationVersion(std::string recentApplicationVersion) override;
    void RestartGame(float highScore) override;

    // Loads the stored session (a fresh one, raising SessionReset, when none is stored).
    void LoadSession();
    void EnsurePlayerSessionCompatibility();

    // --- start-up state, read by tests and the back key ---
    bool isInitializingManagers() const { return m_isInitializingManagers; }
    bool isInitializingGameComponents() const { return m_isInitializingGameComponents; }
    bool hascheck() const { return m_hasCheck; }
    bool isWaitingForPlayerChoice() const { return m_isWaitingForPlayerChoice; }
    bool isAcceptUpdate() const { return m_isAcceptUpdate; }
    bool isForceUpdate() const { return m_isForceUpdate; }
    bool isFromError() const { return m_isFromError; }
    // The steps of the chain in the order they began ("step1", "sound", "friendship", ...).
    const std::vector<std::string>& startupLog() const { return m_startupLog; }
    // Frame of each entry of startupLog().
    const std::vector<std::int64_t>& startupFrames() const { return m_startupFrames; }
    AchievementsManager* achievements() const { return m_achievementManager.get(); }
    DailyTasksManager* dailyTasks() const { return m_dailyTaskManager.get(); }
    LeaderboardManager* leaderboard() const { return m_leaderboardManager.get(); }
    MessagesManager* messages() const { return m_messagesManager.get(); }
    SecuredAccountManager* securedAccountManager() const { return m_securedAccountManager; }
    SecuredConnectionManager* securedConnectionManager() const { return m_securedConnectionManager; }

    // Every frame: acts on a press of the back key (see HardwareBackButton).
    void HandleHardwareBackButtonBehavior();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine PerformInitializationSequence();
    platform::Routine ShowCompanyLogo();
    platform::Routine BeginInitializationSequence();
    platform::Routine InitializeLanguage();
    platform::Routine InitializeFriendshipManager();
    platform::Routine InitializeInventoryItemsManager();
    platform::Routine InitializeAchievementsManager();
    platform::Routine LoadAndInitializeGameComponents();
    platform::Routine InitializePowerUpData();
    platform::Routine InitializeManagers();
    platform::Routine InitializeLeaderboardManager();
    platform::Routine InitializeEventMissionManager();
    platform::Routine InitializeDailyTaskManager();
    platform::Routine InitializeShopManager();
    platform::Routine InitializeLootBoxManager();
    platform::Routine InitializeNewsManager();
    platform::Routine InitializeMessagesManager();
    platform::Routine ShowPrologueAnimationScreen();
    platform::Routine EndInitializationSequence();
    // --- content update ---
    platform::Routine CheckAssetBundleUpdate();
    void OnNewUpdateAvailable(float size, bool forceUpdate, bool isSuccess);
    void ShowGetSizeFailed();
    void OnRetryCheckSize();
    void OnRefuseAssetBundleUpdate();
    void OnCancelRefuseAssetBundleUpdate();
    void OnRestartDownload();
    void ShowAssetBundleDownloadFailed();
    void ShowRefuseAssetBundleUpdate();
    platform::Routine DownloadAssetBundles();
    platform::Routine DownloadAssetBundle();
    platform::Routine LoadConfigAndLangFromAssetBundle();
    platform::Routine StartDownloadAssetBundle();
    // Hands the loading screen's progress display to the content bundle manager.
    void GiveProgressDisplay();
    // A fresh content-update popup under the 2D screen root; nullptr (logged) when none can be made.
    PopUpUpdateAssetBundle* NewUpdatePopup();
    void AssetBundleAnalyticsSuccess(const std::string& name);
    void AssetBundleAnalyticsFail(const std::string& name);
    void AssetBundleAnalyticsSkip();
    platform::Routine UpdateisReadyToCheckVersionSequence();
    platform::Routine ChangeSFXorVFXbyEvent();
    platform::Routine TrackTime();
    void InitializeAds();
    // The update offer: forced (store only) or optional (declinable while starting).
    void ShowUpdateOffer(const std::string& newest, bool forced);
    void ShowSkipUpdateQuestion();
    void OpenApplicationStore();
    void UpdateIsReadyToCheckVersion();
    // The hero controller runs a run.
    bool HeroRuns() const;
    void StartAccountSync();
    void Note(std::string step);
    // The engine reports no network.
    static bool NoNetwork();

    static inline MainGameManager* s_current = nullptr;

    // --- taken from the main object, created, or owned ---
    GameplayManager* m_gameplayManager = nullptr;  // on the same object
    IUIManager* m_uiManager = nullptr;             // on the 2D root it created
    IUI3DManager* m_ui3DManager = nullptr;         // on the 3D root it created
    IAssetManager* m_assetManager = nullptr;       // on the same object
    std::unique_ptr<NewsManager> m_newsManager;
    std::unique_ptr<MessagesManager> m_messagesManager;
    std::unique_ptr<LeaderboardManager> m_leaderboardManager;
    std::unique_ptr<EventMissionManager> m_eventMissionManager;
    std::unique_ptr<FriendshipManager> m_friendshipManager;
    std::unique_ptr<AchievementsManager> m_achievementManager;
    std::unique_ptr<DailyTasksManager> m_dailyTaskManager;
    std::unique_ptr<ShopManager> m_shopManager;
    std::unique_ptr<LootBoxManager> m_lootBoxManager;
    std::unique_ptr<InventoryItemManager> m_inventoryItemManager;
    AudioSourceSoundManager* m_soundManager = nullptr;               // on the object or below it
    SecuredAccountManager* m_securedAccountManager = nullptr;        // on the same object
    SecuredConnectionManager* m_securedConnectionManager = nullptr;  // on the same object
    std::unique_ptr<PlayerSession> m_playerSession;
    GameLanguage m_language;
    std::unique_ptr<PowerUpData> m_powerUpData;

    // --- flags ---
    bool m_isReadyToCheckVersion = false;
    bool m_checkVersion = false;
    bool m_confirmCheckVersion = false;
    bool m_snowOn = false;
    bool m_xmasBgm = false;
    bool m_dataGet = false;
    bool m_hasCheck = false;
    bool m_seasonalCheckWaiting = false;
    bool m_isInitializingManagers = false;
    bool m_isInitializingGameComponents = false;
    bool m_isInitializing = false;
    bool m_isWaitingForPlayerChoice = false;
    bool m_isAcceptUpdate = false;
    bool m_isForceUpdate = false;
    bool m_isFromError = false;

    // --- scene data ---
    GameplaySetting m_gameplaySetting;
    PowerUpScriptable m_powerUpSetting;
    FeatureSetting m_featureSetting;
    PimoShaderScriptable m_shaderSetting;
    platform::Weak<platform::GameObject> m_tempCanvas;
    platform::Weak<platform::GameObject> m_splashScreen;
    platform::Weak<platform::GameObject> m_waitScreen;

    // What the connection code sees of this manager and of the 2D screen manager.
    std::unique_ptr<ConnectionScreens> m_connectionUi;  // nullptr without a 2D screen manager
    std::unique_ptr<ConnectionGameAdapter> m_connectionGame;
    platform::Subscription m_onSyncStatusChanged;
    std::vector<std::string> m_startupLog;
    std::vector<std::int64_t> m_startupFrames;
};

}  // namespace pimo
