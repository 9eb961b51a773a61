/*
 * Builds a small shop card with a price label and a "+" button, and fills in the price that
 * matches how often the player has bought the sale. SetUIManager finds the player session and
 * SetUpgradeSaleData stores the id and prices. UpdateSaleData reads both to write the label, so it
 * has to be called after them and again whenever the purchase count changes.
 */
#include "economy/ShopItemUpgradeUI.hpp"

#include <string>

#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/CloneMap.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Theme.hpp"

namespace pimo {

using platform::Vector2;

void ShopItemUpgradeUI::BuildTemplate(platform::GameObject& root) {
    ScreenTemplates::Place(root, Vector2(0.0f), Vector2(300.0f, 360.0f));
    platform::Image& card = root.AddComponent<platform::Image>();
    card.SetColor(Theme::kCardTop);
    card.SetCornerRadius(Theme::kCorner);
    ShopItemUpgradeUI& row = root.AddComponent<ShopItemUpgradeUI>();
    row.itemPrice = &ScreenTemplates::AddLabel(root, "itemPrice", Vector2(0.0f, 40.0f), Vector2(260.0f, 80.0f),
                                               Theme::FontSize(Theme::TextRole::Number));
    Theme::StyleText(*row.itemPrice, Theme::TextRole::Number);
    platform::Text* caption = nullptr;
    row.buyButton = &ScreenTemplates::AddButton(root, "buyButton", Vector2(0.0f, -110.0f), Vector2(240.0f, 100.0f), caption,
                                                Theme::ButtonKind::Primary);
    Theme::StyleButton(*row.buyButton, Theme::ButtonKind::Primary);
    caption->SetText("+");
}

// After a clone, these pointers still aim at the template's widgets until the map redirects them;
// a new widget pointer in the class needs its own line here.
void ShopItemUpgradeUI::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(buyButton);
    map.RemapInPlace(itemPrice);
}

void ShopItemUpgradeUI::SetUIManager(IUIManager* uiManager, IShopUI* shopUI) {
    m_uiManager = uiManager;
    m_shopUI = shopUI;
    IMainGameManager* game = uiManager ? uiManager->GetMainGameManager() : nullptr;
    m_session = game ? &game->playerSession() : nullptr;
}

void ShopItemUpgradeUI::SetUpgradeSaleData(int id, std::vector<int> prices) {
    m_saleData = UpgradeSaleData{id, std::move(prices)};
    if (!buyButton) return;
    // Clearing first keeps one handler on the button when the same row is given new sale data.
    buyButton->onClick().RemoveAllListeners();
    // The button's handler holds a weak reference, so a click after the row is gone finds null and
    // does nothing.
    platform::Weak<ShopItemUpgradeUI> self(this);
    buyButton->onClick().AddListener([self] {
        if (ShopItemUpgradeUI* row = self.get()) row->OnBuyButtonClick();
    });
}

void ShopItemUpgradeUI::UpdateSaleData() {
    // Id 0 means no sale has been set; the label then keeps its present text.
    if (m_saleData.id == 0 || !itemPrice) return;
    // Without a session the count is 0, so the label shows GetPriceAt(0); after two purchases it
    // shows GetPriceAt(2).
    const int bought = m_session ? m_session->GetShopPurchase(m_saleData.id) : 0;
    itemPrice->SetText(std::to_string(m_saleData.GetPriceAt(bought)));
}

}  // namespace pimo
