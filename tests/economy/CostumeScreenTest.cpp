#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/Paths.hpp"
#include "economy/CharacterSelectIcon.hpp"
#include "economy/CharacterSelectUI.hpp"
#include "economy/CharacterSelectUI3D.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "economy/OnlineGameWorld.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "platform/web/WebPump.hpp"
#include "shell/Popup.hpp"
#include "support/StandInGameServer.hpp"

namespace pimo::test {
namespace {

using State = CharacterSelectUI::CostumeState;

// Builds a row that differs from the others just in its unlock level and sale window. Both prices
// are always filled in, coins for the normal one and diamonds for buying now; without dates the
// row has no window.
CharacterPrice Row(int unlock, std::string start = {}, std::string end = {}) {
    CharacterPrice row;
    row.active = 1;
    row.item_id = 5002;
    row.unlock_multiplier = unlock;
    row.currency = "c";
    row.price = 100;
    row.currency_now = "d";
    row.price_now = 10;
    row.sale_start = std::move(start);
    row.sale_end = std::move(end);
    return row;
}

TEST(CostumeStates, EachCostumeShowsTheStateOfItsOwnershipLevelAndSaleWindow) {
    // A fixed time, so the window rows can sit exactly on the limits or one second past them.
    const platform::DateTime now = *platform::DateTime::Parse("2026-12-29 10:00:00");
    struct Case {
        const char* name;
        CharacterPrice row;
        int qty;
        bool inUse;
        int level;
        State state;
    };
    // The rows fix the order of the checks: in use, owned, level, then the window. Row(9) would be
    // locked at level 1, yet being worn or owned wins. Both ends of the window belong to it: at
    // 10:00:00 a sale ending at 10:00:00 is still open, and one ending at 09:59:59 is closed.
    const Case cases[] = {
        {"in use beats everything", Row(9), 0, true, 1, State::InUse},
        {"owned", Row(9), 1, false, 1, State::Owned},
        {"locked by level", Row(5), 0, false, 4, State::LockedByLevel},
        {"the level itself is enough", Row(5), 0, false, 5, State::ForSale},
        {"locked by level whatever the window", Row(5, "2026-12-01 00:00:00", "2027-01-01 00:00:00"), 0, false, 1,
         State::LockedByLevel},
        {"window open", Row(1, "2026-12-01 00:00:00", "2027-01-01 00:00:00"), 0, false, 1, State::LimitedOpen},
        {"open at its start", Row(1, "2026-12-29 10:00:00", "2027-01-01 00:00:00"), 0, false, 1, State::LimitedOpen},
        {"open at its end", Row(1, "2026-12-01 00:00:00", "2026-12-29 10:00:00"), 0, false, 1, State::LimitedOpen},
        {"closed a second after", Row(1, "2026-12-01 00:00:00", "2026-12-29 09:59:59"), 0, false, 1,
         State::LimitedClosed},
        {"not yet open", Row(1, "2026-12-29 10:00:01", "2027-01-01 00:00:00"), 0, false, 1, State::LimitedClosed},
        {"only a start is no window", Row(1, "2026-12-01 00:00:00", ""), 0, false, 1, State::ForSale},
        {"an unreadable window is closed", Row(1, "soon", "later"), 0, false, 1, State::LimitedClosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CharacterSelectUI::StateOf(c.row, c.qty, c.inUse, c.level, now), c.state);
    }
    EXPECT_EQ(CharacterSelectUI::CurrencyTag("d"), " <sprite=0> ") << "the shop's sheet: 0 is the diamond";
    EXPECT_EQ(CharacterSelectUI::CurrencyTag("c"), " <sprite=1> ");
    EXPECT_EQ(CharacterSelectUI::CurrencyTag("t"), " <sprite=2> ");
    // An unknown currency letter gives no tag at all rather than a wrong picture.
    EXPECT_EQ(CharacterSelectUI::CurrencyTag("x"), "");
}

class CostumeScreenTest : public OnlineGameTest {
protected:
    void SetUp() override {
        OnlineGameTest::SetUp();
        // Stops here if the base could not start its world, since the screen lookup below needs
        // it.
        if (HasFatalFailure()) return;
        w.ui().ShowUI(Paths::UI_CHARACTER_SELECT);
        screen = w.ui().GetUI<CharacterSelectUI>(Paths::UI_CHARACTER_SELECT);
        ASSERT_NE(screen, nullptr);
        // The icons must exist before a test taps one, so two frames pass and the set-up is
        // confirmed.
        w.world.Step(2);
        ASSERT_TRUE(screen->setUpDone());
        startupTimeChecks = server.Count("servertime");  // the daily tasks' day check at start-up
    }

    // A listed costume that is not owned gives 0, an id missing from the list gives -1; the failed
    // payment test relies on this difference.
    int OwnedQty(int id) {
        for (const PartsSession& part : w.session().PartsSessionsList())
            if (part.item_id == id) return part.qty;
        return -1;
    }
    // Looks the icon up by costume id, since its position on the screen is not tied to the id;
    // null when the costume has no icon.
    CharacterSelectIcon* Icon(int id) {
        for (CharacterSelectIcon* icon : screen->icons())
            if (icon->charId == id) return icon;
        return nullptr;
    }
    // Views costume `id` by tapping its icon.
    void View(int id) {
        CharacterSelectIcon* icon = Icon(id);
        // Returns from this helper alone: the test is marked as failed but its next lines still
        // run.
        ASSERT_NE(icon, nullptr);
        icon->button->onClick().Invoke();
    }
    // Looks at the whole chain of parents, so a button inside a hidden panel does not count as
    // shown.
    bool Shown(const platform::Button* b) const { return b && b->gameObject().activeInHierarchy(); }

    CharacterSelectUI* screen = nullptr;
    std::size_t startupTimeChecks = 0;
};

TEST_F(CostumeScreenTest, BuyingACostumePaysOnBothSidesThenWearsItInTheNextRunAndAfterARestart) {
    EXPECT_EQ(screen->icons().size(), 9u);
    EXPECT_EQ(Icon(5009), nullptr) << "the ninth costume is inactive: eight costume slots";
    EXPECT_EQ(screen->widgets().avatarName->text(), "Classic Pimo");
    EXPECT_FALSE(screen->widgets().selectButton->interactable()) << "the worn costume is selected already";

    View(5002);  // "Forest Ranger": level 2 for 5 000 coins, 60 diamonds now
    EXPECT_TRUE(Shown(screen->widgets().buynowButton)) << "a level 1 player sees the buy-now price";
    EXPECT_FALSE(Shown(screen->widgets().buyButton));
    EXPECT_EQ(screen->widgets().buynowButtonText->text(), "60 <sprite=0> ");

    screen->widgets().buynowButton->onClick().Invoke();
    // The press alone sends no payment; the purchase goes on from the confirmation.
    Confirm();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("servertime"), startupTimeChecks + 1) << "reachability first";
    ASSERT_EQ(server.Count("premium/dec"), 1u);
    const StandInRecord paid = server.Records("premium/dec").back();
    EXPECT_EQ(paid.claims["category"], "costume");
    EXPECT_EQ(paid.claims["reference"], "5002");
    // The 60 diamonds come off 500, and the server's account must arrive at the same 440.
    EXPECT_EQ(wallet->Diamond(), 440);
    EXPECT_EQ(ServerInt("diamond"), 440);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(OwnedQty(5002), 1);
    EXPECT_EQ(server.Count("inventory/set"), 1u);
    EXPECT_EQ(CharacterSelectUI::StoredCostume(), 5002) << "bought and worn";
    EXPECT_TRUE(Icon(5002)->checked());
    EXPECT_FALSE(Icon(5002)->locked());

    // The next run's hero wears it: the preview dressed the run hero's renderers.
    ASSERT_NE(CharacterSelectUI3D::instance(), nullptr);
    // The costume has to reach the 3D figure as well as the stored selection, so its body state is
    // checked too.
    EXPECT_EQ(CharacterSelectUI3D::instance()->fullBodyState(), "Friendship4");

    // After a restart the costume is still the one in use.
    screen->Hide();
    // Saving and loading the same folder stands for the restart.
    platform::Preferences::Instance().Save();
    platform::Preferences::Instance().Load(w.temp.Path());
    // The default is 5001, so 5002 can only come from the stored value.
    EXPECT_EQ(platform::Preferences::Instance().GetInt("CostumeSelected", 5001), 5002);
}

TEST_F(CostumeScreenTest, AFailedPaymentGrantsNothingAndATooSmallBalanceOpensTheNotEnoughPopup) {
    View(5006);  // "Little Chef": level 1, 8 000 coins
    // The normal price of this costume is in coins, so the refusal is set on the coin payment and
    // not on the diamond one used above.
    server.SetKnobs("currency/dec", {.code = -1, .message = "refused"});
    // Either button will do, because the purchase is started directly on the screen below.
    ASSERT_TRUE(Shown(screen->widgets().buyButton) || Shown(screen->widgets().buyLtdButton));
    screen->BuyCostume();
    Confirm();
    ASSERT_TRUE(Settle());
    // The payment was asked for once and, once refused, was not tried again.
    EXPECT_EQ(server.Count("currency/dec"), 1u);
    EXPECT_EQ(OwnedQty(5006), 0) << "no costume before its payment succeeded";
    // The device must not take the coins ahead of the server's answer: both sides still have
    // 20000.
    EXPECT_EQ(wallet->Coin(), 20000);
    EXPECT_EQ(ServerInt("coin"), 20000);
    EXPECT_EQ(server.Count("inventory/set"), 0u);
    EXPECT_EQ(CharacterSelectUI::StoredCostume(), 5001);

    // 5004 costs 180 diamonds now; with 179 the popup opens and nothing is asked.
    wallet->SetDiamond(179);
    View(5004);
    screen->BuyNowCostume();
    EXPECT_TRUE(w.Shown(Paths::UI_POPUP_NEED_MORE_DIAMOND));
    // The one extra time check belongs to the coin purchase above; this attempt stops before
    // asking the server anything.
    EXPECT_EQ(server.Count("servertime"), startupTimeChecks + 1);
}

}  // namespace
}  // namespace pimo::test
