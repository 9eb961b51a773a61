#pragma once
// Kinds of daily-task progress reported through the progress hub. The values
// are stored in daily-task data, so they never change.
#include <optional>
#include <string_view>

namespace pimo {

enum class DailyTaskType : int {
    TimeRunning = 1,
    ScoreGained = 2,
    TimeRunningWithoutCrash = 3,
    UnusedItemCollected = 4,  // no longer reported
    CoinCollected = 5,
    ObstacleJumped = 6,
    BossDefeated = 7,
    ObstacleSlid = 8,
    PrerunPowerUsed = 9,  // no longer reported
    PortalUsed = 10,
    FriendshipPowerUsed = 11,
    ItemComicBook = 12,
    ItemWateringCan = 13,
    ItemGoggle = 14,
    ItemFrisbee = 15,
    ItemBowl = 16,
    UnusedItemScrew = 17,       // no longer reported
    UnusedItemSmartphone = 18,  // no longer reported
    UnusedItemSnack = 19,       // no longer reported
    UnusedItemBattery = 20,     // no longer reported
    ItemShuriken = 21,
};

// By exact name; nullopt for anything else.
std::optional<DailyTaskType> ParseDailyTaskType(std::string_view text);

}  // namespace pimo
