#pragma once
// The shop catalogue service: the coin packs, the weekly plan of the daily
// shelf and its price steps, and the promotional banner of the server.
#include <optional>
#include <vector>

#include "core/ShopItems.hpp"
#include "platform/engine/Routine.hpp"

namespace pimo {

class IMainGameManager;

class IShopManager {
public:
    virtual ~IShopManager() = default;
    // Keeps the game manager, its run controller and its 2D screen manager.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Loads the coin packs, the daily price steps and the weekly plan;
    // finishes in its first step.
    virtual platform::Routine LoadShopItemData() = 0;
    // Each unset until its resource was read.
    virtual const std::optional<std::vector<ShopItem>>& shopItemList() const = 0;
    virtual const std::optional<std::vector<DailyShopItem>>& dailyShopItemList() const = 0;
    virtual const std::optional<std::vector<DailyShopItemPrice>>& dailyShopItemPriceList() const = 0;
    virtual const ShopAdsData& shopAds() const = 0;
    virtual bool shopAdsLoadComplete() const = 0;
};

}  // namespace pimo
