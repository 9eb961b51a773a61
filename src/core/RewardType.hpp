#pragma once
// Kinds of reward in daily tasks, achievements and the mailbox.
#include <optional>
#include <string_view>

namespace pimo {

enum class RewardType {
    Coins = 10,
    Diamonds = 11,
    UpgradeParts = 12,
    Tier1Box = 90,  // the five boxes are no longer handed out
    Tier2Box = 91,
    Tier3Box = 92,
    Tier4Box = 93,
    Tier5Box = 94,
    GachaCoins = 13,
    UpgradePartsPimo = 0,  // 0 to 5 match the heroes' power-up parts
    UpgradePartsNessa = 1,
    UpgradePartsBrumo = 2,
    UpgradePartsZeph = 3,
    UpgradePartsTansy = 4,
    UpgradePartsLulo = 5,
};

// The value's name, e.g. "GachaCoins"; empty for a value outside the list.
std::string_view RewardTypeName(RewardType type);
// By exact (case-sensitive) name or by decimal number of a listed value.
std::optional<RewardType> ParseRewardType(std::string_view text);

}  // namespace pimo
