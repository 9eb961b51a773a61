#pragma once
// The shop ("Shop/ShopUI"): coin packs sold for diamonds, a daily shelf of
// two parts sold for coins with a count-down to the next local midnight, two
// free rewards for a video, the promotional banner, a way to the inventory,
// and the shopkeeper's 3D scene behind the tiles. Opened from the main menu
// and from the not-enough-diamonds popup over a run, the gacha screen or the
// costume screen; closing it returns to whichever was open.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/Sprite.hpp"
#include "shell/BasicScreenUI.hpp"
#include "shell/PopUpShop.hpp"

namespace pimo {

namespace platform {
class Animator;
class Button;
class Image;
class RawImage;
class Text;
}  // namespace platform

class IGameplayManager;
class IMainGameManager;
class ShopManager;
class IShopManager;
class Popup;
struct PartsSession;

class ShopUI final : public BasicScreenUI {
public:
    PIMO_COMPONENT(ShopUI)

    using SpritePtr = std::shared_ptr<const platform::Sprite>;

    static constexpr int kFreeCoinAmount = 1000;
    static constexpr int kFreeTokenAmount = 1;
    static constexpr float kVideoWaitSeconds = 5.0f;
    static constexpr const char* kFreeCoinAosUnit = "pimo-freecoin-aos";
    static constexpr const char* kFreeCoinIosUnit = "pimo-freecoin-ios";
    static constexpr const char* kFreeTokenAosUnit = "pimo-freetoken-aos";
    static constexpr const char* kFreeTokenIosUnit = "pimo-freetoken-ios";

    // The shop message popup hears it; the shop never raises it.
    static inline auto& showPopUp = PopUpShop::showPopUp;

    // One tile of the coin packs or of the daily shelf.
    struct Tile {
        platform::GameObject* root = nullptr;
        platform::Text* priceText = nullptr;  // "BuyItemImage/ItemPriceText"
        platform::Text* valueText = nullptr;  // "ItemValue"
        platform::Button* buyButton = nullptr;  // "BuyItem"
        platform::Image* icon = nullptr;        // "ItemIcon"
        platform::Animator* animator = nullptr;  // "ItemIconAnimation"
        platform::Image* animatedIcon = nullptr;
    };

    struct Layout {
        platform::RawImage* shopRawImage = nullptr;
        platform::Button* backButton = nullptr;
        platform::Button* inventoryButton = nullptr;
        platform::Button* AdsTokenButton = nullptr;
        platform::Button* AdsCoinButton = nullptr;
        platform::Button* openPopUpAdsButton = nullptr;
        platform::Text* titleText = nullptr;
        platform::Text* endsinText = nullptr;
        platform::Text* itemDailyRemainingTimeText = nullptr;
        std::vector<platform::GameObject*> shopItems;       // the coin-pack tiles
        std::vector<platform::GameObject*> dailyShopItems;  // the two shelf tiles
    };
    static void BuildTemplate(platform::GameObject& root);
    void SetLayout(const Layout& layout) { m_layout = layout; }
    const Layout& layout() const { return m_layout; }
    // The icon of each coin-pack tile.
    std::vector<SpritePtr> itemImages;

    // --- IChangeUI ---
    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override;
    void BackButton();
    void ShowInventory();

    // --- coin packs ---
    void CreateShopItemList();
    void SetItemPrice();
    void SetShopItemImage();
    void SetItemValue();
    int GetCoinPackagePrice(int index) const;
    void BuyShopItemButton(int index);
    const std::vector<Tile>& shopTiles() const { return m_shopTiles; }

    // --- daily shelf ---
    void CreateDailyItemContentList();
    void InitializeDailyItemSpriteList();
    void UpdateDailyItemUI();
    // The price of the (count+1)-th purchase of a slot today; -1 sold out or no such step.
    int GetDailyItemPrice(int count) const;
    // Monday 0 .. Sunday 6, of the device's local date.
    int currentDayOfWeek() const;
    static int DayOfWeekIndex(int sundayFirstWeekday) { return (sundayFirstWeekday + 6) % 7; }
    // The part sold in slot `index` today (an index into the session's parts), or -1.
    int DailyPartOf(int index) const;
    int DailySlotPrice(int index) const;
    void BuyDailyItemButtonListener(int index);
    const std::vector<Tile>& dailyTiles() const { return m_dailyTiles; }

    // --- count-down ---
    void TryUpdateTimer();
    void UpdateTimerText();
    // "HH:MM:SS" of the seconds to the next day, the hours below 24.
    static std::string TimerText(std::int64_t secondsToNextDay);
    void SetLangText();

    // --- free rewards and the banner ---
    // The shop's notice popup: "Sorry" and the text of `messageLangID`.
    void ShowPopup(std::string_view messageLangID, std::function<void()> onPositiveClick = {});
    void GetFreeCoinAd();
    void GetFreeTokenAd();
    void HandleFreeCoinAdCompleted();
    void HandleFreeTokenAdCompleted();
    void HandleFreeCoinAdSkipped();
    void HandleFreeTokenAdSkipped();
    void ShowPopUpAds();
    platform::Routine DownloadAdsImage();

    void Awake() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    enum class FreeReward { Coin, Token };
    void GetFreeAd(FreeReward reward);
    platform::Routine WaitForAdThenShowFreeAds(FreeReward reward);
    platform::Routine TryShowFreePlacementAds(FreeReward reward);
    void HandleFreeAdCompleted(FreeReward reward);
    void HandleFreeAdSkipped();
    // The "not enough" popup of a purchase, with the failed text and the currency's name.
    bool ShowBuyFailure(Popup& popup, std::string_view failedKey, std::string_view currencyKey);
    void BuyCoinPack(int index);
    void BuyDailyItem(int index, int part, int price);
    void GrantDailyItem(int index, int part, int price);
    void PlaySuccess(const Tile* tile, std::string_view sound);
    std::string Text(std::string_view key) const;
    void PlaySound(std::string_view name) const;
    bool Active(std::string_view path) const;
    void ReportScreen(std::string_view screen) const;
    static Tile CollectTile(platform::GameObject& root);

    Layout m_layout;
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IGameplayManager* m_gameplayManager = nullptr;  // borrowed
    IShopManager* m_shopManager = nullptr;          // borrowed
    bool m_shopItemsInitialized = false;
    bool m_dailyItemsInitialized = false;
    std::vector<Tile> m_shopTiles;
    std::vector<Tile> m_dailyTiles;
    std::vector<SpritePtr> m_dailyItemSpriteList;  // per part of the session
    float m_elapsedTime = 0.0f;
    float m_lastRealtimeSinceStartup = 0.0f;
};

}  // namespace pimo
