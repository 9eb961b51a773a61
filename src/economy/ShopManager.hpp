#pragma once
// The shop's data service: the three catalogues that ship with the game, the
// reset of the daily shelf's purchase counters when the local day changes,
// and the promotional banner fetched from the server ("update/check").
#include <optional>
#include <string_view>
#include <vector>

#include "core/IShopManager.hpp"
#include "platform/events/Event.hpp"
#include "platform/json/JsonValue.hpp"

namespace pimo {

class IGameplayManager;
class IUIManager;

class ShopManager final : public IShopManager {
public:
    static constexpr std::string_view kShopItemResource = "ShopItem";
    static constexpr std::string_view kDailyPriceResource = "ShopItemDailyPrice";
    static constexpr std::string_view kDailyItemResource = "ShopItemDaily";

    // Subscribes to the day change.
    ShopManager();
    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadShopItemData() override;
    const std::optional<std::vector<ShopItem>>& shopItemList() const override { return m_shopItemList; }
    const std::optional<std::vector<DailyShopItem>>& dailyShopItemList() const override { return m_dailyShopItemList; }
    const std::optional<std::vector<DailyShopItemPrice>>& dailyShopItemPriceList() const override {
        return m_dailyShopItemPriceList;
    }
    const ShopAdsData& shopAds() const override { return m_shopAds; }
    bool shopAdsLoadComplete() const override { return m_shopAdsLoadComplete; }

    // Sends the banner request and ends at once; shopAdsLoadComplete turns true on its reply.
    platform::Routine LoadPopUpAds();
    void OnLoadPopUpAdsSuccess(const platform::json::JsonValue& reply);
    void DayChangedListener();

    void LoadShopItem();
    void LoadDailyShopItemPrice();
    void LoadDailyShopItem();
    // Logs whether a "CostumePackages" resource exists; keeps nothing.
    void LoadCostumePackages();

private:
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IGameplayManager* m_gameplayManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    std::optional<std::vector<ShopItem>> m_shopItemList;
    std::optional<std::vector<DailyShopItem>> m_dailyShopItemList;
    std::optional<std::vector<DailyShopItemPrice>> m_dailyShopItemPriceList;
    ShopAdsData m_shopAds;
    bool m_shopAdsLoadComplete = false;
    platform::Subscription m_onDayChanged;
};

}  // namespace pimo
