/*
 * Checks the currency bar's counters against a wallet in a world with all screens but no server.
 * The setters of the wallet drive the bar: a changed balance redraws its counter at once, and a
 * fall also starts a label with the amount spent. Changes to the unsynced delta wait for the next
 * ShowUI, which is also when the gacha coin counter is shown or hidden to suit the active screen.
 */
#include <gtest/gtest.h>

#include "core/Paths.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "economy/CurrencyUI.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/Text.hpp"
#include "shell/ScreenWorld.hpp"

namespace pimo::test {
namespace {

class CurrencyBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screens have to exist before the bar is looked up, and the wallet starts from the
        // session's balances before a test sets its own.
        s.CreateAll();
        wallet = &s.world.Create("Wallet").AddComponent<CurrencyServerManager>();
        wallet->LoadLocalBalances(s.gm.session);
        bar = s.ui->GetUI<CurrencyUI>(Paths::UI_CURRENCY);
        ASSERT_NE(bar, nullptr);
    }
    // The preferences are shared by the whole process, so they are cleared for the next test.
    void TearDown() override { platform::Preferences::Instance().Reset(); }

    ScreenWorld s;
    // Plain pointers into the world above, which owns both objects; they are good for as long as s
    // lives.
    CurrencyServerManager* wallet = nullptr;
    CurrencyUI* bar = nullptr;
};

TEST_F(CurrencyBarTest, CountersFollowTheWalletInDigitGroupsAndAFallShowsTheAmountSpent) {
    wallet->SetCoin(12500);
    wallet->SetDiamond(1234567);
    wallet->SetGachaCoin(7);
    s.ui->ShowUI(Paths::UI_CURRENCY);
    // Gives the bar its first frames, so the later changes count as changes and not as the first
    // drawing.
    s.world.Step(2);
    EXPECT_EQ(bar->coinText()->text(), "12 500");
    EXPECT_EQ(bar->diamondText()->text(), "1 234 567");
    EXPECT_FALSE(bar->animatedCoinText()->gameObject().activeSelf()) << "the first redraw never animates";

    wallet->SetCoin(10000);
    EXPECT_EQ(bar->coinText()->text(), "10 000");
    // The label shows the difference, 10000 - 12500, in the same digit groups as the counters.
    EXPECT_EQ(bar->animatedCoinText()->text(), "-2 500");
    EXPECT_TRUE(bar->animatedCoinText()->gameObject().activeInHierarchy());
    EXPECT_TRUE(bar->animatedCoinTextAnimator()->IsTriggerSet(CurrencyUI::kUsedTrigger));
    // Steps a little past the label's playing time, so the check does not fall on its very last
    // frame.
    s.world.StepSeconds(CurrencyUI::kUsedSeconds + 0.2);
    EXPECT_FALSE(bar->animatedCoinText()->gameObject().activeSelf()) << "the spend label goes once it has played";

    wallet->SetCoin(15000);  // a sync that raises the coins
    EXPECT_EQ(bar->coinText()->text(), "15 000");
    EXPECT_FALSE(bar->animatedCoinText()->gameObject().activeSelf());
    // A rise must not start the spend animation, nor may the trigger of the earlier fall still be
    // set.
    EXPECT_FALSE(bar->animatedCoinTextAnimator()->IsTriggerSet(CurrencyUI::kUsedTrigger));

    wallet->SetDiamond(1234560);
    // 1234560 - 1234567: a small fall in a large balance is shown in full, as the difference and
    // not the new total.
    EXPECT_EQ(bar->animatedDiamondText()->text(), "-7");

    // A delta change alone announces nothing; the next show draws it.
    wallet->AddDeltaCoin(250);
    EXPECT_EQ(bar->coinText()->text(), "15 000");
    s.ui->ShowUI(Paths::UI_CURRENCY);
    // The counter shows confirmed coins and delta together: 15000 + 250.
    EXPECT_EQ(bar->coinText()->text(), "15 250");

    // Hidden, it still follows the wallet.
    s.ui->HideUI(Paths::UI_CURRENCY);
    wallet->SetGachaCoin(1500);
    EXPECT_EQ(bar->gachaCoinText()->text(), "1 500");
}

TEST_F(CurrencyBarTest, TheGachaCoinCounterShowsOnlyOverAScreenThatSpendsGachaCoins) {
    struct Case {
        const char* activeScreen;  // nullptr: the main menu alone
        bool gachaCounter;
    };
    const Case cases[] = {{nullptr, false},
                          {"LootBox/GachaponUI", true},
                          {"Inventory/InventoryUI", true},
                          {"CharacterSelect/CharacterSelectUI", true},
                          {"Shop/ShopUI_3D", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activeScreen ? c.activeScreen : "main menu");
        // Switches off the screens of all the cases first; one left active from an earlier round
        // could keep the counter visible and hide a failure.
        for (const Case& other : cases)
            if (other.activeScreen)
                if (platform::GameObject* object = s.Object(other.activeScreen)) object->SetActive(false);
        if (c.activeScreen) {
            platform::GameObject* object = s.Object(c.activeScreen);
            ASSERT_NE(object, nullptr);
            object->SetActive(true);
        }
        // Called after the screens are switched, so the bar decides by the state set for this
        // round.
        s.ui->ShowUI(Paths::UI_CURRENCY);
        EXPECT_EQ(bar->gachaCoinShown(), c.gachaCounter);
    }
}

}  // namespace
}  // namespace pimo::test
