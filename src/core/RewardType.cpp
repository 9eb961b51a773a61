/*
 * Maps reward kinds to names and back through one table that both directions search.
 */
#include "core/RewardType.hpp"

#include <array>
#include <utility>

#include "platform/text/NumberParse.hpp"

namespace pimo {

namespace {
// A new enum value needs an entry here and a larger array size; without one it has no name and
// cannot be parsed, not even by number.
constexpr std::array<std::pair<RewardType, std::string_view>, 15> kNames{{
    {RewardType::Coins, "Coins"},
    {RewardType::Diamonds, "Diamonds"},
    {RewardType::UpgradeParts, "UpgradeParts"},
    {RewardType::Tier1Box, "Tier1Box"},
    {RewardType::Tier2Box, "Tier2Box"},
    {RewardType::Tier3Box, "Tier3Box"},
    {RewardType::Tier4Box, "Tier4Box"},
    {RewardType::Tier5Box, "Tier5Box"},
    {RewardType::GachaCoins, "GachaCoins"},
    {RewardType::UpgradePartsPimo, "UpgradePartsPimo"},
    {RewardType::UpgradePartsNessa, "UpgradePartsNessa"},
    {RewardType::UpgradePartsBrumo, "UpgradePartsBrumo"},
    {RewardType::UpgradePartsZeph, "UpgradePartsZeph"},
    {RewardType::UpgradePartsTansy, "UpgradePartsTansy"},
    {RewardType::UpgradePartsLulo, "UpgradePartsLulo"},
}};
}  // namespace

std::string_view RewardTypeName(RewardType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    return {};
}

std::optional<RewardType> ParseRewardType(std::string_view text) {
    for (const auto& [value, name] : kNames)
        if (name == text) return value;
    // Tried only when no name matches. The number must belong to a listed value: "13" gives
    // GachaCoins, while "6" gives nullopt.
    if (auto number = platform::NumberParse::ToInt32(text))
        for (const auto& [value, name] : kNames)
            if (static_cast<int>(value) == *number) return value;
    return std::nullopt;
}

}  // namespace pimo
