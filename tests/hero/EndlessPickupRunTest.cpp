/*
 * Runs the real run controller, hero and pickups over ten thousand chunks and checks that a
 * warmed-up run adds no scene objects, no components and hardly any live memory. PickupRun
 * registers the prefabs, builds the track, then adds the hero and starts the run. RunChunks steps
 * the frames and keeps the hero alive and moving. The test takes its counts after a warm-up and
 * compares them after the long run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "../track/AllocationCounter.hpp"
#include "core/AssetManagerNew.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "hero/APickableTrackObject.hpp"
#include "hero/CharacterControl.hpp"
#include "hero/Coin.hpp"
#include "hero/FriendshipPowerUp.hpp"
#include "hero/HeroPrefabs.hpp"
#include "hero/PickupPrefabs.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/Random.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/IEngineAnalytics.hpp"
#include "run/GameplayManager.hpp"
#include "support/HeadlessScene.hpp"
#include "track/ATrackManager.hpp"
#include "track/EffectPoolManager.hpp"
#include "track/TrackPrefabs.hpp"
#include "track/WorldManager.hpp"

using namespace pimo;

namespace {

constexpr double kStep = 1.0 / 30.0;

// Engine analytics that only count (the hero's contacts and some placements send events).
struct CountingAnalytics final : platform::IEngineAnalytics {
    void CustomEvent(std::string_view, const platform::AnalyticsParams&) override { ++*events; }
    // Not owned. It has to be set before Services takes the object, and the counter must last
    // until Services drops it. Only a number is kept, because a stored list of events would grow
    // with the run and disturb the memory check.
    std::int64_t* events;
};

// Supplies the run with a session, power-up data and settings. The asset manager is held by
// reference and must outlive this object; in PickupRun the world that owns it is declared first
// and so destroyed last.
class TrackGameManager final : public IMainGameManager {
public:
    explicit TrackGameManager(IAssetManager& assets) : m_assets(assets) {
        m_session.SetTutorialFinished(true);
        for (int id : {1, 3, 6, 7, 8, 9}) m_session.FriendshipLevelList().push_back({id, id, "", 1});
        m_table.LoadFromText(platform::Resources::LoadText(PowerUpData::kResourcePath).value_or(""));
        // Long enough that the helmet does not run out by time during the test; a protected hit is
        // what takes it off.
        m_powerUps.helmetDuration = 1e9f;
    }
    PlayerSession& playerSession() override { return m_session; }
    IAssetManager* assetManager() override { return &m_assets; }
    const GameLanguage& language() const override { return m_language; }
    PowerUpData* powerUpData() override { return &m_table; }
    PowerUpScriptable& powerUpSetting() override { return m_powerUps; }

private:
    IAssetManager& m_assets;
    PlayerSession m_session;
    PowerUpData m_table;
    PowerUpScriptable m_powerUps;
    GameLanguage m_language = GameLanguage::CreateDebug("EN");
};

// The real run controller, hero and pickups on AmbrelTown's track, stepped at
// 30 frames a second with a hero at 90 units a second (3 units a frame, so
// nothing in his lane is missed by the pickups' distance test). He wears a
// helmet that is put back on after each protected hit, and changes lane
// every two seconds.
struct PickupRun {
    PickupRun() : world(kStep) {
        auto counting = std::make_unique<CountingAnalytics>();
        // Set before the move below, after which this pointer is empty.
        counting->events = &analyticsEvents;
        platform::Services::Set(std::move(counting));
        // Matches the physics step to the frame, so each frame carries one physics step. The
        // destructor restores the default.
        platform::Time::SetFixedDeltaTime(static_cast<float>(kStep));
        // A set seed makes the random choices repeat from one run to the next.
        platform::Random::Seed(9);
        // These statics outlive a world, so values left by an earlier test are cleared before
        // anything is built. Coin::main in particular could still point to a coin of a destroyed
        // scene.
        Coin::main = nullptr;
        FriendshipPowerUp::ActivatedPowerUpType = PowerUpType::None;
        APickableTrackObject::SingleRunPowerUpUsage = 0;
        ATrackManager::RestrictedIndexes.clear();
        // The prefabs are loaded and instantiated by name further down, so all three sets have to
        // be registered first.
        TrackPrefabs::Register();
        HeroPrefabs::Register();
        PickupPrefabs::Register();
        platform::GameObject& main = world.Create("Main");
        auto& assets = main.AddComponent<AssetManagerNew>();
        mgm = std::make_unique<TrackGameManager>(assets);
        gameplay = &main.AddComponent<GameplayManager>();
        gameplay->SetMainGameManager(mgm.get());
        // The run's effect pools, as the game fills them while it loads.
        platform::GameObject& effects = world.Create("EffectPools");
        // Kept inactive while the pool component is added and filled in, so that it starts with
        // its full list once the object is activated.
        effects.SetActive(false);
        auto& pools = effects.AddComponent<EffectPoolManager>();
        for (const TrackPrefabs::Effect& effect : TrackPrefabs::Effects)
            pools.objectsToPool.push_back({std::string(effect.identifier), effect.copies, platform::Prefabs::Load(effect.path)});
        pools.poolAtCreation = true;
        effects.SetActive(true);
        gameplay->SetParticlePool(&pools);
        GameplaySetting setting;
        setting.speed = 90.0f;
        setting.maxSpeed = 90.0f;
        gameplay->SetGameSetting(setting);
        // EXPECT rather than ASSERT, because an ASSERT returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(Wait(gameplay->BuildTrack()));
        director = static_cast<WorldManager*>(gameplay->treadmillManager());
        platform::GameObject* root = platform::Prefabs::Instantiate(HeroPrefabs::PlayerCharacter);
        control = root->GetComponent<CharacterControl>();
        gameplay->SetCharacterControl(control);
        // The control gets the manager and its settings first, then the entry collider and the
        // body, and the game is restarted only when all of them are in place.
        control->SetGameplayManager(gameplay, gameplay->gameplaySetting());
        control->SetPlayerEntryCollider(*platform::Prefabs::Instantiate(HeroPrefabs::EntryCollider, &root->transform()));
        control->SetPlayerCharacter(*platform::Prefabs::Instantiate(HeroPrefabs::Body, &root->transform()));
        EXPECT_TRUE(Wait(director->RestartGame()));
        control->RestartGame();
        // The control and the manager each keep their own running flag, so both are set.
        control->SetIsRunning(true);
        gameplay->isRunning = true;
    }
    ~PickupRun() {
        // Drops the counting analytics while the counter it points to still exists, since members
        // are destroyed only after this body has run.
        platform::Services::Reset();
        platform::Prefabs::Clear();
        platform::Time::SetFixedDeltaTime(platform::Time::kDefaultFixedDeltaTime);
    }

    bool Wait(platform::Routine routine) {
        const platform::RoutineHandle handle = gameplay->StartRoutine(std::move(routine));
        // Steps the world until the routine ends. A negative result from RunUntil, taken here as
        // giving up within the 100000 limit, becomes false.
        return world.RunUntil([&] { return !handle.IsRunning(); }, 100000) >= 0;
    }
    // Steps until `chunks` more chunks were laid, or the run stops.
    void RunChunks(int chunks) {
        const int target = director->GetCurrentIndex() + chunks;
        // The cap of 100 frames a chunk ends a run that no longer advances: 400 chunks get at most
        // 40000 frames. The loop can therefore stop short, and callers check the index and
        // isRunning afterwards.
        for (int frame = 0; director->GetCurrentIndex() < target && frame < chunks * 100 && gameplay->isRunning; ++frame) {
            ++frames;
            // Done before the step, so the hero enters each frame with a helmet on.
            if (!gameplay->isHelmet) {
                gameplay->OnPowerUpHelm();
                ++helmets;
            }
            // Fires at frames 30, 90, 150 and so on. The counter carries over between calls, so
            // the rhythm goes on after the warm-up. From Mid he goes right, and from any other
            // lane he goes left.
            if (frames % 60 == 30)
                control->lanePosition() == PlayerLanePosition::Mid ? control->TryMoveRight() : control->TryMoveLeft();
            world.Step();
            // The counter rises only while a boss is there. After 30 frames, one second, the fight
            // is ended and the director moves on.
            if (gameplay->isBossSpawned() && ++bossFrames >= 30) {
                gameplay->EndBossFight();
                director->ResetToNextM1();
                bossFrames = 0;
            }
        }
    }
    // Live components by the name of their object.
    std::map<std::string, int> ComponentsByObject() {
        std::map<std::string, int> names;
        // Null entries are skipped here, although the size of the same list counts them.
        for (const platform::Component* c : world.scene().liveComponents())
            if (c) ++names[std::string(c->gameObject().name())];
        return names;
    }

    test::HeadlessScene world;
    std::unique_ptr<TrackGameManager> mgm;
    GameplayManager* gameplay = nullptr;
    WorldManager* director = nullptr;
    CharacterControl* control = nullptr;
    std::int64_t analyticsEvents = 0;
    long frames = 0;
    int helmets = 0;
    int bossFrames = 0;
};

}  // namespace

TEST(EndlessPickupRun, TheRealHeroTakesTenThousandChunksOfPickupsAndPowersWithNothingCreated) {
    PickupRun r;
    // Every pool, list and power warm: a few hundred chunks.
    r.RunChunks(400);
    ASSERT_TRUE(r.gameplay->isRunning);
    const int coinsWarm = r.gameplay->coin;
    const int powersWarm = APickableTrackObject::SingleRunPowerUpUsage;
    const std::size_t objects = r.world.scene().objectCount();
    const std::size_t components = r.world.scene().liveComponents().size();
    // Built before the live blocks are read, so the memory of this map is part of the starting
    // value.
    const auto names = r.ComponentsByObject();
    const std::int64_t allocations = test::AllocationCounter::allocations.load();
    const std::int64_t live = test::AllocationCounter::Live();
    const int start = r.director->GetCurrentIndex();

    r.RunChunks(10000);
    // Coins, powers and memory are counted from the end of the warm-up, but frames and helmets
    // from the start of the run.
    std::printf("[ stats    ] %ld frames, %d coins, %d power pickups, %d helmets, %lld allocations, live %+lld blocks\n",
                r.frames, r.gameplay->coin - coinsWarm, APickableTrackObject::SingleRunPowerUpUsage - powersWarm,
                r.helmets, static_cast<long long>(test::AllocationCounter::allocations.load() - allocations),
                static_cast<long long>(test::AllocationCounter::Live() - live));
    // RunChunks also returns when the run stops, so this is checked before the totals are judged.
    ASSERT_TRUE(r.gameplay->isRunning);
    EXPECT_GE(r.director->GetCurrentIndex(), start + 10000);
    EXPECT_GT(r.gameplay->coin - coinsWarm, 10000) << "coins are collected all along";
    EXPECT_GT(APickableTrackObject::SingleRunPowerUpUsage - powersWarm, 20) << "and powers taken";
    EXPECT_EQ(r.world.scene().objectCount(), objects);
    EXPECT_EQ(r.world.scene().liveComponents().size(), components);
    // Entered only after the check above has failed, to name the objects behind the difference. A
    // name that was not there before counts as 0, as in 0 -> 3.
    if (r.world.scene().liveComponents().size() != components) {
        const auto now = r.ComponentsByObject();
        for (const auto& [name, count] : now)
            if (count != (names.count(name) ? names.at(name) : 0))
                ADD_FAILURE() << name << ": " << (names.count(name) ? names.at(name) : 0) << " -> " << count;
    }
    // Compares blocks still held, not allocations made. Memory that is taken and given back is
    // fine, and 64 blocks of difference are allowed.
    EXPECT_LE(test::AllocationCounter::Live() - live, 64) << "no memory growth";
}

