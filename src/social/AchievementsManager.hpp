#pragma once
// The achievement service: merges the catalogue "Achievements" into the
// session's trackers, counts the progress hub's achievement reports into
// tiers, pays a reached tier in diamonds through the wallet, and keeps the
// trackers in step with the server ("achievement/set").
#include <functional>
#include <memory>
#include <set>

#include "core/AchievementActionType.hpp"
#include "core/AchievementProgressTracker.hpp"
#include "core/AchievementProgressionType.hpp"
#include "core/IAchievementsManager.hpp"
#include "platform/events/Event.hpp"
#include "platform/json/JsonValue.hpp"

namespace pimo {

class IGameplayManager;
class IUIManager;

class AchievementsManager final : public IAchievementsManager {
public:
    static constexpr const char* kCatalogue = "Achievements";
    static constexpr const char* kSavePath = "achievement/set";
    static constexpr const char* kRewardCategory = "reward";
    static constexpr const char* kRewardReference = "Achievement";

    // The tracker concerned (class-wide; they survive a reload). Updated is
    // raised after a report changed progress and before the tier check.
    using TrackerEvent = platform::Event<AchievementProgressTracker&>;
    static inline TrackerEvent AchievementTrackerUpdated;
    static inline TrackerEvent AchievementRewardGiven;
    // A collect was refused after a sync found the tier no longer collectable;
    // the tab and the badges refresh on it.
    static inline platform::Event<> CollectRefused;

    // Subscribes to the session reset and the achievement progress hub.
    AchievementsManager();
    ~AchievementsManager() override;

    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadAchievementData() override;
    void SaveUpdatedAchievementsToServer() override;
    void ResetAchievements() override;
    void ResetEventHandler() override;

    // Pays the tracker's next tier when it is collectable now; a sync runs
    // first when the account is not synced. A tier that is not collectable
    // pays nothing.
    void TryGiveReward(AchievementProgressTracker& tracker);

    // A tier is waiting: not completed and fewer tiers collected than reached.
    static bool IsWaiting(const AchievementProgressTracker& tracker);
    // Not completed and the progress reaches the next tier to collect.
    static bool IsCollectable(const AchievementProgressTracker& tracker);
    // Progress rounded to five decimals (halves to even), as it is stored.
    static float RoundProgress(float value);

    // The reply handler of "achievement/set", public for tests.
    void OnSaveReply(const platform::json::JsonValue& reply);

    bool listening() const { return m_onSessionReset.Active() || m_onProgress.Active(); }

private:
    // False (logged) when the catalogue is missing or unreadable. Entries whose
    // `type` names no kind are dropped with a log line.
    bool MergeCatalogue();
    void OnProgress(AchievementActionType actionType, float value, AchievementProgressionType progressionType);
    void Pay(int achievementId);
    void Send(AchievementProgressTracker& tracker);
    platform::Routine WaitForSyncThenPay(int achievementId);
    AchievementProgressTracker* Find(int achievementId);

    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    IGameplayManager* m_gameplayManager = nullptr;   // borrowed
    std::set<int> m_paying;  // achievement ids whose payment is in flight
    platform::Subscription m_onSessionReset;
    platform::Subscription m_onProgress;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // request handlers check it
};

}  // namespace pimo
