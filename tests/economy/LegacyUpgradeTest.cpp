#include <gtest/gtest.h>

#include <string>

#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "economy/ShopItemUpgradeUI.hpp"
#include "economy/UpgradeItemUI.hpp"
#include "economy/UpgradeUI.hpp"
#include "game/StartupWorld.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace pimo::test {
namespace {

// The older upgrade screens have no way in: built by hand, a row raises a level for
// free up to the last record, and a sale row prices its next purchase.
TEST(LegacyUpgrade, RowsRaiseLevelsToTheLastRecordAndSaleRowsPriceTheNextPurchase) {
    StartupWorld w;
    w.Build();
    ASSERT_TRUE(w.RunStartup());
    EXPECT_FALSE(w.Registered(Paths::UI_UPGRADE)) << "the screen manager creates no screen under its path";

    platform::GameObject* object = platform::Prefabs::Instantiate(std::string(Paths::UIPrefab) + std::string(Paths::UI_UPGRADE));
    ASSERT_NE(object, nullptr);
    auto* screen = object->GetComponent<UpgradeUI>();
    screen->SetUIManager(&w.ui());
    ASSERT_GT(screen->listContainer->childCount(), 0) << "one row per power-up";
    auto* row = screen->listContainer->GetChild(0)->gameObject().GetComponent<UpgradeItemUI>();
    ASSERT_NE(row, nullptr);

    // A model of two records, the second without cost: level 0 costs, level 1 is the last.
    PlayerSession& session = w.session();
    session.UpdatePowerUpLevel(1, 0);
    row->SetUpgradeModel("Magnet", "Pulls coins", 1, {PowerUpLevelModel{{15, 1000}, {5, 250}, 10.0f}, PowerUpLevelModel{}});
    EXPECT_EQ(row->powerUpName->text(), "Magnet");
    EXPECT_EQ(row->powerUpCost->text(), " : 5\n : 250\n");
    EXPECT_TRUE(row->upgradeButton->interactable());
    const int coins = w.session().Coin();
    row->OnUpgradeClicked();
    EXPECT_EQ(session.GetPowerUpLevel(1), 1);
    EXPECT_EQ(w.session().Coin(), coins) << "nothing is taken";
    EXPECT_EQ(row->powerUpCost->text(), "Max Level");
    EXPECT_FALSE(row->upgradeButton->interactable());
    row->OnUpgradeClicked();
    EXPECT_EQ(session.GetPowerUpLevel(1), 1) << "no level past the last record";

    platform::GameObject& saleObject = w.world.Create("Sale");
    ShopItemUpgradeUI::BuildTemplate(saleObject);
    auto* sale = saleObject.GetComponent<ShopItemUpgradeUI>();
    sale->SetUIManager(&w.ui(), nullptr);
    sale->SetUpgradeSaleData(42, {100, 200, 300});
    for (const auto& [bought, price] : {std::pair{0, "100"}, {1, "200"}, {2, "300"}, {5, "300"}}) {
        session.UpdateShopPurchase(42, bought);
        sale->UpdateSaleData();
        EXPECT_EQ(sale->itemPrice->text(), price) << bought << " bought";
    }
}

}  // namespace
}  // namespace pimo::test
