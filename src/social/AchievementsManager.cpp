#include "social/AchievementsManager.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "platform/resources/Resources.hpp"
#include "social/AchievementList.hpp"

namespace pimo {

AchievementsManager::AchievementsManager() {
    m_onSessionReset = PlayerSessionStorage::SessionReset.Subscribe([this] { MergeCatalogue(); });
    m_onProgress = PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [this](AchievementActionType, float, AchievementProgressionType) { ++m_reportsReceived; });
}

void AchievementsManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_uiManager = mainGameManager.uiManager();
    m_gameplayManager = mainGameManager.gameplayManager();
}

platform::Routine AchievementsManager::LoadAchievementData() {
    MergeCatalogue();
    co_return;
}

void AchievementsManager::ResetAchievements() { MergeCatalogue(); }

bool AchievementsManager::MergeCatalogue() {
    const std::optional<std::string> text =
        platform::Resources::Exists(kCatalogue) ? platform::Resources::LoadText(kCatalogue) : std::nullopt;
    if (!text) {
        PimoDebugger::PrintError("No Achievements data found in Resources folder");
        return false;
    }
    AchievementList catalogue;
    if (!platform::json::FromJsonOverwrite(*text, catalogue)) {
        PimoDebugger::PrintError("The achievement catalogue is not readable");
        return false;
    }
    if (!m_mainGameManager) return false;
    std::vector<AchievementProgressTracker>& trackers =
        m_mainGameManager->playerSession().AchievementProgressTrackers();
    for (const AchievementData& entry : catalogue.achievements) {
        auto it = std::find_if(trackers.begin(), trackers.end(),
                               [&](const AchievementProgressTracker& t) { return t.achievement.type == entry.type; });
        if (it == trackers.end()) {
            AchievementProgressTracker tracker;
            tracker.achievement = entry;
            trackers.push_back(std::move(tracker));
            continue;
        }
        it->achievement.achievement_id = entry.achievement_id;
        it->achievement.name = entry.name;
        it->achievement.description = entry.description;
        it->achievement.tiers = entry.tiers;
    }
    std::erase_if(trackers, [&](const AchievementProgressTracker& t) {
        return std::none_of(catalogue.achievements.begin(), catalogue.achievements.end(),
                            [&](const AchievementData& entry) { return entry.type == t.achievement.type; });
    });
    return true;
}

void AchievementsManager::SaveUpdatedAchievementsToServer() {
    if (!m_mainGameManager) return;
    std::size_t pending = 0;
    for (const AchievementProgressTracker& tracker : m_mainGameManager->playerSession().AchievementProgressTrackers())
        if (!tracker.synced && !tracker.syncing) ++pending;
    if (pending > 0) PimoDebugger::Print("Achievements: " + std::to_string(pending) + " trackers wait for the upload");
}

void AchievementsManager::ResetEventHandler() {
    m_onSessionReset.Release();
    m_onProgress.Release();
}

}  // namespace pimo
