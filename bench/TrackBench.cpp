// Cost of entering a chunk: laying the next chunk with its props, obstacles
// and pickups, and parking what lies behind, on the "AmbrelTown" track. The
// work is spread over the frames its waits take, so the entry is measured
// with those frames, beside one frame of the same track with nothing to do;
// the difference is the entry's own cost.
#include <benchmark/benchmark.h>

#include <string>

#include "core/AssetManagerNew.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "hero/APickableTrackObject.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/math/Random.hpp"
#include "platform/resources/Prefabs.hpp"
#include "run/GameplayManager.hpp"
#include "track/ChunkLeftRightObject.hpp"
#include "track/ChunkManager.hpp"
#include "track/ChunkObject.hpp"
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
    IGameplayManager* gameplayManager() override { return nullptr; }
    IUIManager* uiManager() override { return nullptr; }
    IUI3DManager* ui3DManager() override { return nullptr; }
    const GameLanguage& language() const override { return m_language; }
    void PlayUISound(std::string_view) override {}
    PlayerSession& playerSession() override { return m_session; }
    IAssetManager* assetManager() override { return &m_assets; }
    bool IsPrerunPowerUpActive() const override { return false; }
    void PlayBGM(std::string_view, bool, float) override {}
    bool xmas_bgm() const override { return false; }

private:
    IAssetManager& m_assets;
    PlayerSession m_session;
    GameLanguage m_language = GameLanguage::CreateDebug("EN");
};

// A set-up and restarted AmbrelTown track.
struct Track {
    Track() {
        platform::Random::Seed(11);
        TrackPrefabs::Register();
        for (const char* path :
             {"Prefab/Item/Coin", "Prefab/Item/LootBox", "Prefab/Item/FriendshipPowerUp/Potion",
              "Prefab/Item/FriendshipPowerUp/Magnet", "Prefab/Item/FriendshipPowerUp/Shoes",
              "Prefab/Item/FriendshipPowerUp/Gasing", "Prefab/Item/FriendshipPowerUp/Jetpack",
              "Prefab/Item/FriendshipPowerUp/CoinBlaster", "Prefab/Item/DailyTask/DailyTaskItem",
              "Prefab/Item/GachaCoin"})
            platform::Prefabs::Register(path, [](platform::GameObject& root) { root.AddComponent<BenchPickup>(); });
        platform::GameObject& main = engine.scene().CreateObject("Main");
        assets = &main.AddComponent<AssetManagerNew>();
        mgm = std::make_unique<BenchGameManager>(*assets);
        gameplay = &main.AddComponent<GameplayManager>();
        gameplay->SetMainGameManager(mgm.get());
        Run(gameplay->BuildTrack());
        director = static_cast<WorldManager*>(gameplay->treadmillManager());
        Run(director->RestartGame());
    }
    ~Track() { platform::Prefabs::Clear(); }

    int Run(platform::Routine routine) {
        const platform::RoutineHandle handle = gameplay->StartRoutine(std::move(routine));
        return engine.RunUntil([&] { return !handle.IsRunning(); }, 100000, kFrame);
    }
    // Enters the chunk after the hero's (through a junction's normal path);
    // the frames until the track director is idle again.
    int EnterNext() {
        IChunkObject* chunk = nullptr;
        for (ITrackObject* obj : director->chunkManager()->activeObjects())
            if (obj->Spawned() && obj->SpawnIndex() == next) chunk = dynamic_cast<IChunkObject*>(obj);
        ++next;
        int frames = 0;
        if (auto* junction = dynamic_cast<ChunkLeftRightObject*>(chunk)) {
            frames += Serve(junction);
            chunk = junction->normalPath;
        }
        return frames + Serve(chunk);
    }
    int Serve(IChunkObject* chunk) {
        director->EnterChunk(chunk);
        return engine.RunUntil([&] { return director->pendingEntries() == 0 && !director->isEnteringChunk(); }, 1000,
                               kFrame);
    }

    platform::Engine engine;
    AssetManagerNew* assets = nullptr;
    std::unique_ptr<BenchGameManager> mgm;
    GameplayManager* gameplay = nullptr;
    WorldManager* director = nullptr;
    int next = 1;
};

void BM_EnterChunk(benchmark::State& state) {
    Track track;
    for (int i = 0; i < 50; ++i) track.EnterNext();  // warm every pool and list
    long frames = 0;
    for (auto _ : state) frames += track.EnterNext();
    state.counters["frames_per_entry"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnterChunk)->Unit(benchmark::kMicrosecond);

void BM_TrackFrameIdle(benchmark::State& state) {
    Track track;
    for (int i = 0; i < 50; ++i) track.EnterNext();
    for (auto _ : state) track.engine.Tick(kFrame);
}
BENCHMARK(BM_TrackFrameIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
