#pragma once
// The track director: owns the chunk manager and the props, obstacle and
// pickup managers (the last made by the run controller it is bound to), loads area data, lays the first chunks of a run, lays one
// chunk further each time the hero enters a chunk and recycles what lies
// behind him, chooses the next chunk definition by the next-chunk rules, and
// runs stage changes through junctions with their fog, bending and music.
//
// Routines the run controller runs (set-up, restarts) run on its runner;
// those the director starts itself (chunk entries, stage loads, fog fades)
// run on this component, so a restart can stop them all at once.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/AppConfigs.hpp"
#include "core/GameConfigs.hpp"
#include "core/GameplaySetting.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/events/Event.hpp"
#include "platform/math/Color.hpp"
#include "platform/scene/Component.hpp"
#include "track/AreaData.hpp"
#include "track/ForceWorldLevel.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo::platform {
class AssetBundle;
}

namespace pimo {

class ChunkManager;
class IAssetManager;
class IMainGameManager;
class ITrackManager;

class WorldManager final : public platform::Component, public ITreadmillManager, public ForceWorldLevel {
public:
    PIMO_COMPONENT(WorldManager)

    static constexpr const char* StartStage = "AmbrelTown";
    static constexpr const char* LocalStage = "World/";
    // Raised by ClearTrackObject before the managers clean up (sender: the director).
    static inline platform::Event<WorldManager*> OnClearTrackObject;
    // Set once a run was laid from the tutorial chunk; stays set for the process.
    static inline bool tutorialChunkInitialized = false;

    WorldManager();
    // A copy of a template starts with an empty cache and no managers.
    WorldManager(const WorldManager& other);
    ~WorldManager() override;

    // --- ITreadmillManager ---
    platform::Routine RestartGame() override;
    platform::Routine InitGame(std::string stage) override;
    void PlayerMoving(float distance) override;
    // Queued and served one at a time, in order, on the director's runner.
    void EnterChunk(IChunkObject* chunk) override;
    void SetGameplayManager(IGameplayManager* gameplayManager) override;
    IGameplayManager* GetGameplayManager() const override { return m_gameplayManager; }
    void ClearTrackObject() override;
    void ClearTrackObjectBrumo() override;
    void ClearTrackObjectWithinRange(const platform::Vector3& position, float dist) override;
    platform::Routine ChangeStage(std::string stage) override;
    void OnPlayerPickUpCoin() override;
    void ChooseAlternateRoute() override;
    void RemoveAlternateRoute() override;
    void RemoveAlternateRoute(const IChunkObject& parkedPath) override;
    void ResetToNextM1() override;
    ObstacleManager* GetObstacleManager() const override;
    ATrackManager* GetPowerUpManager() const override { return m_pickupManager; }
    int GetCurrentIndex() const override { return currentIndex; }
    Compass GetCurrentDirection() const override { return currentDirection; }
    IChunkObject* GetNextChunk(IChunkObject* chunk) override;
    const AreaData* CurrentAreaData() const override { return m_areaData; }
    int totalPoolSize() const override;
    int totalPooled() const override;
    bool poolCounted() const override { return m_poolCounted; }
    IChunkObject* currentChunk() const override { return m_currentChunk; }

    // --- ForceWorldLevel ---
    void ForceStage(WorldLevel wl) override;
    void ForceBoss() override;
    void SpawnPowerup(std::string_view pu) override;

    platform::Routine RestartOnCar(std::string stage, platform::Vector3 carFinishPoint) override;
    void ChangeFogToAreaFog() override;

    // --- next-chunk rules ---
    // The definition to lay after `gridCourse` in `aData`.
    const GridCourseScriptable* GetNextChunk(const AreaData& aData, const GridCourseScriptable* gridCourse);
    // The rule that applies after `course`, with its effects on the counters.
    const NextChunkData* GetChunkMode(const GridCourseScriptable& course);
    bool IsMode2Fulfiled() const;
    bool IsMode3Fulfiled(const GridCourseScriptable& course) const;
    bool IsMode3AreaAvailable(const GridCourseScriptable& course);
    bool IsMode4Fulfiled() const;
    void ResetModeValues();
    void ResetModeBossValues();

    // --- fog, bending and music ---
    void InstantChangeFogColor(const PimoFog& fog);
    platform::Routine ChangeFogColor(const AreaData& area, float delay);
    platform::Routine ChangeShaderBendingValue();
    void SetCameraParticleEffect();
    void ChangeBGM(std::string_view areaDataName);
    // The ids last passed to the run camera's particle holder.
    const std::vector<int>& cameraParticleEffects() const { return m_cameraParticleEffects; }

    // --- state, read by the run, the overlay and tests ---
    ChunkManager* chunkManager() const { return m_chunkManager.get(); }
    const std::vector<ITrackManager*>& trackManagers() const { return m_trackManagerView; }
    const GameplaySetting& setting() const { return m_setting; }
    const GridCourseScriptable* currentCourse() const { return m_currentCourse; }
    const AreaData* areaNextData() const { return m_areaNextData; }
    IChunkObject* alternateChunk() const { return m_alternateChunk; }
    // The junction's alternate path the pending route starts from, or nullptr.
    IChunkObject* alternateRoot() const { return m_alternateRoot; }
    const GridCourseScriptable* alternateCourse() const { return m_alternateCourse; }
    Compass alternateDirection() const { return m_alternateDirection; }
    int alternateRouteChosen() const { return m_alternateRouteChosen; }
    const NextChunkData* nextM1AfterBoss() const { return m_nextM1AfterBoss; }
    bool isUseNextM1() const { return m_isUseNextM1; }
    const NextChunkData* forcedM3() const { return m_forcedM3; }
    std::size_t areaCacheSize() const { return m_areaDataCache.size(); }
    // Chunk entries waiting to be served.
    std::size_t pendingEntries() const { return m_pendingEntries.size(); }
    // A chunk entry is being served.
    bool isEnteringChunk() const { return m_entryServer.IsRunning(); }
    // Reads the texts of `start` and of every stage a run from it can change
    // to (and their areas), so that a stage change in the run reads nothing;
    // a run's set-up (InitGame, a restart) calls it.
    void ReadStageTexts(std::string_view start);

    // Counters of the next-chunk modes (coins; seconds of running).
    int mode2Coin = 0;
    int mode3Coin = 0;
    int mode4Coin = 0;
    float mode2Session = 0.0f;
    float mode3Session = 0.0f;
    float mode4Session = 0.0f;
    float m_modeStatusTimer = 0.0f;  // development builds: time since the overlay last saw the counters

private:
    struct RuleState;

    // The cached area of a text, parsed and added when new; nullptr when the
    // text is no usable area.
    const AreaData* AreaFromText(const std::string& text);
    bool AnyCounting() const;
    platform::Routine Restart(std::string stage, std::optional<platform::Vector3> carFinishPoint);
    platform::Routine InitialLane(std::optional<platform::Vector3> carFinishPoint);
    platform::Routine SpawnNextChunk();
    platform::Routine ServeChunkEntries();
    platform::Routine OnEnterChunk(IChunkObject* chunk);
    platform::Routine RemoveOldChunk(int index);
    platform::Routine LoadNextStage(std::string stage);
    platform::Routine SpawnAlternateRoute();
    void CheckAlternateRoute();
    // The compass after leaving `chunk` while facing `direction`.
    static Compass TurnedBy(const IChunkObject& chunk, Compass direction);
    platform::Routine FillPools(const AreaData& area);
    int PlayTimes() const;
    bool TutorialFinished() const;
    IAssetManager* assetManager() const;
    // The text of a stage, as the asset manager gives it: from the texts read
    // at the run's set-up (read again once the "stage" bundle changes), read
    // now for a stage not among them.
    const std::string& StageText(std::string_view stage);
    RuleState SaveRuleState() const;
    void RestoreRuleState(const RuleState& state);

    IGameplayManager* m_gameplayManager = nullptr;  // borrowed
    std::vector<std::unique_ptr<ITrackManager>> m_trackManagers;  // props, obstacles, pickups
    std::vector<ITrackManager*> m_trackManagerView;
    ATrackManager* m_pickupManager = nullptr;  // one of m_trackManagers
    std::unique_ptr<ChunkManager> m_chunkManager;
    const AreaData* m_areaData = nullptr;      // active route's area (in the cache)
    const AreaData* m_areaNextData = nullptr;  // area a pending stage change leads to
    int currentIndex = 0;                      // chunks laid since the restart; the next one's index
    GameplaySetting m_setting;
    IChunkObject* m_alternateChunk = nullptr;
    IChunkObject* m_alternateRoot = nullptr;  // the junction's alternate path the route starts from
    Compass currentDirection = Compass::North;
    Compass m_alternateDirection = Compass::North;
    const GridCourseScriptable* m_currentCourse = nullptr;
    const GridCourseScriptable* m_alternateCourse = nullptr;
    GridCourseScriptable m_alternateStart;  // the definition a stage load makes up for the alternate route
    const NextChunkData* m_nextM1AfterBoss = nullptr;
    bool m_isUseNextM1 = false;
    std::unordered_map<std::uint32_t, std::unique_ptr<AreaData>> m_areaDataCache;  // by text hash
    std::string m_tempAreaDataString;
    std::deque<std::pair<std::string, std::string>> m_stageTexts;  // (stage, text); entries stay put
    const platform::AssetBundle* m_stageTextsBundle = nullptr;      // the "stage" bundle they were read with
    std::vector<std::string> m_availableStages;                     // mode-3 stages found available this run
    std::vector<const AreaData*> m_filledAreas;  // areas of the cache whose pools are filled
    std::uint32_t m_tempAreaDataStringHash = 0;
    const NextChunkData* m_forcedM3 = nullptr;
    int m_alternateRouteChosen = 0;
    bool m_poolCounted = false;
    IChunkObject* m_currentChunk = nullptr;  // newest chunk of the active route
    std::vector<IChunkObject*> m_pendingEntries;            // chunk entries not yet served, oldest first
    platform::RoutineHandle m_entryServer;                  // the routine serving them
    std::vector<const GridCourseScriptable*> m_candidates;  // scratch of GetNextChunk
    std::vector<int> m_cameraParticleEffects;
};

}  // namespace pimo
