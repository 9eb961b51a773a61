/*
 * Maps text to an enumerator through one table, first by name and then by number, so both
 * spellings accept the same set of kinds.
 */
#include "core/AchievementActionType.hpp"

#include <array>
#include <utility>

#include "platform/text/NumberParse.hpp"

namespace pimo {

namespace {

using Type = AchievementActionType;

// The size must follow the rows: a spare element would hold an empty name and the value 0, and
// both would then parse.
constexpr std::array<std::pair<std::string_view, Type>, 18> kNames{{
    {"TimeRunning", Type::TimeRunning},
    {"CoinSpent", Type::CoinSpent},
    {"CoinCollectedInOneRun", Type::CoinCollectedInOneRun},
    {"CostumeUsed", Type::CostumeUsed},
    {"LevelThreeFriendshipReached", Type::LevelThreeFriendshipReached},
    {"LootboxOpened", Type::LootboxOpened},
    {"PearlCollected", Type::PearlCollected},
    {"ObstacleHit", Type::ObstacleHit},
    {"PrerunPowerUsed", Type::PrerunPowerUsed},
    {"FriendshipPowerUsed", Type::FriendshipPowerUsed},
    {"PortalUsedInOneRun", Type::PortalUsedInOneRun},
    {"BossDefeated", Type::BossDefeated},
    {"EventMissionFinished", Type::EventMissionFinished},
    {"DailyTaskFinished", Type::DailyTaskFinished},
    {"AchievementsFinished", Type::AchievementsFinished},
    {"OrvelPlatformConnected", Type::OrvelPlatformConnected},
    {"GachaSpin", Type::GachaSpin},
    {"BossEncounter", Type::BossEncounter},
}};

}  // namespace

std::optional<AchievementActionType> ParseAchievementActionType(std::string_view text) {
    for (const auto& [name, type] : kNames)
        if (name == text) return type;
    // The number is looked up rather than cast, so no value outside the table gets through: "14"
    // gives DailyTaskFinished, while "0" and "19" give nullopt.
    if (const std::optional<int32_t> number = platform::NumberParse::ToInt32(text)) {
        for (const auto& entry : kNames)
            if (static_cast<int>(entry.second) == *number) return entry.second;
    }
    return std::nullopt;
}

}  // namespace pimo
