/*
 * Runs one play-through from the home screen to the result screen and back. Start-up builds the
 * track, then the hero, then the home idle state; a start or restart resets flags and counters,
 * shows the HUD and raises GameStarted. While isRunning holds, Update counts time, and outside
 * calls feed in distance, coins, crashes and power-ups, which are passed on to the HUD, daily
 * tasks and achievements. A stopped run either revives or ends in ShowGameOverUI, which pays out
 * the coins and saves. The helmet and bike timers are routines that poll isHelmet, so clearing
 * that flag ends them.
 */
#include "run/GameplayManager.hpp"

#include <algorithm>
#include <cmath>

#include "core/AdsManager.hpp"
#include "core/GameConfigs.hpp"
#include "core/GameLanguage.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IEffectPoolManager.hpp"
#include "core/IGameOver.hpp"
#include "core/IMainGameManager.hpp"
#include "core/Paths.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "economy/SuperCarAnimation.hpp"
#include "economy/SuperCarPath.hpp"
#include "core/IInventoryItemManager.hpp"
#include "core/PartsType.hpp"
#include "core/PowerUpData.hpp"
#include "core/PowerUpScriptable.hpp"
#include "hero/CameraParticle.hpp"
#include "hero/CameraParticleID.hpp"
#include "hero/CharacterState.hpp"
#include "hero/FriendshipPowerUp.hpp"
#include "hero/GachaCoinItem.hpp"
#include "hero/GameCamera.hpp"
#include "hero/IMainCharacter.hpp"
#include "hero/PowerHelmet.hpp"
#include "hero/PowerUpManager.hpp"
#include "hero/PowerUpZephClone.hpp"
#include "hero/RunEffects.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/render/Camera.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "run/BossSystem.hpp"
#include "run/CountDownUI.hpp"
#include "run/GameplayUI.hpp"
#include "run/TutorialController.hpp"
#include "shell/FadeScreenUI.hpp"
#include "shell/IMainMenuScene.hpp"
#include "shell/IUIManager.hpp"
#include "shell/MainMenuScene.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/minimal/LoadingScreen.hpp"
#include "track/AreaData.hpp"
#include "track/BezierCurve.hpp"
#include "track/IChunkObject.hpp"
#include "track/ITrackManager.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

namespace {

// Rounded half to even, as the play-time events report seconds.
float RoundedSeconds(float seconds) { return std::nearbyint(seconds); }

}  // namespace

// Copies just the scene references and the settings. Run state, routines and subscriptions start
// from their defaults: the listeners capture the address of the instance that made them, so a copy
// has to subscribe for itself in Awake.
GameplayManager::GameplayManager(const GameplayManager& other)
    : Component(other), IGameplayManager(other), pimoHouse(other.pimoHouse), audioListener(other.audioListener),
      homeCamera(other.homeCamera), m_gameplaySetting(other.m_gameplaySetting) {}

void GameplayManager::Awake() {
    // Clearing first keeps a second Awake from holding every listener twice, which would count one
    // gacha coin as two.
    m_listeners.clear();
    m_listeners.push_back(PimoEventCallbacks::OnDailyTaskMissionEvent.Subscribe(
        [this](DailyTaskType type, float value, bool singleRun, bool save) {
            OnFriendshipPowerUsed(type, value, singleRun, save);
        }));
    m_listeners.push_back(PowerUpZephClone::PlayPunchSound.Subscribe(
        [this](PowerUpZephClone*) { PlayGameplaySound("powerup_zeph", false); }));
    m_listeners.push_back(GachaCoinItem::GachaCoinPickedUp.Subscribe([this](GachaCoinItem*) { ++gachaCoinPickedUp; }));
}

// The listeners capture this, so they have to go before the object does; an event raised later
// would otherwise reach a dead manager.
void GameplayManager::OnDestroy() { ResetEventHandler(); }

void GameplayManager::ResetEventHandler() { m_listeners.clear(); }

std::unique_ptr<ATrackManager> GameplayManager::CreatePickupManager() const { return std::make_unique<PowerUpManager>(); }

// Null until the main game manager is set. ShowScreen and HideScreen then do nothing, so the run
// logic can call them without a check of its own.
IUIManager* GameplayManager::uiManager() const { return m_mainGameManager ? m_mainGameManager->uiManager() : nullptr; }

void GameplayManager::ShowScreen(std::string_view path) {
    if (IUIManager* ui = uiManager()) ui->ShowUI(path);
}

void GameplayManager::HideScreen(std::string_view path) {
    if (IUIManager* ui = uiManager()) ui->HideUI(path);
}

void GameplayManager::SaveSession() {
    if (m_mainGameManager) m_mainGameManager->SaveSession();
}

// --- start-up ---

Routine GameplayManager::PrepareGameAssets() {
    if (m_particlePool) m_particlePool->StartPoolingObjects(0.0f);
    StartRoutine(PerformInitializeGameLane(StartStage));
    StartRoutine(PerformUpdateLoadingScreenDownloadProgress());
    // Loading is over when the world is built and the particle pool has reached its full size; a
    // missing pool counts as full. Both routines started above run alongside this wait.
    co_await platform::WaitUntil([this] {
        return !isInitializingWorld && (!m_particlePool || m_particlePool->totalPooled() >= m_particlePool->totalPoolSize());
    });
}

// Leaves m_treadmillManager null when the prefab or its director is missing, and callers test for
// that after awaiting. isInitializingWorld is up only while InitGame works, which is the span the
// loading bar follows. The stage comes by value because a routine outlives the call that started
// it.
Routine GameplayManager::BuildTrack(std::string stage) {
    m_laneManager = platform::Prefabs::Instantiate(LaneManagerPath);
    m_treadmillManager = m_laneManager ? m_laneManager->GetComponent<ITreadmillManager>() : nullptr;
    if (!m_treadmillManager) {
        PimoDebugger::PrintError(std::string(LaneManagerPath) + " has no track director");
        co_return;
    }
    m_treadmillManager->SetGameplayManager(this);
    isInitializingWorld = true;
    co_await m_treadmillManager->InitGame(stage);
    isInitializingWorld = false;
}

Routine GameplayManager::PerformInitializeGameLane(std::string stage) {
    co_await BuildTrack(std::move(stage));
    if (!m_treadmillManager) co_return;
    InitializePlayerCharacter();
    // The idle state sets the hero at the origin, so it has to come before the move out of sight
    // below; the other way round he would stand in the opening.
    PrepareMainMenuIdle();
    // Out of sight until the opening animation ends.
    if (m_characterControl) m_characterControl->transform().SetPosition(GameConfigs::HIDDEN * 3.0f);
}

Routine GameplayManager::PerformUpdateLoadingScreenDownloadProgress() {
    IUIManager* ui = uiManager();
    LoadingScreen* loading = ui ? ui->GetUI<LoadingScreen>(Paths::UI_LOADING_SCREEN) : nullptr;
    const std::string text = ui ? ui->GetLanguage().GetText("LABEL_GENERAL_LOADING") : std::string();
    if (loading) loading->ShowDownloadProgressAndText(0.0f, 0.0f, text);
    if (!m_treadmillManager) co_return;
    // The totals mean something only once the track has counted its pool. The director is tested
    // again after the wait, since it can change while the routine sleeps.
    co_await platform::WaitUntil([this] { return !m_treadmillManager || m_treadmillManager->poolCounted(); });
    if (!m_treadmillManager) co_return;
    const float total = static_cast<float>(m_treadmillManager->totalPoolSize() +
                                           (m_particlePool ? m_particlePool->totalPoolSize() : 0));
    co_await platform::WaitUntil([this] { return isInitializingWorld; });
    // The bar shows objects pooled so far over all objects to pool. With 300 for the track and 100
    // for particles the total is 400, so 100 pooled gives 0.25. A total of 0 skips the update and
    // so the division.
    while (isInitializingWorld && m_treadmillManager) {
        const int pooled = m_treadmillManager->totalPooled() + (m_particlePool ? m_particlePool->totalPooled() : 0);
        if (loading && total > 0.0f) loading->ShowDownloadProgress(static_cast<float>(pooled) / total);
        co_await platform::NextFrame();
    }
}

// Builds the hero once: with a controller already there, the prefabs are not made again. It
// returns early when no controller is found, so everything after the first block,
// StartFirstRunTutorial included, can use m_characterControl without a check.
void GameplayManager::InitializePlayerCharacter() {
    if (!m_characterControl) {
        m_heroBody = platform::Prefabs::Instantiate(HeroBodyPath);
        platform::GameObject* controller = platform::Prefabs::Instantiate(m_gameplaySetting.playerCharacterPrefab);
        m_heroEntryCollider = platform::Prefabs::Instantiate(EntryColliderPath);
        m_characterControl = controller ? controller->GetComponent<ICharacterControl>() : nullptr;
        if (!m_characterControl) {
            PimoDebugger::PrintError(m_gameplaySetting.playerCharacterPrefab + " has no hero controller");
            return;
        }
    }
    if (m_heroBody && m_heroEntryCollider) {
        m_characterControl->SetGameplayManager(this, m_gameplaySetting);
        m_characterControl->SetPlayerEntryCollider(*m_heroEntryCollider);
        m_characterControl->SetPlayerCharacter(*m_heroBody);
        // The controller has been given both objects. Nulling the members makes a later call skip
        // this hand-over instead of repeating it.
        m_heroBody = m_heroEntryCollider = nullptr;
    }
    StartFirstRunTutorial();
    // The listener follows the hero, so sound comes from where he runs.
    if (audioListener)
        if (IMainCharacter* body = m_characterControl->mainCharacter())
            audioListener->SetParent(&body->transform(), false);
}

// Needs m_characterControl to be set. Does nothing when the tutorial is finished or the hero
// already carries its controller, so repeated calls add no second one and no second set of
// triggers.
void GameplayManager::StartFirstRunTutorial() {
    if (!m_mainGameManager || m_mainGameManager->playerSession().TutorialFinished()) return;
    platform::GameObject& hero = m_characterControl->transform().gameObject();
    if (hero.GetComponent<TutorialController>()) return;
    platform::GameObject* triggers = platform::Prefabs::Instantiate(TutorialTriggersPath);
    if (!triggers) {
        // Without its triggers the first run would keep the player's steering locked.
        platform::Log::Warning("No first-run tutorial triggers: the tutorial counts as finished");
        m_mainGameManager->playerSession().SetTutorialFinished(true);
        return;
    }
    hero.AddComponent<TutorialController>().OnGameInitialize(*this, triggers);
}

void GameplayManager::InitiateVariables() {
    IUIManager* ui = uiManager();
    m_gameplayUI = ui ? ui->GetUI<IGameplayUI>(Paths::UI_GAMEPLAY) : nullptr;
    // The house object and the home scene component each lead to the other: with pimoHouse set,
    // the component is taken from it; otherwise the scene is searched and pimoHouse is filled in
    // from the result.
    MainMenuScene* scene = pimoHouse ? pimoHouse->GetComponent<MainMenuScene>()
                                     : gameObject().scene()->FindObjectOfType<MainMenuScene>(true);
    m_mainMenuScene = scene;
    if (!pimoHouse && scene) pimoHouse = &scene->gameObject();
    if (!scene) {
        PimoDebugger::PrintError("No home scene in the main scene");
        return;
    }
    scene->SetOpeningFinish([this] { OnOpeningAnimationFinish(); });
}

// Brings the hero back from the hidden place where PerformInitializeGameLane left him and hands
// the screen over to his camera. The menu is activated first and needs no hero, so it still opens
// when the hero could not be made.
void GameplayManager::OnOpeningAnimationFinish() {
    IUIManager* ui = uiManager();
    if (MainMenuUI* menu = ui ? ui->GetUI<MainMenuUI>(Paths::UI_MAIN_MENU) : nullptr) menu->ActivateMenuUI();
    if (!m_characterControl) return;
    // A run that began during the opening keeps its hero where the run put him.
    if (m_runsStarted == 0) {
        m_characterControl->transform().SetPosition(Vector3(0.0f));
        if (IMainCharacter* body = m_characterControl->mainCharacter()) body->UpdateShadow();
    }
    // The hero's camera now stands where the opening's did and takes over the screen.
    if (homeCamera && m_characterControl->gameCamera()) homeCamera->SetEnabled(false);
}

Routine GameplayManager::ReinitiateGameLane() {
    // The old track goes before the new one is made, so m_laneManager never has to stand for two
    // tracks.
    if (m_laneManager && m_laneManager->scene()) m_laneManager->scene()->Destroy(*m_laneManager);
    m_laneManager = platform::Prefabs::Instantiate(LaneManagerPath);
    m_treadmillManager = m_laneManager ? m_laneManager->GetComponent<ITreadmillManager>() : nullptr;
    if (!m_treadmillManager) co_return;
    m_treadmillManager->SetGameplayManager(this);
    // Raised before the progress routine starts, because that routine waits for the flag and then
    // runs for as long as it stays up.
    isInitializingWorld = true;
    StartRoutine(PerformUpdateLoadingScreenDownloadProgress());
    co_await m_treadmillManager->InitGame(StartStage);
    isInitializingWorld = false;
    StartRoutine(m_treadmillManager->RestartGame());
}

// --- the home idle state ---

void GameplayManager::PrepareMainMenuIdle() {
    // Ends whatever a run left waiting. PerformRestartGame sleeps for 0.5 and then 5 seconds; if
    // it woke up on the home screen, it would start the run or switch off the house. The track
    // restart further down must be started after this line, or it would be stopped too.
    StopAllRoutines();
    // Tells the next PerformRestartGame that the track has already been restarted here.
    fromMainMenu = true;
    IMainCharacter* body = m_characterControl ? m_characterControl->mainCharacter() : nullptr;
    GameCamera* camera = m_characterControl ? m_characterControl->gameCamera() : nullptr;
    if (camera) camera->ResetToOpeningSceneState();
    if (m_characterControl) {
        m_characterControl->ResetCharacterActivities();
        m_characterControl->transform().SetPosition(Vector3(0.0f));
        m_characterControl->transform().SetRotation(platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (body) {
        body->SetLocalPosition(Vector3(0.0f, 0.2f, 0.0f));
        body->HideBike();
        if (platform::Animator* animator = body->animator()) animator->SetBool("Flying", false);
        body->PlayLayeredAnimation(0, "Idle");
        // Layer 3 holds the home pose over the base layer; ResetVariables plays "HomeStart" on the
        // same layer when a run begins.
        body->PlayLayeredAnimation(3, "HomeIdle");
    }
    if (camera) camera->ResetFOV();
    if (m_treadmillManager) StartRoutine(m_treadmillManager->RestartGame());
    if (pimoHouse) pimoHouse->SetActive(true);
    if (body) {
        body->SetIsHome(true);
        body->UpdateShadow();
    }
    if (uiManager())
        if (FadeScreenUI* fade = FadeScreenUI::Instance()) fade->Fade(1.0f);
}

void GameplayManager::QuitToMainMenu() {
    // The fight is ended while the run's state is still in place, before the idle state resets the
    // hero and the track.
    if (isBossSpawned()) EndBossFight();
    PrepareMainMenuIdle();
}

// --- starting a run ---

void GameplayManager::StartGame(std::string_view stage) {
    // A count above 0 tells OnOpeningAnimationFinish that a run has already placed the hero, so it
    // does not pull him back to the origin.
    ++m_runsStarted;
    m_lastStage = std::string(stage);
    if (AdsManager* ads = AdsManager::instance()) ads->RequestInterstitial();
    StartRoutine(PerformRestartGame());
}

// Unlike StartGame, this stops every routine first. A restart during the waits of an earlier
// PerformRestartGame would otherwise let both reach SetGameStarted and count two plays.
void GameplayManager::RestartGame() {
    StopAllRoutines();
    ++m_runsStarted;
    if (AdsManager* ads = AdsManager::instance()) ads->RequestInterstitial();
    StartRoutine(PerformRestartGame());
}

Routine GameplayManager::PerformRestartGame() {
    if (m_gameplayUI) {
        m_gameplayUI->SetPowPimoText();
        m_gameplayUI->SetPowLuText();
        m_gameplayUI->SetPowMagnetText();
    }
    // The flags are cleared before ResetVariables ends the bike and helmet: with isBike already
    // false, EndBikeAndHelmPower plays no end burst at the start of a run.
    ResetPOW();
    ShowBuyPowerUpMenu();
    PlayGameplaySound("running", false);
    PlayStageMusic();
    if (isBossSpawned()) EndBossFight();
    if (m_gameplayUI) m_gameplayUI->SetPowBtn();
    // Coming from the home screen, PrepareMainMenuIdle has restarted the track already. The test
    // has to stand before ResetVariables, which clears fromMainMenu; after it, the track would
    // restart a second time.
    if (!fromMainMenu && m_treadmillManager) StartRoutine(m_treadmillManager->RestartGame());
    if (pimoHouse) pimoHouse->SetActive(true);
    ResetVariables();
    if (m_characterControl) m_characterControl->RestartGame(std::nullopt);
    // The HUD has to be shown before the fade below, which is started only on an active object.
    ShowScreen(Paths::UI_GAMEPLAY);
    const bool tutorialDone = m_mainGameManager && m_mainGameManager->playerSession().TutorialFinished();
    if (GameplayUI* hud = this->hud(); hud && hud->gameObject().activeInHierarchy())
        hud->StartRoutine(hud->PerformFadeIn(tutorialDone ? 1.0f : 9000.0f, true));
    co_await platform::WaitForSeconds(0.5);
    SetGameStarted();
    // The run is already going during this wait. The house stays for five more seconds, then it is
    // switched off and the hero leaves his home state.
    co_await platform::WaitForSeconds(5.0);
    if (pimoHouse) pimoHouse->SetActive(false);
    if (IMainCharacter* body = m_characterControl ? m_characterControl->mainCharacter() : nullptr)
        body->SetIsHome(false);
}

void GameplayManager::PlayStageMusic() {
    if (m_mainGameManager)
        m_mainGameManager->PlayBGM(m_mainGameManager->xmas_bgm() ? "Sound/BGM/stage_ambrel_christmas"
                                                                 : "Sound/BGM/stage_ambrel",
                                   true, 1.0f);
}

void GameplayManager::StartGameWCar(const SuperCarData& data, const SuperCarVehicle& vehicle) {
    ++m_runsStarted;
    m_lastStage = data.area_id;
    if (AdsManager* ads = AdsManager::instance()) ads->RequestInterstitial();
    StartRoutine(PerformStartGameWCar(data, vehicle));
}

// Takes copies of both records: the caller hands over references, and this routine still reads
// them after it has been suspended.
Routine GameplayManager::PerformStartGameWCar(SuperCarData data, SuperCarVehicle vehicle) {
    PlayStageMusic();
    const std::string ridePath = std::string(Paths::SUPER_CAR_PATH) + vehicle.animationName;
    platform::GameObject* pathObject = platform::Prefabs::Has(ridePath + "Path") ? platform::Prefabs::Instantiate(ridePath + "Path") : nullptr;
    platform::GameObject* rideObject = platform::Prefabs::Has(ridePath) ? platform::Prefabs::Instantiate(ridePath) : nullptr;
    SuperCarPath* path = pathObject ? pathObject->GetComponent<SuperCarPath>() : nullptr;
    SuperCarAnimation* ride = rideObject ? rideObject->GetComponent<SuperCarAnimation>() : nullptr;
    // Without its ride the start would wait for an end that never comes: the run starts at once.
    if (!ride) platform::Log::Warning("Super car: no ride \"" + ridePath + "\"; the run starts without it");
    if (ride && ride->engineSound)
        if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr)
            sound->PlayGameplaySoundSingle(ride->engineSound, false);
    if (FadeScreenUI* fade = FadeScreenUI::Instance()) fade->Fade(1.0f);
    // With a path the ride has its own surroundings and the house is hidden; without one the house
    // stays as the starting place.
    if (pimoHouse) pimoHouse->SetActive(path == nullptr);
    if (isBossSpawned()) EndBossFight();
    // Kept as a value, since the path object is destroyed before the hero restarts at this point.
    // Without a path the finish is the origin.
    const Vector3 finish = path ? path->GetFinishPosition() : Vector3(0.0f);
    if (m_treadmillManager) co_await m_treadmillManager->RestartOnCar(data.area_id, finish);
    ResetPOW();
    ResetVariables();
    // Set after ResetVariables, which zeroes the score. The head start grows with the multiplier:
    // a multiplier of 4 gives 4 * 1600 = 6400 points. ResetPOW has cleared isBike, so the bike's
    // doubling plays no part.
    score = static_cast<float>(Multiplier() * 1600);
    if (m_gameplayUI) m_gameplayUI->UpdateScore(static_cast<int>(score));
    if (m_characterControl) m_characterControl->ResetPosition(1000.0f);
    // The ride films itself; the run camera waits behind the hero, out of the way.
    if (ride) SetRunCameraActive(false);
    while (ride && !ride->IsFinished()) co_await platform::WaitForEndOfFrame();
    if (m_treadmillManager) m_treadmillManager->ChangeFogToAreaFog();
    // Both go before the run starts: nothing is destroyed during a run.
    if (platform::Scene* scene = gameObject().scene()) {
        if (rideObject) scene->Destroy(*rideObject);
        if (pathObject) scene->Destroy(*pathObject);
    }
    // The ride object has been given up above, so the pointer is only tested for null here and
    // must not be followed. This call pairs with the switch-off before the ride; without it the
    // run would have no camera.
    if (ride) SetRunCameraActive(true);
    if (m_characterControl) m_characterControl->RestartGame(finish);
    if (m_gameplayUI) m_gameplayUI->SetPowBtn();
    ShowScreen(Paths::UI_GAMEPLAY);
    if (GameplayUI* hud = this->hud(); hud && hud->gameObject().activeInHierarchy())
        hud->StartRoutine(hud->PerformFadeIn(1.0f, true));
    SetGameStarted();
    if (IMainCharacter* body = m_characterControl ? m_characterControl->mainCharacter() : nullptr) body->SetIsHome(false);
}

// Null when there is no gameplay screen, or when the screen is some other kind of IGameplayUI.
// Callers need the concrete class to start its fade routine.
GameplayUI* GameplayManager::hud() const { return dynamic_cast<GameplayUI*>(m_gameplayUI); }

void GameplayManager::ResetVariables() {
    fromMainMenu = false;
    // Also lowers isHelmet, so a bike or helmet timer still alive from the last run sees it on its
    // next pass and ends.
    EndBikeAndHelmPower();
    currentPlaythroughReviveCount_diamond = 0;
    totalTime = timeBuffer = timeSinceCrash = 0.0f;
    score = tempDistance = lastIntegerTimeSinceCrash = 0.0f;
    isMagnet = false;
    coin = 0;
    if (m_gameplayUI) {
        m_gameplayUI->UpdateScore(0);
        m_gameplayUI->UpdateCoin(0);
    }
    if (IMainCharacter* body = m_characterControl ? m_characterControl->mainCharacter() : nullptr) {
        body->PlayLayeredAnimation(3, "HomeStart");
        body->SetAnimation(CharacterState::START_RUN);
    }
}

void GameplayManager::SetGameStarted() {
    // The flag, the hero and the saved play count are all in place before GameStarted is raised,
    // so listeners find a run that is fully under way.
    isRunning = true;
    if (m_characterControl) m_characterControl->SetIsRunning(true);
    if (m_mainGameManager) {
        PlayerSession& session = m_mainGameManager->playerSession();
        session.CountPlay();
        SaveSession();
    }
    GameStarted.Raise(this);
}

// --- score, coins and time ---

int GameplayManager::Multiplier() const {
    // Starts at 1 and adds each level above the first, for at most six friends. Levels 3, 1 and 2
    // give 1 + 2 + 0 + 1 = 4, and 8 while riding the bike in a running game. Once the run stops
    // the doubling is gone, even if isBike is still set.
    int multiplier = 1;
    if (m_mainGameManager) {
        const auto& levels = m_mainGameManager->playerSession().FriendshipLevelList();
        for (std::size_t i = 0; i < std::min<std::size_t>(6, levels.size()); ++i) multiplier += levels[i].level - 1;
    }
    return isRunning && isBike ? 2 * multiplier : multiplier;
}

void GameplayManager::TravelDistance(float distance) {
    // Half a point per unit travelled, times the multiplier: 10 units at a multiplier of 4 give 20
    // points. The score keeps its fraction, so short steps still add up, and just the display is
    // floored.
    const float gained = static_cast<float>(Multiplier()) * distance * 0.5f;
    score += gained;
    // Raised with the save flag off, since this runs for every step of movement; StopCharacter
    // asks for the save at the end.
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::ScoreGained, gained, false, false);
    tempDistance += distance;
    // In a scene of any other name the score and distance still grow, but the track is not told to
    // move.
    if (m_treadmillManager && gameObject().scene() && gameObject().scene()->name() == "MainScene")
        m_treadmillManager->PlayerMoving(distance);
    if (m_gameplayUI) m_gameplayUI->UpdateScore(static_cast<int>(std::floor(score)));
}

void GameplayManager::PickUpCoin(int total) {
    PlayGameplaySound("stage_general_coins", true);
    // The parameter is the amount of this pickup, while coin is the sum for the run. The daily
    // task gets the amount and adds up across runs; the single-run achievement gets the sum.
    coin += total;
    if (m_gameplayUI) m_gameplayUI->UpdateCoin(coin);
    if (m_treadmillManager) m_treadmillManager->OnPlayerPickUpCoin();
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::CoinCollected, static_cast<float>(total), false, false);
    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::CoinCollectedInOneRun, static_cast<float>(coin),
                                         AchievementProgressionType::SingleRun);
}

int GameplayManager::PlayGameplaySound(std::string_view name, bool overrideable) {
    IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr;
    // Without a sound manager the result is -1, the same value that bikeSoundIndex and
    // powerOffCountSoundIndex use for no sound, so it can be stored as it is.
    return sound ? sound->PlayGameplaySoundSingle(name, overrideable) : -1;
}

int GameplayManager::PlayGameplaySoundLooped(std::string_view name) {
    IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr;
    return sound ? sound->PlayGameplaySoundLooped(name) : -1;
}

void GameplayManager::Update() {
    const bool initializing = !m_mainGameManager || m_mainGameManager->isInitializing();
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape) && !initializing) {
        IUIManager* ui = uiManager();
        if (isRunning) {
            PauseGame();
        } else if (pause && ui) {
            // UnpauseGame hides the pause screen at once, but pause stays true until the countdown
            // ends. Testing the screen as well keeps a second Escape during the countdown from
            // starting another one.
            platform::GameObject* screen = IChangeUI::ObjectOf(ui->FindUI(Paths::UI_PAUSE));
            if (screen && screen->activeInHierarchy()) UnpauseGame();
        }
    }
    if (!isRunning) return;
    const float dt = platform::Time::deltaTime();
    totalTime += dt;
    timeBuffer += dt;
    timeSinceCrash += dt;
    if (timeBuffer >= 1.0f) {
        // Subtracting the second instead of zeroing keeps the remainder: 1.02 leaves 0.02, so the
        // reported time does not drift from the real one. The achievement counts in minutes, hence
        // 1/60 per second.
        timeBuffer -= 1.0f;
        PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::TimeRunning, 1.0f, false, true);
        PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::TimeRunning, 1.0f / 60.0f,
                                             AchievementProgressionType::Accumulative);
    }
    const float whole = std::trunc(timeSinceCrash);
    // Reports once per whole second: going from 4.98 to 5.01 raises the event with 5.01 and moves
    // the mark to 5. A crash zeroes timeSinceCrash but not the mark, so after a clean stretch of
    // 12 seconds the reports go on once a new stretch reaches 13.
    if (lastIntegerTimeSinceCrash < whole) {
        PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::TimeRunningWithoutCrash, timeSinceCrash, true, true);
        lastIntegerTimeSinceCrash = whole;
    }
}

// --- pause ---

void GameplayManager::PauseGame() {
    // There is no pausing before the tutorial is finished. The same test covers a missing main
    // game manager, so the later lines can use it freely.
    if (!m_mainGameManager || !m_mainGameManager->playerSession().TutorialFinished()) return;
    HideScreen(Paths::UI_GAMEPLAY);
    ShowScreen(Paths::UI_PAUSE);
    pause = true;
    isRunning = false;
    if (m_characterControl) {
        m_characterControl->SetIsRunning(false);
        m_characterControl->SetTouchState(TouchInputState::None);
    }
    if (IAudioSourceSoundManager* sound = m_mainGameManager->soundManager()) sound->PauseAllGameplaySounds();
    // Stops scaled time for everything. Whatever has to work during the pause, such as the
    // countdown in Unpause, cannot count on scaled time.
    platform::Time::SetTimeScale(0.0f);
}

void GameplayManager::UnpauseGame() {
    HideScreen(Paths::UI_PAUSE);
    ShowScreen(Paths::UI_COUNTDOWN);
    StartRoutine(Unpause());
}

// Keeps the game frozen until the countdown is over: isRunning and the time scale come back only
// after it. With no countdown screen the game goes on at once. The touch state is cleared again,
// so a swipe begun before or during the pause does not steer the hero.
Routine GameplayManager::Unpause() {
    IUIManager* ui = uiManager();
    if (CountDownUI* countDown = ui ? ui->GetUI<CountDownUI>(Paths::UI_COUNTDOWN) : nullptr)
        co_await countDown->CountDownPause();
    HideScreen(Paths::UI_COUNTDOWN);
    pause = false;
    isRunning = true;
    if (m_characterControl) {
        m_characterControl->SetIsRunning(true);
        m_characterControl->SetTouchState(TouchInputState::None);
    }
    ShowScreen(Paths::UI_GAMEPLAY);
    if (GameplayUI* hud = this->hud(); hud && hud->gameObject().activeInHierarchy())
        hud->StartRoutine(hud->PerformFadeIn(0.0f, false));
    if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr)
        sound->ResumeAllGameplaySounds();
    platform::Time::SetTimeScale(1.0f);
}

void GameplayManager::OnApplicationPause(bool /*paused*/) {
    // The argument is ignored. The first call pauses and clears isRunning, so the call on coming
    // back finds nothing running and leaves the pause in place.
    if (isRunning && m_mainGameManager && !m_mainGameManager->isInitializing()) PauseGame();
}

// --- crash ---

void GameplayManager::StopCharacter() {
    pause = false;
    // A run can be given up while paused, when the scale is 0. Without this line the result screen
    // would stay frozen.
    platform::Time::SetTimeScale(1.0f);
    isRunning = false;
    if (m_characterControl) m_characterControl->SetIsRunning(false);
    HideScreen(Paths::UI_GAMEPLAY);
    HideScreen(Paths::UI_PAUSE);
    if (m_gameplayUI) {
        m_gameplayUI->SetActivePower(false);
        m_gameplayUI->SetPowerFillAmount(1.0f);
    }
    // An amount of 0 changes no totals; the point is the save flag, which TravelDistance and
    // PickUpCoin leave off. One save here covers everything gathered during the run.
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::ScoreGained, 0.0f, false, true);
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::CoinCollected, 0.0f, false, true);
    if (IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr)
        sound->StopAllGameplaySounds();
    CharacterStopped.Raise(this);
}

void GameplayManager::OnCrash() {
    // The length of the clean stretch is reported before it is zeroed on the next line; swapped,
    // the event would always say 0.
    platform::Analytics::CustomEvent("pl_playtime_clean", {{"time_in_second", RoundedSeconds(timeSinceCrash)}});
    timeSinceCrash = 0.0f;
    if (m_characterControl) {
        m_characterControl->SetJumpBonus(0.0f);
        m_characterControl->SetBikeSpeedBonus(0.0f);
    }
    ResetPOW();
}

void GameplayManager::ShowReviveDialog() {
    HideScreen(Paths::UI_GAMEPLAY);
    ShowScreen(Paths::UI_REVIVE);
    BossOnReviveOffer();
}

// --- revive ---

void GameplayManager::OnReviveAccepted() { RevivePlayer(); }

void GameplayManager::RevivePlayer() {
    IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr;
    if (sound) sound->ResumeAllGameplaySounds();
    if (m_gameplayUI) m_gameplayUI->SetPowerFillAmount(1.0f);
    PlayGameplaySound("stage_general_revive1", false);
    PlayGameplaySound("special_powerup_26", false);
    // The track is cleared before the revive coins are laid, so the clearing cannot take the new
    // coins with it.
    if (m_treadmillManager) m_treadmillManager->ClearTrackObject();
    ResetPOW();
    // A boss battle in progress keeps its own objects and the POW buttons greyed.
    if (!IsBossBattleOn()) {
        SpawnReviveCoins();
        if (m_gameplayUI) m_gameplayUI->SetPowBtn();
    }
    PlayGameplaySound("stage_general_revive_obstacle", false);
    HideScreen(Paths::UI_REVIVE);
    ShowScreen(Paths::UI_GAMEPLAY);
    if (GameplayUI* hud = this->hud(); hud && hud->gameObject().activeInHierarchy())
        hud->StartRoutine(hud->PerformFadeIn(4.0f, true));
    if (m_characterControl) m_characterControl->PrepareRevive();
    CharacterRevived.Raise(this);
    // The screens have changed already, but isRunning stays as it was until ReviveDelay has
    // finished its countdown.
    StartRoutine(ReviveDelay());
}

Routine GameplayManager::ReviveDelay() {
    // Started as a routine of its own and not awaited, so the fade and the countdown run at the
    // same time.
    if (FadeScreenUI* fade = FadeScreenUI::Instance()) StartRoutine(fade->FadeRoutine(1.0f));
    if (m_characterControl) m_characterControl->SetPlayerControlActive(false);
    ShowScreen(Paths::UI_COUNTDOWN);
    IUIManager* ui = uiManager();
    if (CountDownUI* countDown = ui ? ui->GetUI<CountDownUI>(Paths::UI_COUNTDOWN) : nullptr)
        co_await countDown->CountDown();
    HideScreen(Paths::UI_COUNTDOWN);
    // He springs back into the run in a glow.
    if (IMainCharacter* body = m_characterControl ? m_characterControl->mainCharacter() : nullptr)
        RunEffects::At(RunEffects::Burst::Revive, body->transform().position());
    if (m_characterControl) m_characterControl->SetPlayerControlActive(true);
    isRunning = true;
    if (m_characterControl) m_characterControl->SetIsRunning(true);
    BossOnRevived();
}

// Lays three lanes of coins along the path ahead of the hero, beginning at his own distance in the
// current chunk and moving on by reviveCoinSpacing per row. Needs a chunk with a curve and a
// pickup manager; without them it warns and lays nothing.
void GameplayManager::SpawnReviveCoins() {
    IChunkObject* chunk = m_characterControl ? m_characterControl->currentChunk() : nullptr;
    BezierCurve* curve = chunk ? chunk->GetPathCurve() : nullptr;
    ITrackManager* pickups = m_treadmillManager ? m_treadmillManager->GetPowerUpManager() : nullptr;
    if (!curve || !pickups) {
        PimoDebugger::PrintWarning("No path to lay the revive coins on");
        return;
    }
    const int rows = m_gameplaySetting.reviveCoinRow;
    const float spacing = m_gameplaySetting.reviveCoinSpacing;
    float d = m_characterControl->distanceTraveledInCurrentChunk();
    // Middle lane first, then one side lane, then the other.
    std::vector<Vector3>& positions = m_reviveCoinPositions;
    // One flat list holds all three lanes. With 3 rows the middle lane takes places 0 to 2, one
    // side 3 to 5 and the other 6 to 8. A negative row count gives an empty list, and the loop is
    // skipped.
    positions.assign(static_cast<std::size_t>(3 * std::max(rows, 0)), Vector3(0.0f));
    bool continued = false;
    for (int r = 0; r < rows; ++r) {
        const platform::Transform& space = curve->transform();
        const Vector3 dir = curve->GetDirectionByDistance(d);
        // Up crossed with the path's direction points sideways along the ground. For a direction
        // of (0, 0, 1) it gives (1, 0, 0), so the side lanes lie 2.8 units to either side of the
        // middle one.
        const Vector3 side = space.TransformDirection(platform::Cross(Vector3(0.0f, 1.0f, 0.0f), dir) * 2.8f);
        const Vector3 centre = space.TransformPoint(curve->GetPointByDistance(d));
        positions[r] = centre;
        positions[rows + r] = centre + side;
        positions[2 * rows + r] = centre - side;
        d += spacing;
        if (d >= curve->TotalCurveLength && !continued) {
            IChunkObject* next = m_treadmillManager->GetNextChunk(chunk);
            BezierCurve* nextCurve = next ? next->GetPathCurve() : nullptr;
            if (!nextCurve) break;
            // Carries the overshoot on to the next curve: with a length of 50, a distance of 49
            // and a spacing of 2, the next row lies at 51 - 50 = 1 on the next chunk. This happens
            // once; later rows stay on that second curve.
            d -= curve->TotalCurveLength;
            curve = nextCurve;
            continued = true;
        }
    }
    const int index = m_treadmillManager->GetCurrentIndex();
    // Raises the coins one unit above the path. Those that lie on the next chunk are filed under
    // the current index as well.
    for (const Vector3& position : positions) pickups->SpawnObjectInstantly("Coin", position + Vector3(0.0f, 1.0f, 0.0f), index);
}

// --- the end of a run ---

void GameplayManager::OnReviveRefuse() {
    HideScreen(Paths::UI_REVIVE);
    ResetPOW();
    // Saves the session and checks the high score on its own. The coin and distance records below
    // are set afterwards, and a give-up does not pass through here, so it leaves them as they
    // were.
    ShowGameOverUI(false);
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    if (session.HighestCoinInRun() < coin) session.SetHighestCoinInRun(coin);
    if (tempDistance > session.HighestMeterInRun()) session.SetHighestMeterInRun(tempDistance);
    // Set after the run's last save: kept now, whatever the player does on the result screen.
    m_mainGameManager->SaveSession();
}

void GameplayManager::GiveUpGame() {
    StopCharacter();
    // A give-up clears the power flags too, so the next run starts without them.
    ResetPOW();
    ShowGameOverUI(true);
}

void GameplayManager::ShowGameOverUI(bool giveUp) {
    if (isBossSpawned()) {
        if (IMainCharacter* body = m_characterControl ? m_characterControl->mainCharacter() : nullptr)
            body->PlayLayeredAnimation(0, "HomeIdle");
        EndBossFight();
    }
    IUIManager* ui = uiManager();
    // Shown before the 2D screen because showing the 3D view is what creates the picture that the
    // 2D screen displays.
    ShowScreen(Paths::UI_GAME_OVER_3D);
    HideScreen(Paths::UI_GAMEPLAY);
    ShowScreen(Paths::UI_GAME_OVER);
    if (IGameOver* result = ui ? ui->GetUI<IGameOver>(Paths::UI_GAME_OVER) : nullptr)
        result->ShowScore(static_cast<int>(std::floor(score)), 0, coin, Multiplier());
    if (IInventoryItemManager* inventory = m_mainGameManager ? m_mainGameManager->inventoryItemManager() : nullptr)
        for (PartsType part : {PartsType::PimoPowerUp, PartsType::LuloPowerUp, PartsType::TansyPowerUp})
            inventory->NewSavePartsToServer(part);
    if (CurrencyServerManager* wallet = CurrencyServerManager::TryInstance()) wallet->AddDeltaCoin(coin);
    SaveSession();
    IGameOver3D* view = ui ? ui->GetUI<IGameOver3D>(Paths::UI_GAME_OVER_3D) : nullptr;
    if (view) view->PlayPimoAnimation(giveUp ? GameOverState::GiveUp : GameOverState::GameOver);
    // Comes after the normal result animation, so that on a new record the high-score animation
    // replaces it. This holds for a give-up too.
    CheckHighScore();
    GameEnded.Raise(this);
    platform::Analytics::CustomEvent("pl_boss_gacha_coin_in_one_run", {{"count", gachaCoinPickedUp}});
    platform::Analytics::CustomEvent("pl_playtime", {{"time_in_second", RoundedSeconds(totalTime)}});
    // Zeroed only after the event has reported it. ResetVariables does not touch this counter, so
    // without this line the next run would carry it on.
    gachaCoinPickedUp = 0;
}

void GameplayManager::CheckHighScore() {
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    // Strictly greater, so matching the record exactly is not a new one. The stored score is
    // floored, and the run's time is kept beside it.
    if (!(score > static_cast<float>(session.HighScore()))) return;
    session.SetHighScore(static_cast<int>(std::floor(score)));
    session.SetHighScoreTotalTime(totalTime);
    SaveSession();
    IUIManager* ui = uiManager();
    if (IGameOver3D* view = ui ? ui->GetUI<IGameOver3D>(Paths::UI_GAME_OVER_3D) : nullptr)
        view->PlayPimoAnimation(GameOverState::HighScore);
}

// --- the helmet, the bike and the power flags ---

void GameplayManager::ResetPOW() { isMagnet = isBike = isLu = isZeph = isNessa = isBru = false; }

void GameplayManager::setPOW() {
    if (m_gameplayUI) m_gameplayUI->SetPowBtn();
}

void GameplayManager::unsetPOW() {
    if (m_gameplayUI) m_gameplayUI->UnsetPowBtn();
}

Routine GameplayManager::ProtectionLostDelay() {
    // Protection lasts a tenth of a second beyond the hit. Clearing isHelmet is then the signal:
    // both HelmetTimer and BikeSpeedIncrement look at it every frame and do the rest of the ending
    // themselves.
    co_await platform::WaitForSeconds(0.1);
    isHelmet = false;
    StopBikeSound();
}

void GameplayManager::StopBikeSound() {
    IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr;
    // Forgets the index after stopping the loop, so calling this again with nothing playing is
    // harmless and cannot stop a sound that later got the same index.
    if (bikeSoundIndex != -1 && sound) sound->StopGameplaySound(bikeSoundIndex);
    bikeSoundIndex = -1;
}

void GameplayManager::PowerEffect(bool starts) const {
    if (IMainCharacter* body = m_characterControl ? m_characterControl->mainCharacter() : nullptr)
        RunEffects::At(starts ? RunEffects::Burst::PowerStart : RunEffects::Burst::PowerEnd, body->transform().position());
}

void GameplayManager::OnPowerUpHelm() {
    PowerEffect(true);
    isHelmet = true;
    if (IMainCharacter* body = m_characterControl ? m_characterControl->mainCharacter() : nullptr) body->ShowHelm();
    StopRoutine(m_helmetRoutine);  // one timer at a time
    m_helmetRoutine = StartRoutine(HelmetTimer());
    if (m_gameplayUI) m_gameplayUI->SetMultiplierText();
}

Routine GameplayManager::HelmetTimer() {
    // Without a main game manager the default duration of PowerUpScriptable is used.
    const float duration = m_mainGameManager ? m_mainGameManager->powerUpSetting().helmetDuration : PowerUpScriptable{}.helmetDuration;
    float t = 0.0f;
    while (isHelmet && t < duration) {
        t += platform::Time::deltaTime();
        co_await platform::WaitForEndOfFrame();
    }
    // The end burst belongs to a helmet whose time ran out. A lost one leaves the loop with
    // isHelmet already false, and on a bike the burst is left to EndBikeAndHelmPower.
    if (isHelmet && !isBike) PowerEffect(false);
    isHelmet = false;
    if (IMainCharacter* body = m_characterControl ? m_characterControl->mainCharacter() : nullptr) body->HideHelm();
}

// Gives 0 when the table or the bike's level is not there; BikeSpeedIncrement then ends the power
// on its first pass.
float GameplayManager::BikeDuration() const {
    PowerUpData* table = m_mainGameManager ? m_mainGameManager->powerUpData() : nullptr;
    const PowerUpLevelModel* level = table ? table->GetPowerUp(PowerUpType::Bike, m_mainGameManager->playerSession()) : nullptr;
    return level ? level->duration : 0.0f;
}

void GameplayManager::SetCameraParticles(bool speedFlash) const {
    // Both lists are built once and reused, so switching the particles during a run allocates no
    // new vector.
    static const std::vector<int> kSpeedFlash{static_cast<int>(CameraParticleID::SpeedFlash)};
    static const std::vector<int> kNone{static_cast<int>(CameraParticleID::None)};
    GameCamera* camera = m_characterControl ? m_characterControl->gameCamera() : nullptr;
    if (camera && camera->cameraParticle) camera->cameraParticle->SetCameraParticleEffects(speedFlash ? kSpeedFlash : kNone);
}

void GameplayManager::OnPowerUpBike() {
    PlayGameplaySound("powerup_bike_get", false);
    PowerEffect(true);
    // A loop already playing is stopped before its index is overwritten; otherwise a second bike
    // would leave the first sound with nothing able to stop it.
    StopBikeSound();
    bikeSoundIndex = PlayGameplaySoundLooped("powerup_bike_ride");
    // The bike protects like the helmet, and its timer also reads this flag as its sign to go on,
    // so it has to be set before the routine starts.
    isHelmet = true;
    isBike = true;
    if (IMainCharacter* body = m_characterControl ? m_characterControl->mainCharacter() : nullptr) body->ShowBike();
    if (GameCamera* camera = m_characterControl ? m_characterControl->gameCamera() : nullptr) camera->SetFOV(70.0f, 80.0f);
    SetCameraParticles(true);
    StopRoutine(m_bikeRoutine);  // one timer at a time
    m_bikeRoutine = StartRoutine(BikeSpeedIncrement());
    if (m_gameplayUI) {
        m_gameplayUI->SetMultiplierText();
        m_gameplayUI->UnsetPowBtn();
    }
}

Routine GameplayManager::BikeSpeedIncrement() {
    const PowerUpScriptable tuning = m_mainGameManager ? m_mainGameManager->powerUpSetting() : PowerUpScriptable{};
    const float speed = m_characterControl ? m_characterControl->totalSpeed() : 0.0f;
    // The extra speed to reach. At a speed of 20 and a multiplier of 1.5 it is 30 - 20 = 10, and
    // it does not follow later changes of speed.
    const float target = speed * tuning.bikeSpeedMultiplier - speed;  // fixed at the start
    const float duration = BikeDuration();
    float timer = 0.0f;
    float bonus = 0.0f;
    bool warned = false;
    bool faster = false;
    // A member and not a local, so that OnFriendshipPowerUsed can refill it while this routine
    // runs and so prolong the ride without a new routine.
    remainingBikeDuration = duration;
    const auto progress = [&] {
        if (m_gameplayUI && duration > 0.0f)
            m_gameplayUI->SetPowerUpProgress(remainingBikeDuration / duration, remainingBikeDuration);
    };
    progress();
    for (bool first = true;; first = false) {
        // The first pass skips the clock, so the frame of the pickup is not taken off the ride.
        if (!first) {
            const float dt = platform::Time::deltaTime();
            timer += dt;
            remainingBikeDuration -= dt;
            progress();
            if (remainingBikeDuration < 3.0f && !warned) {
                if (m_gameplayUI) m_blinkRoutine = StartRoutine(m_gameplayUI->StartBlinkBlinkPowerUp());
                powerOffCountSoundIndex = PlayGameplaySoundLooped("powerup_off_countdown");
                warned = true;
            }
            if (remainingBikeDuration < 1.0f && !faster) {
                blinkBlinkFaster.Raise(this);
                faster = true;
            }
        }
        if (!isHelmet || remainingBikeDuration <= 0.0f) {
            EndBikeAndHelmPower();
            FriendshipPowerUp::ActivatedPowerUpType = PowerUpType::None;
            co_return;
        }
        // Adds one step every quarter second until the target is met. With a target of 10 and
        // steps of 0.5 that takes 20 steps, or 5 seconds. The bonus is not clamped, so the last
        // step may end slightly above the target.
        if (bonus < target && timer >= 0.25f) {
            timer -= 0.25f;
            bonus += tuning.speedIncrementQuarterSecond;
            if (m_characterControl) m_characterControl->SetBikeSpeedBonus(bonus);
        }
        co_await platform::NextFrame();
    }
}

// Hears every daily-task event and keeps to the one for a used power. During a bike or helmet, a
// second bike refills the time and calls off the blinking; any other power ends both.
void GameplayManager::OnFriendshipPowerUsed(DailyTaskType type, float, bool, bool) {
    if (type != DailyTaskType::FriendshipPowerUsed) return;
    if (m_characterControl && m_characterControl->isSliding()) m_characterControl->StopSliding();
    PlayGameplaySound("powerup_pimo_get", false);
    if (!isBike && !isHelmet) return;
    // The helmet reports its own pickup without naming a power: it must not end itself.
    if (PowerHelmet::ReportingPickup) return;
    if (FriendshipPowerUp::ActivatedPowerUpType != PowerUpType::Bike) {
        ForceStopBikePowerUp();
        return;
    }
    StopRoutine(m_blinkRoutine);
    m_blinkRoutine = {};
    continuePowerUp.Raise(this);
    remainingBikeDuration = BikeDuration();
}

void GameplayManager::ForceStopBikePowerUp() {
    // Both timers are stopped before the clean-up, so neither wakes up later to end a power that
    // was picked up in the meantime.
    StopRoutine(m_bikeRoutine);
    StopRoutine(m_helmetRoutine);
    m_bikeRoutine = m_helmetRoutine = {};
    EndBikeAndHelmPower();
}

// The shared ending for a ride that ran out, a power replaced by another and a new run. It can be
// called with nothing active. It does not stop m_bikeRoutine, because that routine calls this
// method from inside itself.
void GameplayManager::EndBikeAndHelmPower() {
    StopRoutine(m_blinkRoutine);
    m_blinkRoutine = {};
    IAudioSourceSoundManager* sound = m_mainGameManager ? m_mainGameManager->soundManager() : nullptr;
    if (powerOffCountSoundIndex != -1 && sound) sound->StopGameplaySound(powerOffCountSoundIndex);
    powerOffCountSoundIndex = -1;
    StopBikeSound();
    if (m_characterControl) m_characterControl->SetBikeSpeedBonus(0.0f);
    // Has to read isBike before the flag is cleared below, or the end burst would never play.
    if (isBike) PowerEffect(false);
    isHelmet = false;
    isBike = false;
    if (IMainCharacter* body = m_characterControl ? m_characterControl->mainCharacter() : nullptr) body->HideBike();
    // The reverse of the 70 to 80 change made when the ride began.
    if (GameCamera* camera = m_characterControl ? m_characterControl->gameCamera() : nullptr) camera->SetFOV(80.0f, 70.0f);
    SetCameraParticles(false);
    if (m_gameplayUI) {
        m_gameplayUI->SetActivePower(false);
        m_gameplayUI->SetMultiplierText();
        // While a boss is out the power buttons stay off, even though the ride that had disabled
        // them is over.
        if (isBossSpawned())
            m_gameplayUI->UnsetPowBtn();
        else
            m_gameplayUI->SetPowBtn();
    }
}

// Gives an empty string when there is no track or no current area.
std::string GameplayManager::CurrentAreaName() const {
    const AreaData* area = m_treadmillManager ? m_treadmillManager->CurrentAreaData() : nullptr;
    return area ? area->name : std::string();
}

// Switches the whole camera object, not just its component. Without a hero or camera it does
// nothing.
void GameplayManager::SetRunCameraActive(bool active) {
    if (ICharacterControl* control = characterControl())
        if (GameCamera* camera = control->gameCamera()) camera->gameObject().SetActive(active);
}

}  // namespace pimo
