/*
 * Builds a playable pickup scene without a screen and records what the pickups do to their
 * surroundings. PickupWorld wires the parts: the run holds pointers to the game manager, the HUD
 * and the effect pool, and the control and the track director are given the run, so requests end
 * up in plain counters and lists that a test can read. A test places pickups with Place, moves the
 * hero with MoveHero and finishes routines with Run. The constructor resets static state left by
 * earlier tests and has to keep its order, because later parts use the earlier ones; the
 * destructor puts back the shared templates and time settings.
 */
#pragma once
// A headless "AmbrelTown" track with the real pickup templates, a stand-in
// run controller that records what the pickups and powers ask of it, a
// stand-in hero (controller node and body) that the test steers, and the
// power-up table loaded from assets/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameLanguage.hpp"
#include "core/IAssetManager.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/IBikePowerUp.hpp"
#include "core/IBossSystem.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IEffectPoolManager.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IGameplayUI.hpp"
#include "core/IHelmPowerUp.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "core/PowerUpData.hpp"
#include "hero/APickableTrackObject.hpp"
#include "hero/CharacterControl.hpp"
#include "hero/Coin.hpp"
#include "hero/HeroPrefabs.hpp"
#include "hero/MainCharacter.hpp"
#include "hero/PimoAnimation.hpp"
#include "hero/FriendshipPowerUp.hpp"
#include "hero/PickupPrefabs.hpp"
#include "hero/PowerUpManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/Random.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "support/HeadlessScene.hpp"
#include "track/ATrackManager.hpp"
#include "track/IPickupManagerFactory.hpp"
#include "track/ITrackObject.hpp"
#include "track/TrackPrefabs.hpp"
#include "track/WorldManager.hpp"

namespace pimo::test {

class PickupAssets final : public IAssetManager {
public:
    // Folder and name are joined as they are, so localPath has to end with its slash. A file that
    // cannot be loaded gives an empty text, not an error.
    std::string GetTextAsset(std::string_view name, std::string_view localPath) override {
        const std::string path = std::string(localPath) + std::string(name);
        return platform::Resources::LoadText(path).value_or("");
    }
    // Answers with null and ends at once, so code waiting for an asset goes on but has to cope
    // with getting none.
    platform::Routine GetObjectAsset(IAssetRequest& request) override {
        request.SetResult(nullptr);
        co_return;
    }
    bool IsAssetAvailable(std::string_view) override { return true; }
};

// Records every sound asked for; looped ones get channels 1, 2, ...
class RecordingSound final : public IAudioSourceSoundManager {
public:
    float bgmVolume() const override { return 1; }
    void SetBgmVolume(float) override {}
    float sfxVolume() const override { return 1; }
    void SetSfxVolume(float) override {}
    float CheckSoundDuration(std::string_view) const override { return 0; }
    void SwitchBGM(std::string_view, float, bool, bool) override {}
    // One-shot sounds return -1, which cannot be mistaken for a looped channel, as those start at
    // 1.
    int PlayUISound(std::string_view name) override { return Played(name); }
    // The overloads that take a clip leave no record, since there is no name to note.
    int PlayUISound(const platform::AudioClipPtr&) override { return -1; }
    void PlayCharacterVoice(int) override {}
    int PlayGameplaySoundSingle(std::string_view name, bool) override { return Played(name); }
    int PlayGameplaySoundSingle(const platform::AudioClipPtr&, bool) override { return -1; }
    // The channel is the length of the list after adding: the first loop gets 1, the second 2.
    // Names are not removed on a stop, so channel n stays looped[n - 1] and no number is used
    // twice.
    int PlayGameplaySoundLooped(std::string_view name) override {
        looped.emplace_back(name);
        return static_cast<int>(looped.size());
    }
    // Notes the index and checks nothing; a test compares it with the channel that was handed out.
    void StopGameplaySound(int index) override { stopped.push_back(index); }
    void PauseAllGameplaySounds() override {}
    void ResumeAllGameplaySounds() override {}
    void StopAllGameplaySounds() override {}

    int Played(std::string_view name) {
        played.emplace_back(name);
        return -1;
    }
    // Counts one-shot sounds from the interface and the game alike. Loops are kept in their own
    // list and are not included.
    int Count(std::string_view name) const {
        int n = 0;
        for (const std::string& s : played) n += s == name;
        return n;
    }
    std::vector<std::string> played, looped;
    std::vector<int> stopped;
};

class PickupGameManager final : public IMainGameManager {
public:
    // Null, because the run reaches the control and the director through their SetGameplayManager.
    IGameplayManager* gameplayManager() override { return nullptr; }
    IUIManager* uiManager() override { return nullptr; }
    IUI3DManager* ui3DManager() override { return nullptr; }
    IAudioSourceSoundManager* soundManager() override { return &sound; }
    const GameLanguage& language() const override { return languageTable; }
    // Goes into the same list as the sounds played through the sound manager, so Count finds both.
    void PlayUISound(std::string_view name) override { sound.Played(name); }
    PlayerSession& playerSession() override { return session; }
    IAssetManager* assetManager() override { return &assets; }
    PowerUpData* powerUpData() override { return &table; }
    PowerUpScriptable& powerUpSetting() override { return powerUp; }
    FeatureSetting& featureSetting() override { return feature; }
    bool IsPrerunPowerUpActive() const override { return false; }
    void PlayBGM(std::string_view, bool, float) override {}
    bool xmas_bgm() const override { return false; }

    GameLanguage languageTable = GameLanguage::CreateDebug("EN");
    PlayerSession session;
    PickupAssets assets;
    // Empty until PickupWorld loads the text into it.
    PowerUpData table;
    PowerUpScriptable powerUp;
    FeatureSetting feature;
    RecordingSound sound;
};

// The HUD's power bar and POW buttons as the powers drive them.
class RecordingHud final : public IGameplayUI {
public:
    void UpdateScore(int) override {}
    void UpdateCoin(int) override {}
    void SetPauseButton(bool) override {}
    void ShowBuyPowerUpMenu() override {}
    void SetActivePower(bool active) override {
        barShown = active;
        // Keeps repeated calls with the same value too, so a test can check how often and in which
        // order the bar was switched.
        barChanges.push_back(active);
    }
    void SetPowerIconSprite(std::shared_ptr<const platform::Sprite>) override { ++iconsSet; }
    void SetPowerUpProgress(float progress, float seconds) override {
        lastProgress = progress;
        lastSeconds = seconds;
    }
    void SetPowerFillAmount(float) override {}
    // Does not end by itself: it waits for the next frame again and again, so whoever starts it
    // has to stop it. Waiting for its end would hang.
    platform::Routine StartBlinkBlinkPowerUp() override {
        ++blinksStarted;
        for (;;) co_await platform::NextFrame();
    }
    void SetMultiplierText() override {}
    platform::Routine PerformFadeIn(float, bool) override { co_return; }
    void FadeIn(float, bool) override {}
    void SetPowBtn() override { powUsable = true; }
    void UnsetPowBtn() override { powUsable = false; }
    void SetPowPimoText() override {}
    void SetPowLuText() override {}
    void SetPowMagnetText() override {}

    bool barShown = false;
    std::vector<bool> barChanges;
    int iconsSet = 0;
    // -1 means that no progress has been reported yet.
    float lastProgress = -1, lastSeconds = -1;
    int blinksStarted = 0;
    bool powUsable = true;
};

// Effect requests by pool hash.
class RecordingEffects final : public IEffectPoolManager {
public:
    void StartPoolingObjects(float) override {}
    int totalPoolSize() const override { return 0; }
    int totalPooled() const override { return 0; }
    // Notes the hash and position at the time of the request; the rotation and delay are dropped.
    void GetObjectDelayed(std::uint32_t hash, const platform::Vector3& position, const platform::Quaternion&, bool,
                          float) override {
        requests.push_back({hash, position});
    }
    // Returns null and leaves no record, so requests lists the delayed effects alone.
    platform::GameObject* GetObject(std::uint32_t, const platform::Vector3&, const platform::Quaternion&, bool,
                                    float) override {
        return nullptr;
    }
    void StoreObject(platform::GameObject&, bool) override {}
    struct Request {
        std::uint32_t hash;
        platform::Vector3 position;
    };
    std::vector<Request> requests;
};

// The run controller as the pickups see it.
class StandInRun final : public platform::Component,
                         public IGameplayManager,
                         public IBikePowerUp,
                         public IHelmPowerUp,
                         public IBossSystem,
                         public IPickupManagerFactory {
public:
    PIMO_COMPONENT(StandInRun)
    IMainGameManager* mainGameManager() const override { return mgm; }
    void SetMainGameManager(IMainGameManager* m) override { mgm = m; }
    // Keeps a copy, so later changes to the caller's setting do not reach the run.
    void SetGameSetting(const GameplaySetting& s) override { setting = s; }
    ICharacterControl* characterControl() const override { return control; }
    const GameplaySetting& gameplaySetting() const override { return setting; }
    // The real manager, not a recorder. PickupWorld relies on this type when it casts the
    // director's manager.
    std::unique_ptr<ATrackManager> CreatePickupManager() const override { return std::make_unique<PowerUpManager>(); }
    IGameplayUI* gameplayUI() const override { return hud; }
    IEffectPoolManager* particlePool() const override { return effects; }
    void PickUpCoin(int total) override { coins += total; }
    void PlayGameplaySound(std::string_view name) override { sounds.emplace_back(name); }
    bool isBossSpawned() const override { return bossSpawned; }
    // The bike brings the helmet with it, while OnPowerUpHelm sets the helmet alone. After a bike
    // both IsBikeActive and IsHelmActive are true, and nothing in this class clears them again.
    void OnPowerUpBike() override {
        ++bikesStarted;
        isBike = isHelmet = true;
    }
    bool IsBikeActive() const override { return isBike; }
    void OnPowerUpHelm() override {
        ++helmsStarted;
        isHelmet = true;
    }
    bool IsHelmActive() const override { return isHelmet; }
    void OnBossSpawn(std::string_view) override {}
    IBossCharacter* GetBossCharacter() const override { return boss; }
    bool GetBossEscapeState() const override { return bossEscaping; }

    // Counts sounds asked for through PlayGameplaySound of the run. Those that go to the sound
    // manager directly are in its own list.
    int Count(std::string_view name) const {
        int n = 0;
        for (const std::string& s : sounds) n += s == name;
        return n;
    }

    // The pointers are set by PickupWorld and not owned here.
    IMainGameManager* mgm = nullptr;
    CharacterControl* control = nullptr;
    RecordingHud* hud = nullptr;
    RecordingEffects* effects = nullptr;
    GameplaySetting setting;
    int coins = 0;
    int bikesStarted = 0, helmsStarted = 0;
    bool bossSpawned = false;
    IBossCharacter* boss = nullptr;  // the running fight's boss
    bool bossEscaping = false;
    std::vector<std::string> sounds;
};

class PickupWorld {
public:
    // With restart false the track is initialised but RestartGame of the director is left out, for
    // tests that want to look at or change the state before it.
    explicit PickupWorld(bool restart = true) {
        // A fixed seed makes random choices come out the same in each world.
        platform::Random::Seed(5);
        // Steps are 1/60 s here. The setting is shared by the process, so the destructor restores
        // the default.
        platform::Time::SetFixedDeltaTime(1.0f / 60.0f);
        // These are static and survive from one test to the next. Left as they were, a power-up
        // type or a usage count from an earlier test would change the outcome of this one.
        Coin::main = nullptr;
        Coin::_rotationOffset = 0;
        FriendshipPowerUp::ActivatedPowerUpType = PowerUpType::None;
        APickableTrackObject::SingleRunPowerUpUsage = 0;
        APickableTrackObject::SharedPowerUpData = nullptr;
        ATrackManager::RestrictedIndexes.clear();
        WorldManager::tutorialChunkInitialized = false;
        // Templates have to be registered before anything is instantiated from them.
        TrackPrefabs::Register();
        PickupPrefabs::Register();
        mgm.session.SetTutorialFinished(true);
        for (int id : {1, 3, 6, 7, 8, 9}) mgm.session.FriendshipLevelList().push_back({id, id, "", 1});
        // A missing table file gives an empty text, so the world is still built, with nothing read
        // into the table.
        mgm.table.LoadFromText(platform::Resources::LoadText(PowerUpData::kResourcePath).value_or(""));

        platform::GameObject& main = world.Create("Run");
        run = &main.AddComponent<StandInRun>();
        run->mgm = &mgm;
        run->hud = &hud;
        run->effects = &effects;
        HeroPrefabs::Register();
        platform::GameObject* root = platform::Prefabs::Instantiate(HeroPrefabs::PlayerCharacter);
        control = root->GetComponent<CharacterControl>();
        // Body and lane trigger are children of the control's node, so they follow when MoveHero
        // moves it.
        platform::GameObject* bodyObject = platform::Prefabs::Instantiate(HeroPrefabs::Body, &root->transform());
        platform::GameObject* lane = platform::Prefabs::Instantiate(HeroPrefabs::EntryCollider, &root->transform());
        run->control = control;
        control->SetGameplayManager(run, run->setting);
        control->SetPlayerEntryCollider(*lane);
        control->SetPlayerCharacter(*bodyObject);
        // Comes after the three setters so that the restart finds the run, the trigger and the
        // body in place.
        control->RestartGame();
        // Keeps him at the height where a test puts him.
        control->SetGravityActive(false);
        // Has to follow RestartGame, which sets the speed from the setting and would overwrite it.
        control->baseSpeed = 20.0f;
        body = bodyObject->GetComponent<MainCharacter>();
        // The electric effect, so that tests can see it start and stop.
        electric = &world.Create("Electric", &bodyObject->transform()).AddComponent<platform::ParticleSystem>();
        // The body may have no animation. The effect then exists but is not attached to anything
        // that would play it.
        if (PimoAnimation* animation = body->GetPimoAnimation()) animation->electricParticle.push_back(electric);

        laneManager = platform::Prefabs::Instantiate(TrackPrefabs::LaneManager);
        director = laneManager->GetComponent<WorldManager>();
        // Set before InitGame, since the director gets its pickup manager and game services
        // through the run.
        director->SetGameplayManager(run);
        // InitGame is a routine that may take many frames, so Run steps the world until it is
        // done. This needs the run component to exist already.
        EXPECT_TRUE(Run(director->InitGame("AmbrelTown")));
        if (restart) {
            EXPECT_TRUE(Run(director->RestartGame()));
        }
        // The unchecked cast holds because CreatePickupManager of the run makes a PowerUpManager.
        pickups = static_cast<PowerUpManager*>(director->GetPowerUpManager());
        // Set last, so the frames spent on building the track do not count as running.
        run->isRunning = true;
    }
    ~PickupWorld() {
        // Templates are shared by the process and are registered again by the next world.
        platform::Prefabs::Clear();
        platform::Time::SetFixedDeltaTime(platform::Time::kDefaultFixedDeltaTime);
        // Undoes a slowed or stopped clock that a test may have left behind.
        platform::Time::SetTimeScale(1.0f);
    }

    // Starts the routine on the run and steps the world until it has ended. Returns false if it is
    // still running after maxFrames; the default of 20000 is about 333 s at 60 steps a second.
    bool Run(platform::Routine routine, int maxFrames = 20000) {
        const platform::RoutineHandle handle = run->StartRoutine(std::move(routine));
        return world.RunUntil([&] { return !handle.IsRunning(); }, maxFrames) >= 0;
    }

    // Places the pickup of pool `key` at `position` for chunk `index`, facing North.
    template <class T = APickableTrackObject>
    T* Place(std::string_view key, const platform::Vector3& position, int index = 1) {
        // SpawnObject's outcome is read from the list: if it has not grown, nothing was placed,
        // and the last entry would be some older pickup. Null also comes back if the new object is
        // not spawned or is not a T.
        const std::size_t before = pickups->activeObjects().size();
        pickups->SpawnObject(key, position, index, Compass::North, position);
        if (pickups->activeObjects().size() == before || !LastPlaced()->Spawned()) return nullptr;
        return dynamic_cast<T*>(LastPlaced());
    }
    // Takes the end of the active list as the newest object; null while the list is empty.
    ITrackObject* LastPlaced() const {
        const auto& active = pickups->activeObjects();
        return active.empty() ? nullptr : active.back();
    }
    // Puts the hero (controller node) at `position`.
    void MoveHero(const platform::Vector3& position) { control->transform().SetPosition(position); }

    HeadlessScene world;
    PickupGameManager mgm;
    RecordingHud hud;
    RecordingEffects effects;
    // The pointers from here on refer to objects that belong to the scene or the director, so a
    // test must not delete them.
    StandInRun* run = nullptr;
    CharacterControl* control = nullptr;
    MainCharacter* body = nullptr;
    platform::ParticleSystem* electric = nullptr;
    platform::GameObject* laneManager = nullptr;
    WorldManager* director = nullptr;
    PowerUpManager* pickups = nullptr;
};

}  // namespace pimo::test
