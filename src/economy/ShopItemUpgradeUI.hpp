#pragma once
// An older shop row: the price of an upgrade sale for the number of times it
// was bought already. Nothing in the game creates one; its buy button does nothing.
#include "economy/UpgradeSaleData.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class Button;
class Text;
}  // namespace platform

class IShopUI;
class IUIManager;
class PlayerSession;

class ShopItemUpgradeUI final : public platform::Component {
public:
    PIMO_COMPONENT(ShopItemUpgradeUI)

    // Builds a row: its price text and buy button.
    static void BuildTemplate(platform::GameObject& root);

    void SetUIManager(IUIManager* uiManager, IShopUI* shopUI);
    void SetUpgradeSaleData(int id, std::vector<int> prices);
    void OnBuyButtonClick() {}
    // The price of the next purchase, when the sale has an id.
    void UpdateSaleData();

    platform::Button* buyButton = nullptr;
    platform::Text* itemPrice = nullptr;
    const UpgradeSaleData& saleData() const { return m_saleData; }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    UpgradeSaleData m_saleData;
    IUIManager* m_uiManager = nullptr;
    IShopUI* m_shopUI = nullptr;
    PlayerSession* m_session = nullptr;
};

}  // namespace pimo
