#pragma once
// One boss fight, made by the run controller when the hero enters a boss
// chunk: it loads the boss and its pattern file, pools the boss's obstacles
// while the entry plays, starts the battle, places what the boss throws or
// fires, clears it at crashes and revives, and at the end removes the boss,
// hands the track back to the normal chunk rule and restores the music.
// Its routines run on the run controller's component.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayerLanePosition.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Weak.hpp"
#include "run/BossModel.hpp"
#include "track/ATrackManager.hpp"
#include "track/AreaData.hpp"

namespace pimo {

namespace platform {
class AssetBundle;
class GameObject;
}  // namespace platform

class BossCharacter;
class GameplayManager;
class ICharacterControl;
class IBossCharacter;
class IEffectPoolManager;

class BossSystem final : public ATrackManager {
public:
    static constexpr int kCopiesPerTemplate = 10;
    static constexpr std::int64_t kPoolSliceTicks = 30000;  // 3 ms
    static constexpr float kPoolSlicePause = 0.1f;
    static constexpr float kBossDistance = 40.0f;  // ahead of the hero controller, middle lane
    static constexpr const char* kHolderName = "BossPoolContainer";

    // The boss's entry animation starts / is over (the battle starts once pooling is done too).
    static inline platform::Event<BossSystem*> OnBossEntry;
    static inline platform::Event<BossSystem*> OnBossReady;

    explicit BossSystem(GameplayManager& gameplayManager);
    ~BossSystem() override;

    // The spawn sequence; started on the run controller's component.
    platform::Routine SpawnBoss(std::string name);
    IBossCharacter* GetBossCharacter() const;
    BossCharacter* bossCharacter() const { return m_bossCharacter.get(); }
    ICharacterControl* GetCharacterControl() const;
    bool playerIsRunning() const;
    PlayerLanePosition GetPlayerLanePosition() const;
    void GetCoinReward(int coin);
    void PlaySound(std::string_view sound);
    // Instantiates the boss under the hero controller's node; nullptr (logged) without template or hero.
    BossCharacter* SpawnBossCharacter(const std::string& name);
    // The boss's pattern file; nullopt (logged) when it is missing or malformed.
    std::optional<BossModel> GetBossModel(const std::string& name);
    void CheckAssetBundle();
    // Places one thrown obstacle of kind `name` on `position`, its spawn index the turn.
    platform::Routine SpawnBossObstacle(std::string name, platform::Vector3 bossPosition, platform::Vector3 position,
                                        int turn);
    // Takes one free obstacle of the kind into play without placing it; nullptr (logged) when none.
    ITrackObject* GetUnusedBossObstacle(std::string_view name);
    static void SetBossObstacleRotation(ITrackObject& obj, Compass dir);
    void OnPlayerHitObstacle();
    void OnPlayerRevive();
    // Parks and despawns everything in play.
    void ForceClearAllObject();
    // Smoke puffs at the boss obstacles that are not parked.
    void ClearBossObstacle();
    void ForceDeleteAllObject();
    void DestroyObstacleHolder();
    // Ends the fight; a second call does nothing.
    void OnBossDefeated();

    GameplayManager& gameplay() const { return m_gameplay; }
    bool bossActive() const { return m_bossActive; }
    bool ended() const { return m_ended; }
    const BossModel& bossModel() const { return m_bossModel; }
    platform::GameObject* holder() const { return m_holder.get(); }
    const std::map<std::string, std::vector<std::string>>& bossObstacles() const { return m_bossObstacles; }

    // --- track manager ---
    platform::Routine SpawnTrackObjects(const AreaData& areaData, const GridCourseScriptable& chunkData,
                                        int currentIndex, platform::Vector3 position, Compass dir) override;
    // Parks what was placed more than two turns before `currentIndex` (rockets in flight excepted).
    void CleanTrackObject(int currentIndex) override;
    void CleanTrackObjectWithSmokeParticle(int /*currentIndex*/) override {}
    platform::Routine AddPoolSize(const AreaData& data) override;
    PoolList GetObjectsToPool(const AreaData& data) override;

private:
    std::string ObstaclePath(const std::string& templateName) const;
    ITrackObject* FreeOfKind(std::string_view name);

    GameplayManager& m_gameplay;
    IEffectPoolManager* m_particlePool = nullptr;  // borrowed from the run controller
    platform::Weak<BossCharacter> m_bossCharacter;
    platform::Weak<platform::GameObject> m_holder;
    BossModel m_bossModel;
    std::map<std::string, std::vector<std::string>> m_bossObstacles;  // kind -> template names
    AreaData m_poolArea;  // empty: pool keys are the template names
    const platform::AssetBundle* m_bossAsset = nullptr;
    bool m_loadFromAsset = false;
    bool m_bossActive = false;
    bool m_ended = false;
    platform::RoutineHandle m_poolRoutine;
};

}  // namespace pimo
