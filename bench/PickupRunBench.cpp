// One frame of a run with the pickups in play, headless, on the "AmbrelTown"
// track: the hero follows the chunk curves, changes lane now and then and
// collects what lies in his lane; every coin spins, recycles itself behind
// him and tests its distance to him, and a magnet power runs a third of the
// time, pulling coins to him. Repeated runs give the minimum and the median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetManagerNew.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "core/PowerUpData.hpp"
#include "hero/CharacterControl.hpp"
#include "track/ATrackManager.hpp"
#include "hero/HeroPrefabs.hpp"
#include "hero/IMainCharacter.hpp"
#include "hero/PickupPrefabs.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/math/Random.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/Transform.hpp"
#include "run/GameplayManager.hpp"
#include "track/TrackPrefabs.hpp"
#include "track/WorldManager.hpp"

using namespace pimo;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class BenchGameManager final : public IMainGameManager {
public:
    explicit BenchGameManager(IAssetManager& assets) : m_assets(assets) {
        m_session.SetTutorialFinished(true);
        for (int id : {1, 3, 6, 7, 8, 9}) m_session.FriendshipLevelList().push_back({id, id, "", 1});
        m_table.LoadFromText(platform::Resources::LoadText(PowerUpData::kResourcePath).value_or(""));
    }
    PlayerSession& playerSession() override { return m_session; }
    IAssetManager* assetManager() override { return &m_assets; }
    const GameLanguage& language() const override { return m_language; }
    PowerUpData* powerUpData() override { return &m_table; }

private:
    IAssetManager& m_assets;
    PlayerSession m_session;
    PowerUpData m_table;
    GameLanguage m_language = GameLanguage::CreateDebug("EN");
};

struct Run {
    Run() {
        platform::Random::Seed(5);
        TrackPrefabs::Register();
        HeroPrefabs::Register();
        PickupPrefabs::Register();
        platform::GameObject& main = engine.scene().CreateObject("Main");
        auto& assets = main.AddComponent<AssetManagerNew>();
        mgm = std::make_unique<BenchGameManager>(assets);
        gameplay = &main.AddComponent<GameplayManager>();
        gameplay->SetMainGameManager(mgm.get());
        GameplaySetting setting;
        setting.speed = 40.0f;
        gameplay->SetGameSetting(setting);
        Wait(gameplay->BuildTrack());
        director = static_cast<WorldManager*>(gameplay->treadmillManager());

        platform::GameObject* root = platform::Prefabs::Instantiate(HeroPrefabs::PlayerCharacter);
        control = root->GetComponent<CharacterControl>();
        gameplay->SetCharacterControl(control);
        control->SetGameplayManager(gameplay, gameplay->gameplaySetting());
        control->SetPlayerEntryCollider(*platform::Prefabs::Instantiate(HeroPrefabs::EntryCollider, &root->transform()));
        control->SetPlayerCharacter(*platform::Prefabs::Instantiate(HeroPrefabs::Body, &root->transform()));
        Wait(director->RestartGame());
        control->RestartGame();
        control->SetIsRunning(true);
        gameplay->isRunning = true;
    }
    ~Run() { platform::Prefabs::Clear(); }

    void Wait(platform::Routine routine) {
        const platform::RoutineHandle handle = gameplay->StartRoutine(std::move(routine));
        engine.RunUntil([&] { return !handle.IsRunning(); }, 100000, kFrame);
    }
    void Frame() {
        ++frames;
        // A helmet, put back on after each protected hit, so he runs on through the track's obstacles.
        if (!gameplay->isHelmet) gameplay->OnPowerUpHelm();
        if (frames % 150 == 75)
            control->lanePosition() == PlayerLanePosition::Mid ? control->TryMoveRight() : control->TryMoveLeft();
        // A magnet item at the hero's feet every 30 s; it runs 10 s.
        if (frames % 1800 == 0)
            director->GetPowerUpManager()->SpawnObjectInstantly(
                "Magnet", control->mainCharacter()->transform().position(), director->GetCurrentIndex());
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
    CharacterControl* control = nullptr;
    long frames = 0;
};

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_RunFrameWithPickups(benchmark::State& state) {
    Run run;
    for (int i = 0; i < 3600; ++i) run.Frame();  // every pool and list warm, one magnet used
    for (auto _ : state) run.Frame();
    state.counters["chunk"] = benchmark::Counter(static_cast<double>(run.director->GetCurrentIndex()));
}
BENCHMARK(BM_RunFrameWithPickups)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1800)
    ->Repetitions(9)
    ->ComputeStatistics("min", Min)
    ->ReportAggregatesOnly(true);

}  // namespace
