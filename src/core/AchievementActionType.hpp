#pragma once
// Kinds of achievement progress reported through the progress hub. The values
// are stored in achievement data, so they never change.
#include <optional>
#include <string_view>

namespace pimo {

enum class AchievementActionType : int {
    TimeRunning = 1,  // minutes
    CoinSpent = 2,
    CoinCollectedInOneRun = 3,
    CostumeUsed = 4,  // no longer reported
    LevelThreeFriendshipReached = 5,
    LootboxOpened = 6,  // no longer reported
    PearlCollected = 7,  // no longer reported
    ObstacleHit = 8,
    PrerunPowerUsed = 9,  // no longer reported
    FriendshipPowerUsed = 10,
    PortalUsedInOneRun = 11,
    BossDefeated = 12,
    EventMissionFinished = 13,  // an event mission done (the event-mission screen)
    DailyTaskFinished = 14,
    AchievementsFinished = 15,
    OrvelPlatformConnected = 16,  // no longer reported
    GachaSpin = 17,
    BossEncounter = 18,
};

// The kind named `text`: a value's name (case-sensitive) or its decimal number.
// nullopt for anything else.
std::optional<AchievementActionType> ParseAchievementActionType(std::string_view text);

}  // namespace pimo
