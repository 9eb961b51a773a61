#include <gtest/gtest.h>

#include "core/IInventoryItemManager.hpp"
#include "core/Paths.hpp"
#include "economy/InventoryUI.hpp"
#include "economy/OnlineGameWorld.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

namespace pimo::test {
namespace {

class InventoryScreenTest : public OnlineGameTest {
protected:
    void SetUp() override {
        OnlineGameTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this return the
        // lines below would work on a game that never signed in.
        if (HasFatalFailure()) return;
        // 120 Pimo parts, on both sides.
        Parts(0).qty = 120;
        // Uploads the new total and waits for the reply, so that ServerParts(3001) starts at 120
        // as well; the refused trade is measured against that figure.
        w.manager->inventoryItemManager()->NewSavePartsToServer(PartsType::PimoPowerUpParts);
        ASSERT_TRUE(Settle());
        w.ui().ShowUI(Paths::UI_INVENTORY);
        screen = w.ui().GetUI<InventoryUI>(Paths::UI_INVENTORY);
        ASSERT_NE(screen, nullptr);
        // Entry 0 is the event part; the Pimo parts come next.
        pimo = 1;
        ASSERT_EQ(screen->NameOf(pimo), "LABEL_PARTS_PIMO");
        screen->SetActiveItem(pimo);
    }
    PartsSession& Parts(std::size_t position) { return w.session().PartsSessionsList()[position]; }
    // Gives -1 both for an item the account lacks and for an entry without a quantity, so neither
    // can pass for a real zero.
    int ServerParts(int itemId) {
        const StandInAccount account = *server.Account(guest);
        for (const auto& part : account.at("part"))
            if (part.value("item_id", 0) == itemId) return part.value("qty", -1);
        return -1;
    }

    InventoryUI* screen = nullptr;
    int pimo = 0;
};

TEST_F(InventoryScreenTest, ThePlusStepsPastWhatThePartsAllowOnceAndTheTradePaysOnBothSides) {
    EXPECT_EQ(screen->itemCount(pimo)->text(), "120");
    struct Step {
        bool plus;
        int amount;
        const char* parts;
        bool insufficient;
        bool dimmed;
    };
    // Each step trades 50 parts for one gacha coin. With 120 parts two steps fit (100); the third
    // shows 150 and dims the button, a fourth plus stays at 3, and one minus makes the trade
    // possible again.
    const Step steps[] = {{true, 1, "50", false, false},  {true, 2, "100", false, false},
                          {true, 3, "150", true, true},   {true, 3, "150", true, true},
                          {false, 2, "100", false, false}};
    for (const Step& s : steps) {
        if (s.plus) screen->ExchangePlusButton(); else screen->ExchangeMinusButton();
        EXPECT_EQ(screen->exchangePartsValue(), s.amount);
        EXPECT_EQ(screen->exchangePartsValueText()->text(), s.parts);
        EXPECT_EQ(screen->isInsufficient(), s.insufficient);
        EXPECT_EQ(screen->exchangeButtonDimmer()->activeSelf(), s.dimmed);
    }
    EXPECT_NE(screen->exchangeGachaCoinValueText()->text().find("2 <sprite=2>"), std::string::npos);

    const int gachaBefore = wallet->GachaCoin();
    screen->ExchangeInventory();
    Confirm();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(server.Count("inventory/trade"), 1u);
    const StandInRecord sent = server.Records("inventory/trade").front();
    EXPECT_EQ(sent.claims["qty"], 100);
    EXPECT_EQ(sent.claims["value"], 2);
    EXPECT_EQ(sent.claims["item_id"], 3001);
    EXPECT_EQ(Parts(0).qty, 20);
    EXPECT_EQ(ServerParts(3001), 20);
    EXPECT_EQ(wallet->GachaCoin(), gachaBefore + 2);
    EXPECT_EQ(ServerInt("gachacoin"), gachaBefore + 2);
    EXPECT_EQ(screen->exchangePartsValue(), 0) << "the trade resets";
    EXPECT_EQ(screen->itemCount(pimo)->text(), "20");
}

TEST_F(InventoryScreenTest, ARefusedTradeChangesNeitherPartsNorGachaCoinsAndOnlyRealEntriesTrade) {
    server.SetKnobs("inventory/trade", {.code = -1, .message = "refused"});
    screen->ExchangePlusButton();
    const int gachaBefore = wallet->GachaCoin();
    screen->ExchangeInventory();
    Confirm();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Parts(0).qty, 120);
    EXPECT_EQ(ServerParts(3001), 120);
    EXPECT_EQ(wallet->GachaCoin(), gachaBefore);

    screen->ExchangePartsToServer(999, 1);
    screen->UseInventory(999);
    ASSERT_TRUE(Settle());
    // The one request counted here is the refused trade from above.
    EXPECT_EQ(server.Count("inventory/trade"), 1u) << "a position the list does not have sends nothing";
    EXPECT_TRUE(w.Shown(Paths::UI_INVENTORY));
    EXPECT_TRUE(screen->inventoryScrollRect()->vertical()) << "more than eight item views scroll";
}

TEST_F(InventoryScreenTest, BackFromTheMenuShowsTheMenuAndUseOnTheCoinJarPartsOpensTheGachaScreen) {
    screen->BackButton();
    EXPECT_FALSE(w.Shown(Paths::UI_INVENTORY));
    EXPECT_TRUE(w.Shown(Paths::UI_MAIN_MENU));
    w.ui().ShowUI(Paths::UI_INVENTORY);
    int jar = -1;
    // Looks the entry up by its label because its place depends on which entries are shown; -1
    // stops the test before it is used as a position.
    for (int k = 0; k < screen->shownCount(); ++k)
        if (screen->NameOf(k) == "LABEL_PARTS_COIN_JAR") jar = k;
    ASSERT_GE(jar, 0);
    screen->SetActiveItem(jar);
    screen->UseInventory(jar);
    EXPECT_FALSE(w.Shown(Paths::UI_INVENTORY));
    EXPECT_TRUE(w.Shown(Paths::UI_GACHAPON));
    EXPECT_TRUE(w.Shown(Paths::UI_COINCOLLECTOR));
}

}  // namespace
}  // namespace pimo::test
