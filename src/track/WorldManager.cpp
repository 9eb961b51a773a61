/*
 * Lays the endless track ahead of the hero and takes it away behind him. SetGameplayManager must
 * come first, then InitGame, which reads the area texts and sizes and fills the pools; Restart
 * then lays the opening chunks. From there EnterChunk drives the track: each entry is queued, and
 * serving it adds a chunk by the mode rules and hides the entered one. Coins and play time feed
 * those rules, which may also prepare another stage as an alternate route hanging on a junction.
 * All of this shares m_currentChunk, m_currentCourse, currentDirection and currentIndex, so
 * entries are served one at a time.
 */
#include "track/WorldManager.hpp"

#include <algorithm>

#include "core/IAssetManager.hpp"
#include "core/IDebugOverlay.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "platform/app/Application.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Random.hpp"
#include "platform/math/StableHash.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Shader.hpp"
#include "platform/scene/GameObject.hpp"
#include "track/ChunkManager.hpp"
#include "track/IChunkObject.hpp"
#include "track/IPickupManagerFactory.hpp"
#include "track/ObstacleManager.hpp"
#include "track/PropsManager.hpp"

namespace pimo {

using platform::Routine;
using platform::Vector3;

namespace {
constexpr const char* kBending = "_Bending";
// Length of both the fog fade and the bending fade, so the two run at the same pace.
constexpr float kFadeSeconds = 2.0f;
// Entries the queue holds without growing; EnterChunk logs a warning once more than this would
// wait.
constexpr std::size_t kEntryQueueRoom = 16;

// Text for the log: tags 3 and 7 give "[3, 7]", no tags give "[]".
std::string JoinTags(const std::vector<int>& tags) {
    std::string text;
    for (int tag : tags) text += (text.empty() ? "" : ", ") + std::to_string(tag);
    return "[" + text + "]";
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return "[" + text + "]";
}
}  // namespace

// What a rule choice may change, kept so a chunk that could not be laid
// leaves the rules as they were.
struct WorldManager::RuleState {
    // Coins and sessions hold modes 2, 3 and 4 in that order. SaveRuleState fills the struct by
    // position, so a field added or moved here must be added or moved there, and in
    // RestoreRuleState too.
    int coins[3];
    float sessions[3];
    const NextChunkData* nextM1AfterBoss;
    bool isUseNextM1;
    const NextChunkData* forcedM3;
    const GridCourseScriptable* currentCourse;
    Compass currentDirection;
    Compass alternateDirection;
};

WorldManager::WorldManager() {
    m_pendingEntries.reserve(kEntryQueueRoom);
    m_candidates.reserve(64);
}

// Copies the component base only. The track state, managers and caches are not taken from the
// other director, and the two buffers reserve their room anew, since the capacity of
// m_pendingEntries also sets the warning limit in EnterChunk.
WorldManager::WorldManager(const WorldManager& other) : Component(other) {
    m_pendingEntries.reserve(kEntryQueueRoom);
    m_candidates.reserve(64);
}

// Defined here, where ChunkManager is a complete type, because the owning pointer needs that to
// destroy it.
WorldManager::~WorldManager() = default;

// ---------------------------------------------------------------- binding

void WorldManager::SetGameplayManager(IGameplayManager* gameplayManager) {
    m_gameplayManager = gameplayManager;
    // Unbinding with null keeps the last settings, so m_setting stays readable.
    if (gameplayManager) m_setting = gameplayManager->gameplaySetting();
}

// Null when any link from the run controller to the asset manager is missing; callers have to
// check.
IAssetManager* WorldManager::assetManager() const {
    IMainGameManager* mgm = m_gameplayManager ? m_gameplayManager->mainGameManager() : nullptr;
    return mgm ? mgm->assetManager() : nullptr;
}

// Counts as 0 without a main game manager.
int WorldManager::PlayTimes() const {
    IMainGameManager* mgm = m_gameplayManager ? m_gameplayManager->mainGameManager() : nullptr;
    return mgm ? mgm->playerSession().PlayTimes() : 0;
}

// False without a main game manager, in which case InitialLane starts on the tutorial course.
bool WorldManager::TutorialFinished() const {
    IMainGameManager* mgm = m_gameplayManager ? m_gameplayManager->mainGameManager() : nullptr;
    return mgm && mgm->playerSession().TutorialFinished();
}

// Looks a stage's area text up in a small list and asks the asset manager only on a miss. An empty
// answer is kept as well, so a stage without text is not asked for again until the list is
// cleared. The reference points into m_stageTexts, which a later call may change: copy the text if
// it is needed beyond the next call or across a wait.
const std::string& WorldManager::StageText(std::string_view stage) {
    IAssetManager* iam = assetManager();
    if (const platform::AssetBundle* bundle = iam ? iam->GetLoadedAssetBundle("stage") : nullptr;
        bundle != m_stageTextsBundle) {
        // Texts read from another "stage" bundle, or from before one was loaded, are out of date
        // once the bundle pointer changes.
        m_stageTexts.clear();
        m_stageTextsBundle = bundle;
    }
    for (const auto& [name, text] : m_stageTexts)
        if (name == stage) return text;
    return m_stageTexts.emplace_back(std::string(stage), iam ? iam->GetTextAsset(stage, LocalStage) : std::string())
        .second;
}

// Walks from the start stage to every stage reachable through m3 rules, so the run finds their
// texts, parsed areas and availability ready. The list being walked is also the list StageText
// appends to, hence the index loop. Stages that lead back to each other end the walk: with A to B
// and B to A, the second request for A finds its entry and adds nothing.
void WorldManager::ReadStageTexts(std::string_view start) {
    m_stageTexts.clear();
    m_availableStages.clear();
    IAssetManager* iam = assetManager();
    std::size_t longest = 0;
    StageText(start);
    // Each stage read adds the stages its area changes to, read in turn.
    for (std::size_t i = 0; i < m_stageTexts.size(); ++i) {
        const std::string& text = m_stageTexts[i].second;
        longest = std::max(longest, text.size());
        const AreaData* area = text.empty() ? nullptr : AreaFromText(text);
        if (!area) continue;
        for (const GridCourseScriptable& definition : area->chunk) {
            if (!definition.m3 || definition.m3->c.empty()) continue;
            const std::string& next = definition.m3->c;
            StageText(next);
            if (iam && std::find(m_availableStages.begin(), m_availableStages.end(), next) == m_availableStages.end() &&
                iam->IsAssetAvailable(next))
                m_availableStages.push_back(next);
        }
    }
    // Room for the longest text read, so assigning any of these texts during the run needs no new
    // memory.
    m_tempAreaDataString.reserve(longest);
}

// ---------------------------------------------------------------- areas

const AreaData* WorldManager::AreaFromText(const std::string& text) {
    // The area is cached by the hash of its text, so stages with the same text share one AreaData.
    // Courses, rules and m_areaData are raw pointers into these objects; holding each through its
    // own unique_ptr keeps them valid when the map grows. A text that fails to parse is not cached
    // and gives null on every call.
    const std::uint32_t hash = platform::StableHash(text);
    if (auto it = m_areaDataCache.find(hash); it != m_areaDataCache.end()) return it->second.get();
    std::optional<AreaData> parsed = AreaData::Parse(text);
    if (!parsed) return nullptr;
    auto [it, added] = m_areaDataCache.emplace(hash, std::make_unique<AreaData>(std::move(*parsed)));
    return it->second.get();
}

// Makes the named stage the current area, an empty name meaning StartStage. If its text cannot be
// used, m_areaData keeps its former value, which is null on the first set-up; callers therefore
// test m_areaData afterwards.
Routine WorldManager::ChangeStage(std::string stage) {
    if (stage.empty()) stage = StartStage;
    ReadStageTexts(stage);  // a run starts here
    m_tempAreaDataString = StageText(stage);
    m_tempAreaDataStringHash = platform::StableHash(m_tempAreaDataString);
    co_await platform::NextFrame();
    if (const AreaData* area = AreaFromText(m_tempAreaDataString)) {
        m_areaData = area;
    } else {
        platform::Log::Error("Stage \"" + stage + "\" has no usable area text; the track keeps its area");
    }
}

// ---------------------------------------------------------------- set-up

bool WorldManager::AnyCounting() const {
    if (m_chunkManager && m_chunkManager->IsCountingPool()) return true;
    return std::any_of(m_trackManagerView.begin(), m_trackManagerView.end(),
                       [](const ITrackManager* tm) { return tm->IsCountingPool(); });
}

// Makes the pooled objects of one area, one manager after another, each limited by
// MaxSinglePoolingTicks. Needs m_chunkManager, so it must not run before InitGame has created it.
Routine WorldManager::FillPools(const AreaData& area) {
    // Cached areas keep their address for the director's life: one filled
    // before (at set-up, or an earlier stage change) has nothing left to make.
    if (std::find(m_filledAreas.begin(), m_filledAreas.end(), &area) != m_filledAreas.end()) co_return;
    co_await m_chunkManager->PoolTrackObject(area, transform(), AppConfigs::MaxSinglePoolingTicks, 0.0f);
    for (ITrackManager* tm : m_trackManagerView)
        co_await tm->PoolTrackObject(area, transform(), AppConfigs::MaxSinglePoolingTicks, 0.0f);
    // Recorded only after every manager is done: if the routine is stopped halfway, as Restart may
    // do, the next call for this area goes through the managers again.
    m_filledAreas.push_back(&area);
}

// Sets the track up in three stages: create the managers, count the pool sizes of the start area
// and of the stages it leads to directly, then fill the pools. Counting is complete before the
// first fill, so m_poolCounted tells that totalPoolSize is final for this set-up. Without a usable
// start area it stops before any manager is made.
Routine WorldManager::InitGame(std::string stage) {
    co_await ChangeStage(stage);
    const AreaData* start = m_areaData;
    if (!start) {
        platform::Log::Error("Track set-up stopped: no area for stage \"" + stage + "\"");
        co_return;
    }

    m_chunkManager = std::make_unique<ChunkManager>();
    m_trackManagers.clear();
    m_trackManagers.push_back(std::make_unique<PropsManager>());
    m_trackManagers.push_back(std::make_unique<ObstacleManager>());
    m_pickupManager = nullptr;
    if (auto* pickups = dynamic_cast<const IPickupManagerFactory*>(m_gameplayManager)) {
        std::unique_ptr<ATrackManager> manager = pickups->CreatePickupManager();
        // The raw pointer is taken before ownership moves into m_trackManagers; it stays valid as
        // long as that list holds the manager.
        m_pickupManager = manager.get();
        if (manager) m_trackManagers.push_back(std::move(manager));
    }
    if (!m_pickupManager) platform::Log::Warning("Track set-up: the run controller gives no pickup manager");
    // A plain pointer view of the owned managers. It has to be rebuilt whenever m_trackManagers
    // changes, or it would point at destroyed ones.
    m_trackManagerView.clear();
    for (auto& tm : m_trackManagers) m_trackManagerView.push_back(tm.get());
    m_chunkManager->SetTreadmillManager(this);
    for (ITrackManager* tm : m_trackManagerView) tm->SetTreadmillManager(this);

    // Each stage is listed once even if several definitions lead to it, so its pool sizes are not
    // added twice.
    std::vector<std::string> stageChanges;
    for (const GridCourseScriptable& definition : start->chunk)
        if (definition.HasM3() &&
            std::find(stageChanges.begin(), stageChanges.end(), definition.m3->c) == stageChanges.end())
            stageChanges.push_back(definition.m3->c);

    StartRoutine(m_chunkManager->AddPoolSize(*start));
    for (ITrackManager* tm : m_trackManagerView) StartRoutine(tm->AddPoolSize(*start));
    // The counts above run side by side as separate routines; this waits until no manager reports
    // that it is still counting.
    co_await platform::WaitWhile([this] { return AnyCounting(); });

    for (const std::string& name : stageChanges) {
        const std::string text = StageText(name);
        if (text.empty()) continue;
        const AreaData* area = AreaFromText(text);
        if (!area) continue;
        co_await m_chunkManager->AddPoolSize(*area);
        for (ITrackManager* tm : m_trackManagerView) StartRoutine(tm->AddPoolSize(*area));
    }
    co_await platform::WaitWhile([this] { return AnyCounting(); });
    m_poolCounted = true;

    // The start area comes first because its chunks are needed first.
    co_await FillPools(*start);
    for (const std::string& name : stageChanges) {
        const std::string text = StageText(name);
        if (text.empty()) continue;
        if (const AreaData* area = AreaFromText(text)) co_await FillPools(*area);
    }
}

// With totalPooled this gives the progress of the filling. Both are 0 until InitGame has created
// the managers.
int WorldManager::totalPoolSize() const {
    int total = m_chunkManager ? m_chunkManager->PoolSize() : 0;
    for (const ITrackManager* tm : m_trackManagerView) total += tm->PoolSize();
    return total;
}

int WorldManager::totalPooled() const {
    int total = m_chunkManager ? m_chunkManager->PooledObjectsCount() : 0;
    for (const ITrackManager* tm : m_trackManagerView) total += tm->PooledObjectsCount();
    return total;
}

// ---------------------------------------------------------------- restart

Routine WorldManager::RestartGame() { return Restart(StartStage, std::nullopt); }

Routine WorldManager::RestartOnCar(std::string stage, Vector3 carFinishPoint) {
    return Restart(std::move(stage), carFinishPoint);
}

// Shared by both restarts. With a car finish point the first chunk is laid there, and fog and
// bending keep their present values; otherwise the track starts at the origin with the area's fog
// set at once.
Routine WorldManager::Restart(std::string stage, std::optional<Vector3> carFinishPoint) {
    m_nextM1AfterBoss = nullptr;
    m_isUseNextM1 = false;
    m_alternateRouteChosen = 0;
    co_await ChangeStage(stage);

    // Pending entries, stage loads and fades end here; this routine runs on the caller.
    StopAllRoutines();
    m_pendingEntries.clear();
    // The handle of the stopped server is dropped, so the next EnterChunk starts a new one.
    m_entryServer = {};

    if (!m_areaData || !m_chunkManager) {
        platform::Log::Error("Track restart stopped: the track is not set up");
        co_return;
    }
    SetCameraParticleEffect();
    if (!carFinishPoint) InstantChangeFogColor(m_areaData->fog);

    currentIndex = 0;
    mode2Coin = mode3Coin = mode4Coin = 0;
    mode2Session = mode3Session = mode4Session = 0.0f;
    currentDirection = Compass::North;
    // Cleared a second time: ChangeStage waits a frame, and chunk entries still being served in
    // that time may have chosen a boss rule again.
    m_nextM1AfterBoss = nullptr;
    ATrackManager::RestrictedIndexes.clear();

    // The managers take back the last run's objects before any new chunk is laid, since index 0 is
    // about to be used again.
    for (ITrackManager* tm : m_trackManagerView) co_await tm->RestartGame();
    co_await m_chunkManager->RestartGame();
    // A new run starts with no route of the last one pending.
    RemoveAlternateRoute();
    co_await InitialLane(carFinishPoint);
}

// Lays the first chunk and then extends it until maxLaneLoaded chunks lie ahead. The chunk itself
// is made from the area's first definition in every case; m_currentCourse, which may be the
// power-up or tutorial course instead, decides the objects on it and the rule for the next chunk.
Routine WorldManager::InitialLane(std::optional<Vector3> carFinishPoint) {
    IMainGameManager* mgm = m_gameplayManager ? m_gameplayManager->mainGameManager() : nullptr;
    const AreaData& area = *m_areaData;
    if (mgm && mgm->IsPrerunPowerUpActive() && TutorialFinished() && area.name == StartStage) {
        m_currentCourse = area.GetChunk("startp_chunk");
    } else if (TutorialFinished()) {
        m_currentCourse = &area.chunk[0];
    } else {
        m_currentCourse = area.GetChunk("tutorial_00");
        tutorialChunkInitialized = true;
    }

    const Vector3 origin = carFinishPoint.value_or(Vector3(0.0f));
    co_await m_chunkManager->SpawnTrackObjects(area, area.chunk[0], currentIndex, origin, currentDirection);
    m_currentChunk = m_chunkManager->lastSpawnPlaced() ? m_chunkManager->GetLastChunk() : nullptr;
    // The first chunk is marked as entered here, without passing through EnterChunk, so it adds no
    // chunk of its own.
    if (m_currentChunk) m_currentChunk->OnPlayerEnter();
    if (!m_currentChunk || !m_currentCourse) {
        platform::Log::Error("Fatal error, currentChunk/currentCourse is null!");
        co_return;
    }
    for (ITrackManager* tm : m_trackManagerView)
        co_await tm->SpawnTrackObjects(area, *m_currentCourse, currentIndex, origin, currentDirection);
    ++currentIndex;
    // Starts at 1 because the first chunk is already laid: a maxLaneLoaded of 5 means four more.
    for (int i = 1; i < m_setting.maxLaneLoaded; ++i) co_await SpawnNextChunk();
}

// ---------------------------------------------------------------- laying

Compass WorldManager::TurnedBy(const IChunkObject& chunk, Compass direction) {
    switch (chunk.GetDirection()) {
        case Direction::Left: return Turn(direction, -1);
        case Direction::Right: return Turn(direction, 1);
        case Direction::LeftRight: {
            // The normal path turns away from the side the alternate path takes.
            const IChunkObject* alternate = chunk.GetAlternatePath();
            // A junction whose alternate path goes left sends the normal route right, by
            // Turn(direction, 1). If it has no alternate path, the normal route goes left.
            const bool alternateLeft = alternate && alternate->GetDirection() == Direction::Left;
            return Turn(direction, alternateLeft ? 1 : -1);
        }
        case Direction::Forward: break;
    }
    return direction;
}

// The values are listed in the field order of RuleState.
WorldManager::RuleState WorldManager::SaveRuleState() const {
    return {{mode2Coin, mode3Coin, mode4Coin},
            {mode2Session, mode3Session, mode4Session},
            m_nextM1AfterBoss,
            m_isUseNextM1,
            m_forcedM3,
            m_currentCourse,
            currentDirection,
            m_alternateDirection};
}

void WorldManager::RestoreRuleState(const RuleState& state) {
    mode2Coin = state.coins[0];
    mode3Coin = state.coins[1];
    mode4Coin = state.coins[2];
    mode2Session = state.sessions[0];
    mode3Session = state.sessions[1];
    mode4Session = state.sessions[2];
    m_nextM1AfterBoss = state.nextM1AfterBoss;
    m_isUseNextM1 = state.isUseNextM1;
    m_forcedM3 = state.forcedM3;
    m_currentCourse = state.currentCourse;
    currentDirection = state.currentDirection;
    m_alternateDirection = state.alternateDirection;
}

// Adds one chunk at the exit of m_currentChunk: choose the course, turn the compass, lay the
// chunk, then its objects, then one step of the alternate route if there is one. currentIndex
// rises only when a chunk was laid, so indexes have no gaps.
Routine WorldManager::SpawnNextChunk() {
    if (!m_areaData || !m_currentChunk) co_return;
    const AreaData& area = *m_areaData;
    IChunkObject* extended = m_currentChunk;
    // Saved before GetNextChunk, because merely choosing a rule resets counters and uses up a
    // forced or after-boss rule.
    const RuleState before = SaveRuleState();

    m_currentCourse = GetNextChunk(area, m_currentCourse);
    // The alternate route leaves the junction from the heading the hero arrives with, so it is
    // noted before the next line turns currentDirection to the normal side.
    if (extended->GetDirection() == Direction::LeftRight) m_alternateDirection = currentDirection;
    currentDirection = TurnedBy(*extended, currentDirection);
    if (!m_currentCourse) {
        RestoreRuleState(before);
        co_return;
    }

    const Vector3 exit = extended->GetExitPoint();
    co_await m_chunkManager->SpawnTrackObjects(area, *m_currentCourse, currentIndex, exit, currentDirection);
    if (!m_chunkManager->lastSpawnPlaced()) {
        // Nothing was laid: the chain, its compass and the rules stay as they were.
        RestoreRuleState(before);
        co_return;
    }
    IChunkObject* placed = m_chunkManager->GetLastChunk();
    // Local copies for the waits below, during which ChooseAlternateRoute can replace the members;
    // all managers must get the values the chunk was laid with.
    const GridCourseScriptable& course = *m_currentCourse;
    const Compass dir = currentDirection;
    const int index = currentIndex;
    for (ITrackManager* tm : m_trackManagerView) co_await tm->SpawnTrackObjects(area, course, index, exit, dir);
    m_currentChunk = placed;
    // The route is extended before CheckAlternateRoute looks at the new chunk. A junction laid in
    // this call thus gets its first alternate chunk in the next call, once m_alternateDirection
    // has been taken from that junction's heading.
    if (m_alternateChunk) co_await SpawnAlternateRoute();
    CheckAlternateRoute();
    ++currentIndex;
}

// ---------------------------------------------------------------- entering

void WorldManager::EnterChunk(IChunkObject* chunk) {
    if (!chunk) return;
    if (m_pendingEntries.size() >= m_pendingEntries.capacity())
        platform::Log::Warning("Chunk entries are piling up: " + std::to_string(m_pendingEntries.size() + 1));
    m_pendingEntries.push_back(chunk);
    if (!m_entryServer.IsRunning()) m_entryServer = StartRoutine(ServeChunkEntries());
}

Routine WorldManager::ServeChunkEntries() {
    while (!m_pendingEntries.empty()) {
        IChunkObject* chunk = m_pendingEntries.front();
        // Taken off the queue before the wait, so entries that arrive meanwhile are simply
        // appended and met by the loop, and a restart can clear the queue.
        m_pendingEntries.erase(m_pendingEntries.begin());
        co_await OnEnterChunk(chunk);
    }
}

Routine WorldManager::OnEnterChunk(IChunkObject* chunk) {
    chunk->OnPlayerEnter();
    // Entering a junction neither extends the track nor hides anything.
    if (chunk->GetDirection() == Direction::LeftRight) co_return;
    co_await SpawnNextChunk();
    // The new chunk is laid before the entered one is given up, which keeps the number of chunks
    // in play steady.
    co_await RemoveOldChunk(chunk->SpawnIndex());
}

Routine WorldManager::RemoveOldChunk(int index) {
    co_await m_chunkManager->HideTrackObject(index);
    for (ITrackManager* tm : m_trackManagerView) co_await tm->HideTrackObject(index);
}

IChunkObject* WorldManager::GetNextChunk(IChunkObject* chunk) {
    return m_chunkManager ? m_chunkManager->GetNextChunk(chunk) : nullptr;
}

// Adds frame time, not distance, to the mode timers, so they advance only in frames where this is
// called.
void WorldManager::PlayerMoving(float /*distance*/) {
    const float dt = platform::Time::deltaTime();
    mode2Session += dt;
    mode3Session += dt;
    mode4Session += dt;
    if constexpr (platform::Application::isDevelopmentBuild) {
        // The development overlay shows the mode counters twice a second.
        m_modeStatusTimer += dt;
        if (m_modeStatusTimer >= 0.5f) {
            m_modeStatusTimer = 0.0f;
            if (IDebugOverlay* overlay = IDebugOverlay::Instance())
                overlay->UpdateModeStatus(mode2Coin, mode2Session, mode3Coin, mode4Coin, mode3Session, mode4Session);
        }
    }
}

// One coin counts towards all three modes; each mode resets its own count when it is chosen.
void WorldManager::OnPlayerPickUpCoin() {
    ++mode2Coin;
    ++mode3Coin;
    ++mode4Coin;
}

// ---------------------------------------------------------------- clearing

void WorldManager::ClearTrackObject() {
    // Listeners are told before the managers remove anything. currentIndex is the index the next
    // chunk will get, one past the last one laid.
    OnClearTrackObject.Raise(this);
    for (ITrackManager* tm : m_trackManagerView) tm->CleanTrackObject(currentIndex);
}

void WorldManager::ClearTrackObjectBrumo() {
    for (ITrackManager* tm : m_trackManagerView) tm->CleanTrackObjectWithSmokeParticle(currentIndex);
}

void WorldManager::ClearTrackObjectWithinRange(const Vector3& position, float dist) {
    for (ITrackManager* tm : m_trackManagerView) tm->CleanObjectWithinPlayerRange(position, dist);
}

// Null until InitGame has created the managers.
ObstacleManager* WorldManager::GetObstacleManager() const {
    for (ITrackManager* tm : m_trackManagerView)
        if (auto* obstacles = dynamic_cast<ObstacleManager*>(tm)) return obstacles;
    return nullptr;
}

// ---------------------------------------------------------------- next-chunk rules

void WorldManager::ResetModeValues() {
    mode2Coin = mode3Coin = 0;
    mode2Session = mode3Session = 0.0f;
}

void WorldManager::ResetModeBossValues() {
    ResetModeValues();
    mode4Coin = 0;
    mode4Session = 0.0f;
}

// Asks for the return to the m1 rule remembered when mode 4 was chosen. It does nothing if none is
// remembered; otherwise the next GetNextChunk follows that rule.
void WorldManager::ResetToNextM1() {
    if (m_nextM1AfterBoss) m_isUseNextM1 = true;
}

// Needs enough coins and enough time together, and no manager holding the mode back. The second
// pair of limits applies only above the modifier: with a modifier of 5, a PlayTimes of 5 still
// uses the first pair and 6 the second.
bool WorldManager::IsMode2Fulfiled() const {
    for (const ITrackManager* tm : m_trackManagerView)
        if (tm->RestrictM2()) return false;
    const bool experienced = PlayTimes() > m_setting.mode2PlaySessionModifier;
    const int coins = experienced ? m_setting.mode2CoinPreq2 : m_setting.mode2CoinPreq;
    const int seconds = experienced ? m_setting.mode2TimerPreq2 : m_setting.mode2TimerPreq;
    return mode2Coin >= coins && mode2Session >= static_cast<float>(seconds);
}

bool WorldManager::IsMode3Fulfiled(const GridCourseScriptable& course) const {
    for (const ITrackManager* tm : m_trackManagerView)
        if (tm->RestrictM2()) return false;
    const bool experienced = PlayTimes() > m_setting.mode3PlaySessionModifier;
    const int coins = experienced ? m_setting.mode3CoinPreq2 : m_setting.mode3CoinPreq;
    const int seconds = experienced ? m_setting.mode3TimerPreq2 : m_setting.mode3TimerPreq;
    // Besides coins and time, the course must name a stage to change to.
    return mode3Coin >= coins && mode3Session >= static_cast<float>(seconds) && course.m3 && !course.m3->c.empty();
}

// Tells whether the stage can really be entered: its asset is available and its text is not empty.
// GetChunkMode asks this last, after the cheaper counter checks. A stage found unavailable is not
// remembered, so it is asked about again next time.
bool WorldManager::IsMode3AreaAvailable(const GridCourseScriptable& course) {
    IAssetManager* iam = assetManager();
    if (!iam || !course.m3) return false;
    // Found available at the run's set-up or earlier in the run, it stays so until the next set-up.
    const std::string& stage = course.m3->c;
    if (std::find(m_availableStages.begin(), m_availableStages.end(), stage) == m_availableStages.end()) {
        if (!iam->IsAssetAvailable(stage)) return false;
        m_availableStages.push_back(stage);
    }
    m_tempAreaDataString = StageText(stage);
    return !m_tempAreaDataString.empty();
}

bool WorldManager::IsMode4Fulfiled() const {
    for (const ITrackManager* tm : m_trackManagerView)
        if (tm->RestrictM2() || tm->RestrictM4()) return false;
    const bool experienced = PlayTimes() > m_setting.mode3PlaySessionModifier;
    const int coins = experienced ? m_setting.mode4CoinPreq2 : m_setting.mode4CoinPreq;
    const int seconds = experienced ? m_setting.mode4TimerPreq2 : m_setting.mode4TimerPreq;
    return mode4Coin >= coins && mode4Session >= static_cast<float>(seconds);
}

// Chooses the rule for the next chunk by rank: a forced rule, then m4, m3, m2 and at last m1. The
// call has effects: it resets the counters of the chosen mode and may start loading a stage, so
// call it once per chunk. Returns null if the course has no m1 and nothing else applies.
const NextChunkData* WorldManager::GetChunkMode(const GridCourseScriptable& course) {
    // Despite its name this also carries the m4 rule set by ForceBoss. It is used for one chunk,
    // whatever the course or the counters say.
    if (const NextChunkData* forced = m_forcedM3) {
        if (!forced->c.empty()) StartRoutine(LoadNextStage(forced->c));
        m_forcedM3 = nullptr;
        return forced;
    }
    if (course.HasM4() && IsMode4Fulfiled()) {
        ResetModeBossValues();
        // Kept so the track can return to the course's normal rule when ResetToNextM1 is called;
        // null if the course has none.
        m_nextM1AfterBoss = course.m1 ? &*course.m1 : nullptr;
        return &*course.m4;
    }
    if (course.HasM3() && IsMode3Fulfiled(course) && IsMode3AreaAvailable(course)) {
        ResetModeValues();
        StartRoutine(LoadNextStage(course.m3->c));
        return &*course.m3;
    }
    if (course.HasM2() && IsMode2Fulfiled()) {
        mode2Coin = 0;
        mode2Session = 0.0f;
        return &*course.m2;
    }
    return course.m1 ? &*course.m1 : nullptr;
}

// Turns a rule into a definition of aData: every match by name and tag becomes a candidate, and
// one is drawn at random. Without a previous course the first definition is taken. The result is
// null only for an area with no definitions, and otherwise points into aData.
const GridCourseScriptable* WorldManager::GetNextChunk(const AreaData& aData, const GridCourseScriptable* gridCourse) {
    if (aData.chunk.empty()) return nullptr;
    if (!gridCourse) return &aData.chunk[0];
    const NextChunkData* rule = GetChunkMode(*gridCourse);
    // The remembered m1 replaces the rule chosen above and works once, since both the pointer and
    // the flag are cleared.
    if (m_isUseNextM1 && m_nextM1AfterBoss) {
        ResetModeBossValues();
        rule = m_nextM1AfterBoss;
        m_nextM1AfterBoss = nullptr;
        m_isUseNextM1 = false;
    }
    // A member reused for every draw, so its reserved room saves an allocation per chunk.
    m_candidates.clear();
    if (rule) {
        aData.AppendChunks(rule->n, m_candidates);
        aData.AppendChunks(rule->t, m_candidates);
    }
    if (!m_candidates.empty())
        return m_candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(m_candidates.size())))];
    PimoDebugger::PrintError(gridCourse->name + " has no next! tag : " + (rule ? JoinTags(rule->t) : "[]") +
                             " name : " + (rule ? JoinNames(rule->n) : "[]"));
    // Areas are refused on loading unless they hold a second definition.
    return aData.chunk.size() > 1 ? &aData.chunk[1] : &aData.chunk[0];
}

// ---------------------------------------------------------------- stages and alternate routes

Routine WorldManager::LoadNextStage(std::string stage) {
    // Only one stage can be prepared at a time; a further request is dropped until the route is
    // taken or removed.
    if (m_areaNextData) co_return;
    m_tempAreaDataString = StageText(stage);
    m_tempAreaDataStringHash = platform::StableHash(m_tempAreaDataString);
    co_await platform::NextFrame();
    const AreaData* next = AreaFromText(m_tempAreaDataString);
    if (!next) {
        platform::Log::Error("Stage \"" + stage + "\" has no usable area text; no stage change");
        co_return;
    }
    // Set before the pools are filled, so a junction laid in the meantime can already carry the
    // route. For stages filled at set-up, FillPools returns at once.
    m_areaNextData = next;
    // A made-up course with a single m1 rule naming the present course. With a current course
    // "bridge_01", the route's first chunk is looked for under "bridge_01" in the new area, and
    // GetNextChunk falls back to the second definition if there is none. It is a member because
    // m_alternateCourse points to it until the first chunk is chosen.
    m_alternateStart = GridCourseScriptable{};
    m_alternateStart.name = stage;
    m_alternateStart.m1 = NextChunkData{};
    if (m_currentCourse) m_alternateStart.m1->n.push_back(m_currentCourse->name);
    m_alternateCourse = &m_alternateStart;
    co_await FillPools(*next);
}

void WorldManager::CheckAlternateRoute() {
    if (m_currentChunk && m_currentChunk->GetDirection() == Direction::LeftRight && m_areaNextData &&
        !m_areaNextData->chunk.empty()) {
        // Both start at the junction's alternate path. m_alternateChunk then moves on with every
        // chunk laid, while m_alternateRoot stays, so that RemoveAlternateRoute can recognise the
        // path when it is parked.
        m_alternateChunk = m_currentChunk->GetAlternatePath();
        m_alternateRoot = m_alternateChunk;
    }
}

// Extends the alternate route by one chunk of the next area, alongside the normal route. Its
// course is drawn through GetNextChunk too, so both routes share the mode counters.
Routine WorldManager::SpawnAlternateRoute() {
    if (!m_alternateChunk || !m_areaNextData) co_return;
    const AreaData& next = *m_areaNextData;
    IChunkObject* extended = m_alternateChunk;
    const GridCourseScriptable* course = GetNextChunk(next, m_alternateCourse);
    if (!course) co_return;
    m_alternateCourse = course;
    switch (extended->GetDirection()) {
        case Direction::Left: m_alternateDirection = Turn(m_alternateDirection, -1); break;
        case Direction::Right: m_alternateDirection = Turn(m_alternateDirection, 1); break;
        default: break;
    }
    const Vector3 exit = extended->GetExitPoint();
    const Compass dir = m_alternateDirection;
    // The same index as the normal chunk of this step, because currentIndex is raised only
    // afterwards; one index thus stands for both routes when old chunks are hidden.
    const int index = currentIndex;
    co_await m_chunkManager->SpawnTrackObjects(next, *course, index, exit, dir);
    if (!m_chunkManager->lastSpawnPlaced()) co_return;
    IChunkObject* placed = m_chunkManager->GetLastChunk();
    for (ITrackManager* tm : m_trackManagerView) co_await tm->SpawnTrackObjects(next, *course, index, exit, dir);
    // The route may have been dropped meanwhile (its junction parked).
    if (m_alternateChunk) m_alternateChunk = placed;
}

// Makes the alternate route the main one when the hero takes it: course, chunk, heading and area
// move over together, so the next SpawnNextChunk goes on from the route's last chunk.
void WorldManager::ChooseAlternateRoute() {
    if (!m_alternateChunk || !m_areaNextData) {
        platform::Log::Warning("Alternate path entered with no alternate route laid; the track stays on its route");
        return;
    }
    // Started while m_areaNextData is still set. The area lives in the cache, so the routine's
    // reference outlasts the clearing below. A negative delay selects the area's own
    // FogChangeDelay.
    StartRoutine(ChangeFogColor(*m_areaNextData, -1.0f));
    m_currentCourse = m_alternateCourse;
    m_currentChunk = m_alternateChunk;
    currentDirection = m_alternateDirection;
    m_areaData = m_areaNextData;
    m_alternateChunk = nullptr;
    m_alternateRoot = nullptr;
    m_areaNextData = nullptr;
    ++m_alternateRouteChosen;
    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::PortalUsedInOneRun,
                                                 static_cast<float>(m_alternateRouteChosen),
                                                 AchievementProgressionType::SingleRun);
    PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(DailyTaskType::PortalUsed, 1.0f, false, true);
}

// Only forgets the route: its chunks stay with their managers, and the area stays cached and its
// pools filled.
void WorldManager::RemoveAlternateRoute() {
    m_alternateCourse = nullptr;
    m_alternateChunk = nullptr;
    m_alternateRoot = nullptr;
    m_areaNextData = nullptr;
}

void WorldManager::RemoveAlternateRoute(const IChunkObject& parkedPath) {
    // Other alternate paths leave play all the time: copies parked as a pool
    // fills, junctions recycled behind the hero. Only the one the route hangs
    // on takes it along; a route prepared for a junction still ahead stays.
    if (&parkedPath == m_alternateRoot) RemoveAlternateRoute();
}

void WorldManager::ForceStage(WorldLevel wl) {
    // The overlay's third entry leads to the house.
    const char* word = wl == WorldLevel::BrackelCave                                   ? "BrackelCave"
                       : wl == WorldLevel::Sewer || wl == WorldLevel::QuillonHouse ? "QuillonHouse"
                                                                                      : "AmbrelTown";
    // Ignored while a stage is prepared or a route is laid, as only one can be pending.
    if (!m_areaData || m_areaNextData || m_alternateChunk) return;
    for (const GridCourseScriptable& definition : m_areaData->chunk) {
        if (definition.m3 && !definition.m3->c.empty() && definition.m3->c == word) {
            mode3Session = 0.0f;
            mode3Coin = 0;
            // Takes effect at the next chunk, when GetChunkMode uses the rule and starts loading
            // the stage. The first definition leading to the stage wins; if there is none, nothing
            // changes.
            m_forcedM3 = &*definition.m3;
            return;
        }
    }
}

void WorldManager::ForceBoss() {
    if (!m_areaData || m_areaNextData || m_alternateChunk) return;
    for (const GridCourseScriptable& definition : m_areaData->chunk) {
        if (definition.m4 && !definition.m4->n.empty() &&
            definition.m4->n.front().find("boss") != std::string::npos) {
            mode3Coin = mode4Coin = 0;
            mode3Session = mode4Session = 0.0f;
            m_forcedM3 = &*definition.m4;
            // The present course's m1 is kept as the way back after the boss, as GetChunkMode does
            // when it chooses m4 by itself.
            m_nextM1AfterBoss = m_currentCourse && m_currentCourse->m1 ? &*m_currentCourse->m1 : nullptr;
            return;
        }
    }
}

// Does nothing without a pickup manager or a hero.
void WorldManager::SpawnPowerup(std::string_view pu) {
    ATrackManager* pickups = GetPowerUpManager();
    ICharacterControl* hero = m_gameplayManager ? m_gameplayManager->characterControl() : nullptr;
    if (!pickups || !hero) return;
    pickups->SpawnObjectInstantly(pu, hero->transform().position(), currentIndex);
}

// ---------------------------------------------------------------- fog, bending, music

void WorldManager::InstantChangeFogColor(const PimoFog& fog) {
    // Fog channels run from 0 to 255 and the renderer's from 0 to 1: 51 becomes 0.2. The bending
    // below comes from the current area, not from the fog passed in, so m_areaData must be set
    // first.
    platform::RenderSettings::SetFogColor(platform::Color(fog.r / 255.0f, fog.g / 255.0f, fog.b / 255.0f));
    if (m_areaData) platform::Shader::SetGlobalFloat(kBending, -m_areaData->bending);
}

void WorldManager::SetCameraParticleEffect() {
    if (m_areaData) m_cameraParticleEffects.assign(m_areaData->e.begin(), m_areaData->e.end());
    else m_cameraParticleEffects.clear();
}

void WorldManager::ChangeFogToAreaFog() {
    if (!m_areaData) return;
    StartRoutine(ChangeFogColor(*m_areaData, 0.0f));
    ChangeBGM(m_areaData->name);
}

// An area name that matches none of these leaves the present music playing.
void WorldManager::ChangeBGM(std::string_view areaDataName) {
    IMainGameManager* mgm = m_gameplayManager ? m_gameplayManager->mainGameManager() : nullptr;
    if (!mgm) return;
    const char* path = nullptr;
    if (areaDataName == "AmbrelTown")
        path = mgm->xmas_bgm() ? "Sound/BGM/stage_ambrel_christmas" : "Sound/BGM/stage_ambrel";
    else if (areaDataName == "Brackel Cave")
        path = "Sound/BGM/stage_brackel";
    else if (areaDataName == "Sewer")
        path = "Sound/BGM/stage_sewer";
    else if (areaDataName == "QuillonHouse")
        path = "Sound/BGM/stage_quillon";
    if (path) mgm->PlayBGM(path, true, 2.5f);
}

// Fades the bending from its present value to that of the current area. The target is read anew
// each frame because ChooseAlternateRoute starts this before it switches m_areaData. From 0 to a
// target of -0.01, half the time gives -0.005; the limit of 1 makes it end exactly on the target.
Routine WorldManager::ChangeShaderBendingValue() {
    float t = 0.0f;
    const float from = platform::Shader::GetGlobalFloat(kBending);
    while (t < kFadeSeconds) {
        t += platform::Time::deltaTime();
        const float target = m_areaData ? -m_areaData->bending : from;
        platform::Shader::SetGlobalFloat(kBending, from + (target - from) * std::min(t / kFadeSeconds, 1.0f));
        co_await platform::WaitForEndOfFrame();
    }
}

Routine WorldManager::ChangeFogColor(const AreaData& area, float delay) {
    // The bending starts at once and runs beside this routine, while fog and music wait for the
    // delay.
    StartRoutine(ChangeShaderBendingValue());
    co_await platform::WaitForSeconds(delay < 0.0f ? area.fog.FogChangeDelay() : delay);
    ChangeBGM(area.name);
    // Read after the delay, so the fade starts from the colour shown at that moment.
    const platform::Color from = platform::RenderSettings::fogColor();
    const platform::Color target(area.fog.r / 255.0f, area.fog.g / 255.0f, area.fog.b / 255.0f);
    float t = 0.0f;
    while (t < kFadeSeconds) {
        t += platform::Time::deltaTime();
        platform::RenderSettings::SetFogColor(platform::Color::Lerp(from, target, t / kFadeSeconds));
        co_await platform::WaitForEndOfFrame();
    }
    // The last step may overshoot the fade time, so the exact colour is set once more. The camera
    // effects follow last, taken from whichever area is current by then.
    platform::RenderSettings::SetFogColor(target);
    SetCameraParticleEffect();
}

}  // namespace pimo
