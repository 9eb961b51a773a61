// One frame of a run, headless, on the "AmbrelTown" track: the hero's
// controller follows the chunk curves at a mid-run speed and changes lane now
// and then, his body answers the ground, ramp and shadow rays, the run camera
// follows, and the track lays a chunk each time he enters one (about every
// 128 frames at this speed, so the entries' cost is spread over the frames as
// in play). Repeated runs give the minimum and the median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetManagerNew.hpp"
#include "core/GameLanguage.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "hero/APickableTrackObject.hpp"
#include "hero/CharacterControl.hpp"
#include "hero/HeroPrefabs.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/math/Random.hpp"
#include "platform/resources/Prefabs.hpp"
#include "run/GameplayManager.hpp"
#include "track/TrackPrefabs.hpp"
#include "track/WorldManager.hpp"

using namespace pimo;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class BenchPickup final : public APickableTrackObject {
public:
    PIMO_COMPONENT(BenchPickup)
};

class BenchGameManager final : public IMainGameManager {
public:
    explicit BenchGameManager(IAssetManager& assets) : m_assets(assets) { m_session.SetTutorialFinished(true); }
    PlayerSession& playerSession() override { return m_session; }
    IAssetManager* assetManager() override { return &m_assets; }
    const GameLanguage& language() const override { return m_language; }

private:
    IAssetManager& m_assets;
    PlayerSession m_session;
    GameLanguage m_language = GameLanguage::CreateDebug("EN");
};

// The hero's view of the run controller: distances go to the track director.
class BenchRun final : public IGameplayManager {
public:
    IMainGameManager* mainGameManager() const override { return mgm; }
    void SetMainGameManager(IMainGameManager* m) override { mgm = m; }
    void SetGameSetting(const GameplaySetting& s) override { setting = s; }
    ICharacterControl* characterControl() const override { return control; }
    const GameplaySetting& gameplaySetting() const override { return setting; }
    ITreadmillManager* treadmillManager() const override { return track; }
    void TravelDistance(float distance) override { track->PlayerMoving(distance); }
    // The track's obstacles stand in the lanes: protected, the hero runs on through every hit.
    bool IsProtected() const override { return true; }

    IMainGameManager* mgm = nullptr;
    ICharacterControl* control = nullptr;
    ITreadmillManager* track = nullptr;
    GameplaySetting setting;
};

struct Run {
    Run() {
        platform::Random::Seed(5);
        TrackPrefabs::Register();
        HeroPrefabs::Register();
        for (const char* path :
             {"Prefab/Item/Coin", "Prefab/Item/LootBox", "Prefab/Item/FriendshipPowerUp/Potion",
              "Prefab/Item/FriendshipPowerUp/Magnet", "Prefab/Item/FriendshipPowerUp/Shoes",
              "Prefab/Item/FriendshipPowerUp/Gasing", "Prefab/Item/FriendshipPowerUp/Jetpack",
              "Prefab/Item/FriendshipPowerUp/CoinBlaster", "Prefab/Item/DailyTask/DailyTaskItem",
              "Prefab/Item/GachaCoin"})
            platform::Prefabs::Register(path, [](platform::GameObject& root) { root.AddComponent<BenchPickup>(); });
        platform::GameObject& main = engine.scene().CreateObject("Main");
        auto& assets = main.AddComponent<AssetManagerNew>();
        mgm = std::make_unique<BenchGameManager>(assets);
        gameplay = &main.AddComponent<GameplayManager>();
        gameplay->SetMainGameManager(mgm.get());
        Wait(gameplay->BuildTrack());
        director = static_cast<WorldManager*>(gameplay->treadmillManager());
        Wait(director->RestartGame());

        run.SetMainGameManager(mgm.get());
        run.track = director;
        run.setting.speed = 40.0f;
        platform::GameObject* root = platform::Prefabs::Instantiate(HeroPrefabs::PlayerCharacter);
        control = root->GetComponent<CharacterControl>();
        run.control = control;
        control->SetGameplayManager(&run, run.setting);
        control->SetPlayerEntryCollider(*platform::Prefabs::Instantiate(HeroPrefabs::EntryCollider, &root->transform()));
        control->SetPlayerCharacter(*platform::Prefabs::Instantiate(HeroPrefabs::Body, &root->transform()));
        control->RestartGame();
        control->SetIsRunning(true);
    }
    ~Run() { platform::Prefabs::Clear(); }

    void Wait(platform::Routine routine) {
        const platform::RoutineHandle handle = gameplay->StartRoutine(std::move(routine));
        engine.RunUntil([&] { return !handle.IsRunning(); }, 100000, kFrame);
    }
    void Frame() {
        // Between the mid and the right lane now and then (the normal way at junctions).
        if (++frames % 150 == 75)
            control->lanePosition() == PlayerLanePosition::Mid ? control->TryMoveRight() : control->TryMoveLeft();
        engine.Tick(kFrame);
        if (!gameplay->activeBoss().empty() && frames % 60 == 0) {
            gameplay->EndBossFight();
            director->ResetToNextM1();
        }
    }

    platform::Engine engine;
    std::unique_ptr<BenchGameManager> mgm;
    GameplayManager* gameplay = nullptr;
    WorldManager* director = nullptr;
    BenchRun run;
    CharacterControl* control = nullptr;
    long frames = 0;
};

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_RunFrame(benchmark::State& state) {
    Run run;
    for (int i = 0; i < 3000; ++i) run.Frame();  // past the straight start, every pool and list warm
    for (auto _ : state) run.Frame();
    state.counters["chunk"] = benchmark::Counter(static_cast<double>(run.director->GetCurrentIndex()));
}
BENCHMARK(BM_RunFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Repetitions(9)
    ->ComputeStatistics("min", Min)
    ->ReportAggregatesOnly(true);

}  // namespace
