#pragma once
// The run controller, on the main object beside the main game manager: it
// builds the track director and the hero at start-up, keeps the home idle
// state between runs, starts and restarts runs, counts score, coins and time,
// pauses and resumes, stops the hero at a crash, revives him or hands the
// run to the result screen.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DailyTaskType.hpp"
#include "core/GameplaySetting.hpp"
#include "core/IBikePowerUp.hpp"
#include "core/IBossSystem.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IHelmPowerUp.hpp"
#include "core/SuperCarData.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/events/Event.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"
#include "run/IReviveSystem.hpp"
#include "track/IPickupManagerFactory.hpp"

namespace pimo {

namespace platform {
class Camera;
class GameObject;
class Transform;
}  // namespace platform

class BossSystem;
class GameplayUI;
class IBossCharacter;
class IGameplayUI;
class ICharacterControl;
class IMainGameManager;
class IMainMenuScene;
class ITreadmillManager;
class IUIManager;

class GameplayManager final : public platform::Component,
                              public IGameplayManager,
                              public IReviveSystem,
                              public IHelmPowerUp,
                              public IBikePowerUp,
                              public IBossSystem,
                              public IPickupManagerFactory {
public:
    PIMO_COMPONENT(GameplayManager)

    static constexpr const char* LaneManagerPath = "Prefab/LaneManager";
    static constexpr const char* HeroBodyPath = "Prefab/Character/Pimo";
    static constexpr const char* EntryColliderPath = "Prefab/Character/PimoEC";
    static constexpr const char* TutorialTriggersPath = "Prefab/TutorialTriggers";
    static constexpr const char* StartStage = "AmbrelTown";

    GameplayManager();
    GameplayManager(const GameplayManager& other);
    ~GameplayManager() override;

    // --- set-up (the main game manager calls these in start-up order) ---
    void SetMainGameManager(IMainGameManager* mgm) override { m_mainGameManager = mgm; }
    IMainGameManager* mainGameManager() const override { return m_mainGameManager; }
    void SetGameSetting(const GameplaySetting& setting) override { m_gameplaySetting = setting; }
    const GameplaySetting& gameplaySetting() const override { return m_gameplaySetting; }
    // Creates the lane manager, binds its director and runs its set-up to the
    // end; `isInitializingWorld` holds meanwhile.
    platform::Routine BuildTrack(std::string stage = StartStage);
    // Pools, the track director, the hero and the loading bar.
    platform::Routine PrepareGameAssets() override;
    // Binds the screens and the home scene once every screen exists.
    void InitiateVariables() override;
    // Rebuilds the track director after new content.
    platform::Routine ReinitiateGameLane() override;
    // Detaches the class-wide listeners before a restart.
    void ResetEventHandler();
    // The home scene's opening ended: the main menu becomes usable.
    void OnOpeningAnimationFinish();

    ICharacterControl* characterControl() const override { return m_characterControl; }
    // A hero controller built elsewhere (tests); the run then builds none.
    void SetCharacterControl(ICharacterControl* control) { m_characterControl = control; }
    // A hero made by the scene from his templates; the run binds the parts at start-up.
    void SetHero(ICharacterControl* control, platform::GameObject* body, platform::GameObject* entryCollider) {
        m_characterControl = control;
        m_heroBody = body;
        m_heroEntryCollider = entryCollider;
    }
    ITreadmillManager* treadmillManager() const override { return m_treadmillManager; }
    std::string CurrentAreaName() const override;
    void SetRunCameraActive(bool active) override;
    IMainMenuScene* mainMenuScene() const override { return m_mainMenuScene; }
    std::unique_ptr<ATrackManager> CreatePickupManager() const override;

    // --- runs ---
    // Starts a run from the home state; the stage is not read.
    void StartGame(std::string_view stage) override;
    // Starts a run with the super car ride into `data.area_id`.
    void StartGameWCar(const SuperCarData& data, const SuperCarVehicle& vehicle) override;
    // A new run from the result screen.
    void RestartGame() override;
    // From the result screen to the home state.
    void QuitToMainMenu() override;
    void PauseGame() override;
    void UnpauseGame() override;

    // --- score, coins, time ---
    void TravelDistance(float distance) override;
    void PickUpCoin(int total) override;
    int Multiplier() const override;
    using IGameplayManager::PlayGameplaySound;
    int PlayGameplaySound(std::string_view name, bool overrideable) override;
    int PlayGameplaySoundLooped(std::string_view name) override;

    // --- crash, revive, result ---
    void StopCharacter() override;
    void OnCrash() override;
    void ShowReviveDialog() override;
    void GiveUpGame() override;
    void OnReviveAccepted() override;
    void OnReviveRefuse() override;
    void ShowGameOverUI(bool giveUp);

    IGameplayUI* gameplayUI() const override { return m_gameplayUI; }
    // The scene's effect pools (smoke, explosions), filled while the game loads.
    IEffectPoolManager* particlePool() const override { return m_particlePool; }
    void SetParticlePool(IEffectPoolManager* pool) { m_particlePool = pool; }

    // --- the helmet and the bike, and the power flags ---
    bool IsProtected() const override { return isHelmet; }
    // 0.1 s after a protected hit the protection and the bike's ride sound end.
    platform::Routine ProtectionLostDelay() override;
    // The helmet: protection for `helmetDuration` seconds of game time.
    void OnPowerUpHelm() override;
    bool IsHelmActive() const override { return isHelmet; }
    // The bike: protection, the bike's looks, a speed ramp and a doubled
    // multiplier for the table's duration at the player's level.
    void OnPowerUpBike() override;
    bool IsBikeActive() const override { return isBike; }
    // A friendship power, the bike or the helmet was picked up: another
    // power ends bike and helmet, another bike refills the bike's time.
    void OnFriendshipPowerUsed(DailyTaskType type, float value, bool singleRun, bool save);
    void ForceStopBikePowerUp();
    void EndBikeAndHelmPower();
    void ResetPOW();
    // The POW buttons usable / greyed out.
    void setPOW();
    void unsetPOW();

    // --- owned POW items and the pre-run offer (GameplayManagerPow.cpp) ---
    int PowPimoCount() const;
    int PowLuCount() const;
    int PowMagnetCount() const;
    int PowZephCount() const;
    // One item spent: count text refreshed, session saved, quantity sent to the inventory server.
    void UsePowPimo();
    void UsePowLu();
    void UsePowMagnet();
    void UsePowZeph();
    // Schedules the pre-run offer: the longer of the bike and clone durations plus 4 s into the run.
    void ShowBuyPowerUpMenu();
    platform::Routine DelayPowerUpMenu(float seconds);

    // --- boss fights (GameplayManagerBoss.cpp) ---
    void OnBossSpawn(std::string_view bossName) override;
    // The fight ended: the POW buttons come back and the flags are clear.
    void OnBossDefeated() override;
    IBossCharacter* GetBossCharacter() const override;
    IBossSystem* bossSystem() const override;
    BossSystem* runningBossSystem() const { return m_bossSystem.get(); }
    bool isBossSpawned() const override { return m_bossSystem != nullptr; }
    // The boss of the running fight, or empty.
    const std::string& activeBoss() const { return m_activeBoss; }
    // Ends a running fight (game over, quit, a new run).
    void EndBossFight();
    int GetBossLife() const override;
    int GetMaxBossLife() const override;
    bool GetBossEscapeState() const override;
    // The battle of a running fight is on (the revive then lays no coins).
    bool IsBossBattleOn() const;
    // Fights asked for by boss chunks since the scene started.
    int bossFightsStarted() const { return m_bossFightsStarted; }

    // Where the last revive laid its coins (the path points; each coin lies 1 unit above).
    const std::vector<platform::Vector3>& reviveCoinPositions() const { return m_reviveCoinPositions; }
    // Runs asked for by StartGame, and the stage of the last one.
    int runsStarted() const { return m_runsStarted; }
    const std::string& lastStage() const { return m_lastStage; }

    // --- run state (public as the powers, the revive offer and the HUD use it) ---
    int coin = 0;
    float score = 0.0f;        // floored wherever it is shown or stored
    float tempDistance = 0.0f;
    int currentPlaythroughReviveCount_diamond = 0;
    float totalTime = 0.0f;
    float timeBuffer = 0.0f;
    float timeSinceCrash = 0.0f;
    float lastIntegerTimeSinceCrash = 0.0f;
    bool pause = false;
    bool fromMainMenu = false;
    int gachaCoinPickedUp = 0;
    int bikeSoundIndex = -1;
    int powerOffCountSoundIndex = -1;
    float remainingBikeDuration = 0.0f;

    // Settings of the scene: the home scene (the hero's house), the audio
    // listener that follows the hero, and the camera of the opening, which
    // gives way to the hero's camera once he stands at home.
    platform::GameObject* pimoHouse = nullptr;
    platform::Transform* audioListener = nullptr;
    platform::Camera* homeCamera = nullptr;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    platform::Routine PerformInitializeGameLane(std::string stage);
    platform::Routine PerformUpdateLoadingScreenDownloadProgress();
    void InitializePlayerCharacter();
    void PrepareMainMenuIdle();
    platform::Routine PerformRestartGame();
    platform::Routine PerformStartGameWCar(SuperCarData data, SuperCarVehicle vehicle);
    void PlayStageMusic();
    // On a session whose first-run tutorial is not finished: its triggers and controller.
    void StartFirstRunTutorial();
    void ResetVariables();
    void SetGameStarted();
    platform::Routine Unpause();
    void RevivePlayer();
    platform::Routine ReviveDelay();
    void SpawnReviveCoins();
    void CheckHighScore();
    void StopBikeSound();
    // What a running fight does when the revive offer opens, and after the revive's count-down.
    void BossOnReviveOffer();
    void BossOnRevived();
    platform::Routine HelmetTimer();
    // A glow round the hero as a power starts, a puff of smoke as it ends.
    void PowerEffect(bool starts) const;
    platform::Routine BikeSpeedIncrement();
    // The bike's duration at the player's level; 0 (logged by the table) without a record.
    float BikeDuration() const;
    void SetCameraParticles(bool speedFlash) const;

    IUIManager* uiManager() const;
    GameplayUI* hud() const;
    void ShowScreen(std::string_view path);
    void HideScreen(std::string_view path);
    void SaveSession();

    IMainGameManager* m_mainGameManager = nullptr;    // borrowed
    ICharacterControl* m_characterControl = nullptr;  // on the hero object
    ITreadmillManager* m_treadmillManager = nullptr;  // on the lane manager object
    platform::GameObject* m_laneManager = nullptr;
    platform::GameObject* m_heroBody = nullptr;           // to bind, when the scene made the hero
    platform::GameObject* m_heroEntryCollider = nullptr;
    IMainMenuScene* m_mainMenuScene = nullptr;        // on the house, borrowed
    IGameplayUI* m_gameplayUI = nullptr;
    IEffectPoolManager* m_particlePool = nullptr;     // borrowed
    GameplaySetting m_gameplaySetting;
    std::string m_activeBoss;
    std::unique_ptr<BossSystem> m_bossSystem;       // the running fight
    std::unique_ptr<BossSystem> m_endedBossSystem;  // the last ended fight, kept until the next ends (its code may still run)
    platform::RoutineHandle m_bossSpawnRoutine;
    int m_bossFightsStarted = 0;
    int m_runsStarted = 0;
    std::string m_lastStage;
    platform::RoutineHandle m_blinkRoutine;
    platform::RoutineHandle m_bikeRoutine;
    platform::RoutineHandle m_helmetRoutine;
    std::vector<platform::Vector3> m_reviveCoinPositions;  // kept, so a revive allocates nothing new
    std::vector<platform::Subscription> m_listeners;
};

}  // namespace pimo
