#pragma once
// The achievement service: merges the catalogue "Achievements" into the
// session's trackers and listens to the progress hub. Counting progress,
// paying tiers and the "achievement/set" upload come with the social issue;
// until then reports are only counted as received and nothing is uploaded.
#include <cstddef>

#include "core/IAchievementsManager.hpp"
#include "platform/events/Event.hpp"

namespace pimo {

class IGameplayManager;
class IUIManager;

class AchievementsManager final : public IAchievementsManager {
public:
    static constexpr const char* kCatalogue = "Achievements";

    // Subscribes to the session reset and the achievement progress hub.
    AchievementsManager();

    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadAchievementData() override;
    void SaveUpdatedAchievementsToServer() override;
    void ResetAchievements() override;
    void ResetEventHandler() override;

    // Progress reports received since creation.
    std::size_t reportsReceived() const { return m_reportsReceived; }
    bool listening() const { return m_onSessionReset.Active() || m_onProgress.Active(); }

private:
    // False (logged) when the catalogue is missing or unreadable.
    bool MergeCatalogue();

    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    IGameplayManager* m_gameplayManager = nullptr;   // borrowed
    platform::Subscription m_onSessionReset;
    platform::Subscription m_onProgress;
    std::size_t m_reportsReceived = 0;
};

}  // namespace pimo
