/*
 * Forwards the game's analytics calls to the platform's analytics client, fetched anew for each
 * call and not stored, so replacing the service takes effect at once. Most methods pass their
 * arguments straight through; LogEventPostScore gathers two of its values from the running game
 * itself.
 */
#include "core/AnalyticsEventsManager.hpp"

#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "platform/services/Services.hpp"

namespace pimo {

namespace {
platform::IAnalyticsClient& Client() { return platform::Services::analytics(); }
}  // namespace

void AnalyticsEventsManager::OnDestroy() {
    // If another component has started since, it holds the place, and destroying this one must not
    // clear it.
    if (s_instance == this) s_instance = nullptr;
}

void AnalyticsEventsManager::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
    Client().SetCurrentScreen(screenName, screenClass);
}

void AnalyticsEventsManager::LogEventSelectContent(std::string_view contentType, std::string_view itemId) {
    Client().LogSelectContent(contentType, itemId);
}

void AnalyticsEventsManager::LogEventSpendVirtualCurrency(std::string_view itemName, std::string_view currencyName,
                                                          std::int64_t value) {
    Client().LogSpendVirtualCurrency(itemName, currencyName, value);
}

void AnalyticsEventsManager::LogEventEarnVirtualCurrency(std::string_view currencyName, std::int64_t value) {
    Client().LogEarnVirtualCurrency(currencyName, value);
}

void AnalyticsEventsManager::LogEventJoinGroup(std::string_view groupId) { Client().LogJoinGroup(groupId); }

void AnalyticsEventsManager::LogEventLevelUp(std::string_view character, std::int64_t level) {
    Client().LogLevelUp(character, level);
}

// Works at any moment by falling back to defaults. Without a main game it sends level 1 and
// character 0; with a game but no gameplay manager, level 1 and the real guest id. A score of 500
// at multiplier 3 for guest 42 goes out as 3, 42, 500.
void AnalyticsEventsManager::LogEventPostScore(std::int64_t score) {
    std::int64_t level = 1;
    std::int64_t character = 0;
    if (IMainGameManager* game = IMainGameManager::Instance()) {
        if (IGameplayManager* run = game->gameplayManager()) level = run->Multiplier();
        character = game->playerSession().PlayerAccount().guest_id;
    }
    Client().LogPostScore(level, character, score);
}

void AnalyticsEventsManager::LogEventTutorialBegin() { Client().LogTutorialBegin(); }

void AnalyticsEventsManager::LogEventTutorialComplete() { Client().LogTutorialComplete(); }

void AnalyticsEventsManager::LogEventUnlockAchievement(std::string_view achievementId) {
    Client().LogUnlockAchievement(achievementId);
}

void AnalyticsEventsManager::LogEventAdsRewarded(std::string_view source) { Client().LogUnlockAchievement({}, source); }

}  // namespace pimo
