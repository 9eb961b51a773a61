/*
 * Builds the world that the track tests run in and gives them helpers to drive it. TrackWorld's
 * constructor resets shared state, registers templates and creates the run controller; SetUp then
 * instantiates the lane manager and runs the director's setup routine on a stage. After that a
 * test can run routines, enter chunks and list what is in play. The fakes answer with fixed values
 * or record calls for later checks, and Def and Area write small area texts that a test can parse
 * or serve as a stage.
 */
#pragma once
// A headless track: the run controller stand-in, a fake main game manager
// with its session and tuning, area texts served from memory or assets/,
// the track templates and stand-in pickups, and the track director set up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GameLanguage.hpp"
#include "core/GameplaySetting.hpp"
#include "core/IAssetManager.hpp"
#include "core/IAudioSourceSoundManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "hero/APickableTrackObject.hpp"
#include "hero/PowerUpManager.hpp"
#include "platform/math/Random.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/resources/Resources.hpp"
#include "run/GameplayManager.hpp"
#include "support/HeadlessScene.hpp"
#include "track/ATrackManager.hpp"
#include "track/ChunkManager.hpp"
#include "track/IChunkObject.hpp"
#include "track/ITrackObject.hpp"
#include "track/TrackPrefabs.hpp"
#include "track/WorldManager.hpp"

namespace pimo::test {

// Stage texts from memory first, then from assets/.
class FakeAssetManager final : public IAssetManager {
public:
    std::string GetTextAsset(std::string_view name, std::string_view localPath) override {
        // Counts requests, so one answered from memory or without any text counts too.
        ++textReads;
        // Memory is searched by name alone, so a text put there hides an asset of the same name
        // under any path.
        if (auto it = texts.find(std::string(name)); it != texts.end()) return it->second;
        const std::string path = std::string(localPath) + std::string(name);
        // A missing asset gives an empty text, not an error.
        if (!platform::Resources::Exists(path)) return {};
        return platform::Resources::LoadText(path).value_or("");
    }
    platform::Routine GetObjectAsset(IAssetRequest& request) override {
        // The request is answered with null at once and the routine ends without taking a frame.
        request.SetResult(nullptr);
        co_return;
    }
    bool IsAssetAvailable(std::string_view name) override {
        // A stage counts as present when a test has listed it or when its ChunkForward template is
        // registered, so registering a set of templates is enough.
        return available.count(std::string(name)) ||
               platform::Prefabs::Has("Prefab/" + std::string(name) + "/Chunks/ChunkForward");
    }

    std::map<std::string, std::string> texts;
    std::set<std::string> available;
    int textReads = 0;
};

// Counts the gameplay sounds played, by key; allocates only for a new key.
class CountingSound final : public IAudioSourceSoundManager {
public:
    float bgmVolume() const override { return 1.0f; }
    void SetBgmVolume(float) override {}
    float sfxVolume() const override { return 1.0f; }
    void SetSfxVolume(float) override {}
    float CheckSoundDuration(std::string_view) const override { return 0.0f; }
    void SwitchBGM(std::string_view, float, bool, bool) override {}
    int PlayUISound(std::string_view) override { return 0; }
    int PlayUISound(const platform::AudioClipPtr&) override { return 0; }
    void PlayCharacterVoice(int) override {}
    int PlayGameplaySoundSingle(std::string_view name, bool) override {
        // The lookup works on the view itself, and a string is built for the first play of a key
        // alone. Later plays do not disturb tests that watch allocations.
        auto it = played.find(name);
        if (it == played.end()) it = played.emplace(std::string(name), 0).first;
        ++it->second;
        return 0;
    }
    // Sounds given as clips have no key and are not counted.
    int PlayGameplaySoundSingle(const platform::AudioClipPtr&, bool) override { return 0; }
    int PlayGameplaySoundLooped(std::string_view) override { return 0; }
    void StopGameplaySound(int) override {}
    void PauseAllGameplaySounds() override {}
    void ResumeAllGameplaySounds() override {}
    void StopAllGameplaySounds() override {}

    int CountOf(std::string_view name) const {
        auto it = played.find(name);
        return it == played.end() ? 0 : it->second;
    }
    // std::less<> lets find take a string_view without making a string.
    std::map<std::string, int, std::less<>> played;
};

class FakeMainGameManager final : public IMainGameManager {
public:
    // Tests that need the way back to the run controller supply a manager of their own.
    IGameplayManager* gameplayManager() override { return nullptr; }
    IUIManager* uiManager() override { return nullptr; }
    IUI3DManager* ui3DManager() override { return nullptr; }
    const GameLanguage& language() const override { return languageTable; }
    void PlayUISound(std::string_view) override {}
    PlayerSession& playerSession() override { return session; }
    IAssetManager* assetManager() override { return &assets; }
    IAudioSourceSoundManager* soundManager() override { return &sounds; }
    bool IsPrerunPowerUpActive() const override { return prerunActive; }
    // Names are kept in the order of the calls, repeats included.
    void PlayBGM(std::string_view name, bool, float) override { music.emplace_back(name); }
    bool xmas_bgm() const override { return xmas; }

    GameLanguage languageTable = GameLanguage::CreateDebug("EN");
    GameplaySetting setting;  // handed to the run controller by TrackWorld::SetUp
    PlayerSession session;
    FakeAssetManager assets;
    CountingSound sounds;
    bool prerunActive = false;
    bool xmas = false;
    std::vector<std::string> music;
};

// A pickup with no behaviour of its own.
class TestPickup final : public APickableTrackObject {
public:
    PIMO_COMPONENT(TestPickup)
};

// Templates for the pickups' fixed pool list.
inline void RegisterTestPickups() {
    for (const char* path :
         {"Prefab/Item/Coin", "Prefab/Item/LootBox", "Prefab/Item/FriendshipPowerUp/Potion",
          "Prefab/Item/FriendshipPowerUp/Magnet", "Prefab/Item/FriendshipPowerUp/Shoes",
          "Prefab/Item/FriendshipPowerUp/Gasing", "Prefab/Item/FriendshipPowerUp/Jetpack",
          "Prefab/Item/FriendshipPowerUp/CoinBlaster", "Prefab/Item/DailyTask/DailyTaskItem", "Prefab/Item/GachaCoin"})
        platform::Prefabs::Register(path, [](platform::GameObject& root) { root.AddComponent<TestPickup>(); });
}

// A JSON chunk definition for hand-written test areas.
inline std::string Def(const std::string& name, int d, const std::string& chunkName, const std::string& rules,
                       const std::string& content = "") {
    // rules and content are raw JSON members without a leading comma; an empty one is left out
    // with its comma. Def("a", 3, "ChunkForward", "") gives
    // {"name":"a","d":3,"chunkName":"ChunkForward"}.
    std::string text = R"({"name":")" + name + R"(","d":)" + std::to_string(d) + R"(,"chunkName":")" + chunkName + "\"";
    if (!rules.empty()) text += "," + rules;
    if (!content.empty()) text += "," + content;
    return text + "}";
}

// An area on the AmbrelTown templates with the given definitions and chunk pools.
inline std::string Area(const std::string& name, const std::vector<std::string>& defs,
                        const std::string& chunkPools = R"([{"n":"ChunkForward","t":8},{"n":"ChunkLeft","t":6},)"
                                                        R"({"n":"ChunkRight","t":6},{"n":"ChunkJunction","t":3},)"
                                                        R"({"n":"ChunkBoss","t":2}])",
                        const std::string& extra = "") {
    std::string text = R"({"name":")" + name + R"(","res":"AmbrelTown","chunk":[)";
    // The comma goes before each definition but the first, so an empty list stays valid JSON.
    for (std::size_t i = 0; i < defs.size(); ++i) text += (i ? "," : "") + defs[i];
    text += R"(],"c":)" + chunkPools;
    text += R"(,"o":[{"n":"Barrier","t":8},{"n":"Car","t":4}],"p":[{"n":"Tree","t":12},{"n":"Lamp","t":6}])";
    // extra comes last, after the built-in "o" and "p" lists, so a test can add members or give
    // one of these lists again.
    if (!extra.empty()) text += "," + extra;
    return text + "}";
}

// Owns the scene and the fake manager for one test. Construct it, add what the setup needs to
// find, then call SetUp; the director and the helpers that use it are not available before that.
class TrackWorld {
public:
    explicit TrackWorld(double dt = 1.0 / 60.0) : world(dt) {
        // A fixed seed makes the random choices repeat from run to run.
        platform::Random::Seed(7);
        // This flag is static and would otherwise keep its value from an earlier test in the same
        // process.
        WorldManager::tutorialChunkInitialized = false;
        // Templates have to be registered before SetUp, which instantiates the lane manager from
        // them.
        TrackPrefabs::Register();
        RegisterTestPickups();
        mgm.session.SetTutorialFinished(true);
        gameplay = &world.Create("GameplayManager").AddComponent<GameplayManager>();
        gameplay->SetMainGameManager(&mgm);
    }
    // The template registry is shared by the whole process, so templates added by one test must
    // not reach the next.
    ~TrackWorld() { platform::Prefabs::Clear(); }

    // Runs `routine` on the run controller until it ends; false when it is still running.
    bool Run(platform::Routine routine, int maxFrames = 5000) {
        const platform::RoutineHandle handle = gameplay->StartRoutine(std::move(routine));
        // RunUntil gives the number of frames, or a negative value when the limit is reached
        // first. A routine that ends at once gives 0 and counts as success.
        return world.RunUntil([&] { return !handle.IsRunning(); }, maxFrames) >= 0;
    }

    // Creates the lane manager and sets it up on `stage`.
    void SetUp(const std::string& stage = "AmbrelTown") {
        // The settings and the gameplay manager are handed over before InitGame runs, as the setup
        // routine works with both in place.
        gameplay->SetGameSetting(mgm.setting);
        laneManager = platform::Prefabs::Instantiate(TrackPrefabs::LaneManager);
        ASSERT_NE(laneManager, nullptr);
        director = laneManager->GetComponent<WorldManager>();
        director->SetGameplayManager(gameplay);
        ASSERT_TRUE(Run(director->InitGame(stage)));
    }
    // Returns void, like the other helpers with ASSERT, because a failing ASSERT leaves the
    // function with a bare return.
    void Restart() { ASSERT_TRUE(Run(director->RestartGame())); }
    // Enters `chunk` and steps until the entry has been served.
    void Enter(IChunkObject* chunk, int maxFrames = 600) {
        // The call may return before the entry is worked off, so the world is stepped until
        // nothing is waiting.
        director->EnterChunk(chunk);
        ASSERT_GE(world.RunUntil([&] { return EntriesServed(); }, maxFrames), 0);
    }
    // An empty queue is not enough: an entry already taken from it may still be in progress.
    bool EntriesServed() const { return director->pendingEntries() == 0 && !director->isEnteringChunk(); }

    ChunkManager& chunks() const { return *director->chunkManager(); }
    // The chunk in play with that index (the first one placed), or nullptr.
    IChunkObject* ChunkAt(int index) const {
        // The list is searched in its own order, and objects in it that are not spawned are passed
        // over.
        for (ITrackObject* obj : chunks().activeObjects())
            if (obj->Spawned() && obj->SpawnIndex() == index) return dynamic_cast<IChunkObject*>(obj);
        return nullptr;
    }
    // Keeps the list's order and any repeated index, so tests can check both.
    std::vector<int> ChunkIndexes() const {
        std::vector<int> out;
        for (ITrackObject* obj : chunks().activeObjects())
            if (obj->Spawned()) out.push_back(obj->SpawnIndex());
        return out;
    }
    // Every object in play over the chunk manager and the three track managers.
    std::vector<ITrackObject*> AllInPlay() const {
        std::vector<ITrackObject*> out;
        for (ITrackObject* obj : chunks().activeObjects())
            if (obj->Spawned()) out.push_back(obj);
        // The cast is unchecked and relies on the director's track managers all being derived from
        // ATrackManager.
        for (ITrackManager* tm : director->trackManagers())
            for (ITrackObject* obj : static_cast<ATrackManager*>(tm)->activeObjects())
                if (obj->Spawned()) out.push_back(obj);
        return out;
    }

    HeadlessScene world;
    FakeMainGameManager mgm;
    // This pointer and the two below do not own anything: the objects belong to the scene. The
    // lane manager and the director stay null until SetUp.
    GameplayManager* gameplay = nullptr;
    platform::GameObject* laneManager = nullptr;
    WorldManager* director = nullptr;
};

}  // namespace pimo::test
