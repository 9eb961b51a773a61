#pragma once
// The templates of the pickups: coins, gacha coins, the loot box, the
// daily-task item, the bike, the five friends' items, the helmet and the
// power ball, each with its own shape and colour, and Zeph's clone.
#include <string_view>

namespace pimo {

class PickupPrefabs {
public:
    static constexpr std::string_view Coin = "Prefab/Item/Coin";
    static constexpr std::string_view LootBox = "Prefab/Item/LootBox";
    static constexpr std::string_view Bike = "Prefab/Item/FriendshipPowerUp/Potion";
    static constexpr std::string_view Magnet = "Prefab/Item/FriendshipPowerUp/Magnet";
    static constexpr std::string_view Shoes = "Prefab/Item/FriendshipPowerUp/Shoes";
    static constexpr std::string_view Gasing = "Prefab/Item/FriendshipPowerUp/Gasing";
    static constexpr std::string_view Jetpack = "Prefab/Item/FriendshipPowerUp/Jetpack";
    static constexpr std::string_view CoinBlaster = "Prefab/Item/FriendshipPowerUp/CoinBlaster";
    static constexpr std::string_view DailyTaskItem = "Prefab/Item/DailyTask/DailyTaskItem";
    static constexpr std::string_view GachaCoin = "Prefab/Item/GachaCoin";
    static constexpr std::string_view Helmet = "Prefab/Item/Helmet";
    static constexpr std::string_view PowerBall = "Prefab/Item/PowerBall";
    static constexpr std::string_view ZephClone = "Prefab/Item/FriendshipPowerUp/ZephClone";

    // Registers every template (again after Prefabs::Clear).
    static void Register();
};

}  // namespace pimo
