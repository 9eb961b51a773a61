/*
 * Maps a task type's name to its enum value by a linear search through a fixed table; case counts,
 * and a name without a row gives nullopt.
 */
#include "core/DailyTaskType.hpp"

#include <array>
#include <utility>

namespace pimo {

namespace {

using Type = DailyTaskType;

// The row count is written out by hand: an extra row without raising 21 does not compile, while a
// count above the rows leaves pairs with an empty name at the end, which an empty text would then
// match.
constexpr std::array<std::pair<std::string_view, Type>, 21> kNames{{
    {"TimeRunning", Type::TimeRunning},
    {"ScoreGained", Type::ScoreGained},
    {"TimeRunningWithoutCrash", Type::TimeRunningWithoutCrash},
    {"UnusedItemCollected", Type::UnusedItemCollected},
    {"CoinCollected", Type::CoinCollected},
    {"ObstacleJumped", Type::ObstacleJumped},
    {"BossDefeated", Type::BossDefeated},
    {"ObstacleSlid", Type::ObstacleSlid},
    {"PrerunPowerUsed", Type::PrerunPowerUsed},
    {"PortalUsed", Type::PortalUsed},
    {"FriendshipPowerUsed", Type::FriendshipPowerUsed},
    {"ItemComicBook", Type::ItemComicBook},
    {"ItemWateringCan", Type::ItemWateringCan},
    {"ItemGoggle", Type::ItemGoggle},
    {"ItemFrisbee", Type::ItemFrisbee},
    {"ItemBowl", Type::ItemBowl},
    {"UnusedItemScrew", Type::UnusedItemScrew},
    {"UnusedItemSmartphone", Type::UnusedItemSmartphone},
    {"UnusedItemSnack", Type::UnusedItemSnack},
    {"UnusedItemBattery", Type::UnusedItemBattery},
    {"ItemShuriken", Type::ItemShuriken},
}};

}  // namespace

std::optional<DailyTaskType> ParseDailyTaskType(std::string_view text) {
    for (const auto& [name, type] : kNames)
        if (name == text) return type;
    return std::nullopt;
}

}  // namespace pimo
