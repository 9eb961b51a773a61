// The coin jar upgrade against the stand-in server: its texts by level, the
// parts and coin checks, the step the server records and what its answer
// changes on the device.
#include <gtest/gtest.h>

#include "core/IInventoryItemManager.hpp"
#include "core/PartsType.hpp"
#include "core/Paths.hpp"
#include "economy/CoinCollectorUpgradeUI.hpp"
#include "economy/OnlineGameWorld.hpp"
#include "gacha/GachaponUI.hpp"
#include "game/HardwareBackButton.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace pimo::test {
namespace {

// The server's numbers for the jar's power-up and its parts. The device finds the same things by
// other keys: a friendship index and a position in the parts list.
constexpr int kJarPowerUp = 100;
constexpr int kJarPartsId = 3007;

// The jar's level is kept in three places: the session's own level, the jar's entry in the
// friendship list and the server account's power-ups. SetJar brings them into line before an
// upgrade, and the tests then check that an accepted answer moves the device's two together and a
// refused one moves neither.
class CoinJarUpgradeTest : public OnlineGameTest {
protected:
    void SetUp() override {
        OnlineGameTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so without this
        // check the lines below would go on with a world that is not ready.
        if (HasFatalFailure()) return;
        // Recorded before the gacha screen is shown, so its tutorial already counts as done when
        // the screen opens.
        w.session().CompletedTutorials().push_back("GachaponTutorial");
        ASSERT_NE(Record(), nullptr) << "the friendship list carries the jar's level";
        w.ui().ShowUI(Paths::UI_GACHAPON);
        ASSERT_TRUE(Settle());
    }

    // Returns a pointer into the session's own list, so a write through it changes the session. It
    // is null when no entry has the jar's index; SetUp rules that out, which lets SetJar use the
    // result unchecked.
    FriendshipLevel* Record() {
        for (FriendshipLevel& level : w.session().FriendshipLevelList())
            if (level.index == CoinCollectorUpgradeUI::kJarFriendshipIndex) return &level;
        return nullptr;
    }
    // The parts type's numeric value is the position in the list, so this relies on the list
    // keeping the order of the enum.
    PartsSession& JarParts() {
        return w.session().PartsSessionsList()[static_cast<std::size_t>(PartsType::CoinCollectorParts)];
    }
    // The same jar level, parts and coins on both sides.
    void SetJar(int level, int parts, int coins) {
        w.session().SetCoinCollectorLevel(level);
        Record()->level = level;
        JarParts().qty = parts;
        // The parts reach the server through the game's own save, unlike the level and the coins,
        // which are written into the account below.
        w.manager->inventoryItemManager()->NewSavePartsToServer(PartsType::CoinCollectorParts);
        ASSERT_TRUE(Settle());
        // Copied after the save has settled, because PutAccount hands this copy back: one taken
        // earlier would still hold the old parts quantity.
        StandInAccount account = *server.Account(guest);
        account["powerups"] = {{{"powerup_id", kJarPowerUp}, {"level", level}}};
        account["coin"] = coins;
        server.PutAccount(account);
        wallet->SetCoin(coins);
        ASSERT_TRUE(Settle());
    }
    // The result -1 means that the account has no such part or no quantity for it, which keeps a
    // missing entry apart from a real 0 after an upgrade.
    int ServerParts() {
        const StandInAccount account = *server.Account(guest);
        for (const auto& part : account.at("part"))
            if (part.value("item_id", 0) == kJarPartsId) return part.value("qty", -1);
        return -1;
    }
    CoinCollectorUpgradeUI& Open() {
        w.ui().ShowUI(Paths::UI_COINCOLLECTOR);
        auto* screen = w.ui().GetUI<CoinCollectorUpgradeUI>(Paths::UI_COINCOLLECTOR);
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // A widget that was not found reads as empty text, so a comparison fails with a message
    // instead of crashing the test.
    static std::string TextOf(const platform::Text* text) { return text ? text->text() : std::string(); }
};

TEST(CoinJarFillTime, WholeSecondsWithHoursWrappingAtADay) {
    // The fraction is dropped, not rounded: 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(CoinCollectorUpgradeUI::FormatFillTime(3725.9f), "01:02:05");
    // 25 hours are 90000 seconds; one day of 86400 comes off and 3600 remain, so one hour is
    // shown.
    EXPECT_EQ(CoinCollectorUpgradeUI::FormatFillTime(25.0f * 3600.0f), "01:00:00");
    EXPECT_EQ(CoinCollectorUpgradeUI::FormatFillTime(7200.0f), "02:00:00");
    // A negative time is shown as zero and does not wrap back from a day.
    EXPECT_EQ(CoinCollectorUpgradeUI::FormatFillTime(-5.0f), "00:00:00");
}

TEST_F(CoinJarUpgradeTest, TheTextsFollowTheLevelAndTheLastLevelTakesNoPress) {
    struct Case {
        int level;
        const char* before;
        const char* beforeTime;
        const char* after;
        float afterSize;
        const char* afterTime;
        const char* parts;
        const char* coins;
        bool blocked;
    };
    // The rows follow the level L: the jar fills in 130 - 10L minutes, and the next step takes 2L
    // parts and 1000L coins. Level 9 gives 40 minutes, 18 parts and 9000 coins. Level 10 is the
    // last, so its next step has no time and no price.
    const Case cases[] = {
        {1, "Level 1", "02:00:00", "Level 2", 72.0f, "01:50:00", "1/2", "1000 <sprite=1>", false},
        {9, "Level 9", "00:40:00", "Level 10", 72.0f, "00:30:00", "1/18", "9000 <sprite=1>", false},
        {10, "Level 10", "00:30:00", "Max Level", 60.0f, "-", "-/-", "Max Level", true},
        // A damaged session's level is kept to the levels that exist.
        {14, "Level 10", "00:30:00", "Max Level", 60.0f, "-", "-/-", "Max Level", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Set on the device alone, as this test sends nothing that the server would have to agree
        // with.
        w.session().SetCoinCollectorLevel(c.level);
        JarParts().qty = 1;
        CoinCollectorUpgradeUI& screen = Open();
        const auto& l = screen.layout();
        EXPECT_EQ(TextOf(l.titleText), "Coin Jar Upgrade");
        EXPECT_EQ(TextOf(l.costText), "Cost");
        EXPECT_EQ(TextOf(l.levelbeforeText), c.before);
        EXPECT_EQ(TextOf(l.levelBeforeTimerText), c.beforeTime);
        EXPECT_EQ(TextOf(l.levelAfterText), c.after);
        // The text for the last level is set in a smaller size, 60 instead of 72.
        EXPECT_EQ(l.levelAfterText->fontSize(), c.afterSize);
        EXPECT_EQ(TextOf(l.levelAfterTimerText), c.afterTime);
        EXPECT_EQ(TextOf(l.partsRequirementText), c.parts);
        EXPECT_EQ(TextOf(l.coinRequirementText), c.coins);
        // The dimmer and the button's own state must change together, or the button would look
        // usable while it takes no press.
        EXPECT_EQ(l.upgradeButtonDimmer->activeSelf(), c.blocked);
        EXPECT_EQ(l.upgradeButton->interactable(), !c.blocked);
        screen.CloseUI();
    }
    EXPECT_EQ(server.Count(CoinCollectorUpgradeUI::kUpgradePath), 0u);
}

TEST_F(CoinJarUpgradeTest, AnUpgradeWithExactlyThePriceIsAppliedOnBothSidesWhenTheServerAnswers) {
    // Level 1 to 2 costs 1000 coins and 2 parts; level 9 to 10, the last step, 9000 and 18.
    struct Case {
        int from;
        int parts;
        int coins;
        const char* after;
    };
    for (const Case& c : {Case{1, 2, 1000, "Level 3"}, Case{9, 18, 9000, "Max Level"}}) {
        SCOPED_TRACE(c.from);
        // The parts match the price exactly, while 100 coins are added so that a known rest must
        // remain: 1100 - 1000 and 9100 - 9000.
        SetJar(c.from, c.parts, c.coins + 100);
        wallet->SetDeltaCoin(30);
        const int gachaCoins = wallet->GachaCoin();
        CoinCollectorUpgradeUI& screen = Open();
        screen.UpgradeButton();
        // Nothing changes before the answer.
        EXPECT_EQ(w.session().CoinCollectorLevel(), c.from);
        ASSERT_TRUE(Settle());

        // The server keeps the requests of both rounds, so the second round finds two and its own
        // is the last.
        ASSERT_EQ(server.Records(CoinCollectorUpgradeUI::kUpgradePath).size(), c.from == 1 ? 1u : 2u);
        const StandInRecord request = server.Records(CoinCollectorUpgradeUI::kUpgradePath).back();
        EXPECT_TRUE(request.Accepted()) << request.Verdict();
        EXPECT_EQ(request.claims["powerup_id"], kJarPowerUp);
        // The request names the level to reach, not the present one, and carries the price in
        // coins and parts for that step.
        EXPECT_EQ(request.claims["level"], c.from + 1);
        EXPECT_EQ(request.claims["value"], c.coins);
        EXPECT_EQ(request.claims["item_id"], kJarPartsId);
        EXPECT_EQ(request.claims["qty"], c.parts);
        EXPECT_EQ(request.claims["category"], "reward");
        EXPECT_EQ(request.claims["reference"], "upgrade");

        EXPECT_EQ(w.session().CoinCollectorLevel(), c.from + 1);
        EXPECT_EQ(Record()->level, c.from + 1);
        // Both rounds use up all the parts: 2 - 2 and 18 - 18.
        EXPECT_EQ(JarParts().qty, 0);
        EXPECT_EQ(ServerParts(), 0);
        // The price comes off the confirmed coins; the delta waits apart.
        EXPECT_EQ(wallet->coin(), 100);
        EXPECT_EQ(wallet->deltaCoin(), 30);
        EXPECT_EQ(ServerInt("coin"), 100);
        // One gacha coin granted through the server, and the success popup.
        EXPECT_EQ(wallet->GachaCoin(), gachaCoins + 1);
        // The lower-case gachaCoin is the confirmed balance, so this shows that the server granted
        // the coin and the device did not just count it up.
        EXPECT_EQ(ServerInt("gachacoin"), wallet->gachaCoin());
        EXPECT_TRUE(w.Shown(Paths::UI_POPUP_SUCCESS));
        EXPECT_EQ(TextOf(screen.layout().levelbeforeText), "Level " + std::to_string(c.from + 1));
        EXPECT_EQ(TextOf(screen.layout().levelAfterText), c.after);
        // The gacha screen's jar shows the new level.
        auto* gacha = w.ui().GetUI<GachaponUI>(Paths::UI_GACHAPON);
        // Searches for the number alone, "2" and then "10", so the words around it may change
        // freely.
        EXPECT_NE(TextOf(gacha->refs().gachaCoinJarLevelText).find(std::to_string(c.from + 1)), std::string::npos)
            << TextOf(gacha->refs().gachaCoinJarLevelText);
        // Both are closed here so that the second round opens its screen afresh and its popup
        // check cannot pass on the first round's popup.
        w.ui().HideUI(Paths::UI_POPUP_SUCCESS);
        screen.CloseUI();
    }
}

TEST_F(CoinJarUpgradeTest, TooFewPartsShowThePanelAndItsAnswersCloseTheScreen) {
    // One part where two are needed, but ample coins, so the parts check alone can stop the
    // upgrade.
    SetJar(1, 1, 5000);
    int closed = 0;
    // The returned subscription is kept in a local for the whole test, as the counter must hear
    // both rounds.
    auto heard = CoinCollectorUpgradeUI::backBtnClicked.Subscribe([&](const void*) { ++closed; });
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        CoinCollectorUpgradeUI& screen = Open();
        screen.UpgradeButton();
        screen.UpgradeButton();  // the panel opened twice still closes with one answer
        ASSERT_TRUE(screen.needMorePartsShown());
        const auto& l = screen.layout();
        EXPECT_EQ(TextOf(l.NoParts_PopupTitleText), "Info");
        EXPECT_EQ(TextOf(l.NoParts_partsRequirementText), "1/2");
        EXPECT_NE(TextOf(l.PopUpNotEnoughParts_MassageText).find("Coin Jar Parts"), std::string::npos);
        // The counter runs on over both rounds, so the check is for one more call rather than for
        // a total. Two presses that opened the panel twice must not report two closings.
        const int before = closed;
        (yes ? l.PopUpNotEnoughParts_ButtonYES : l.PopUpNotEnoughParts_ButtonNO)->onClick().Invoke();
        EXPECT_FALSE(screen.needMorePartsShown());
        EXPECT_FALSE(w.Shown(Paths::UI_COINCOLLECTOR));
        EXPECT_EQ(closed, before + 1);
    }

    // The back key closes the panel with the screen, then the screen alone; the gacha screen stays.
    for (bool panel : {true, false}) {
        SCOPED_TRACE(panel);
        CoinCollectorUpgradeUI& screen = Open();
        if (panel) screen.UpgradeButton();
        ASSERT_EQ(screen.needMorePartsShown(), panel);
        // One press has to do for both cases: with the panel open it closes panel and screen
        // together, without it the screen alone.
        HardwareBackButton::Press(w.ui(), {});
        EXPECT_FALSE(screen.needMorePartsShown());
        EXPECT_FALSE(w.Shown(Paths::UI_COINCOLLECTOR));
        EXPECT_TRUE(w.Shown(Paths::UI_GACHAPON));
    }
    // Neither the answers nor the back key may send an upgrade, and the level is still 1.
    EXPECT_EQ(server.Count(CoinCollectorUpgradeUI::kUpgradePath), 0u);
    EXPECT_EQ(w.session().CoinCollectorLevel(), 1);
}

TEST_F(CoinJarUpgradeTest, TheConfirmedCoinsMustCoverThePrice) {
    // 990 confirmed and 30 unsynced show 1020, but the 1000 come off the confirmed coins.
    SetJar(1, 2, 990);
    wallet->SetDeltaCoin(30);
    CoinCollectorUpgradeUI& screen = Open();
    // The two parts are enough, so the press gets as far as the coin check, where 990 is compared
    // with 1000.
    screen.UpgradeButton();
    EXPECT_TRUE(w.Shown(Paths::UI_POPUP_NEED_MORE_COIN));
    EXPECT_FALSE(w.Shown(Paths::UI_COINCOLLECTOR)) << "the popup closes the upgrade";
    // Lets any request still under way arrive before the count is checked.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count(CoinCollectorUpgradeUI::kUpgradePath), 0u);
    // Coin() adds the delta to the confirmed coins, 990 + 30, so the full 1020 means that nothing
    // was taken.
    EXPECT_EQ(wallet->Coin(), 1020);
}

TEST_F(CoinJarUpgradeTest, ARefusalOrAReplyAboutAnotherPowerUpChangesNothing) {
    SetJar(2, 4, 3000);
    // A well-formed, signed answer whose power-up is not the jar's. Its level 3, quantity 0 and 0
    // coins all differ from the 2, 4 and 3000 set above, so applying any of them by mistake would
    // show.
    StandInReply other;
    other.payload = {{"powerup_id", 999}, {"level", 3}, {"item_id", kJarPartsId}, {"qty", 0}, {"coin", 0}};
    other.signedKeys = {"powerup_id", "level", "item_id", "qty", "coin"};
    StandInKnobs refused;
    refused.code = -1;
    refused.message = "Refused";
    // The refusal is used up by the first round, so the second gets the prepared answer instead.
    refused.times = 1;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 0)
            server.SetKnobs(CoinCollectorUpgradeUI::kUpgradePath, refused);
        else
            server.AnswerSecured(CoinCollectorUpgradeUI::kUpgradePath, other);
        CoinCollectorUpgradeUI& screen = Open();
        screen.UpgradeButton();
        ASSERT_TRUE(Settle());
        // The request did go out in each round; it is the answer that must leave the device as it
        // was.
        EXPECT_EQ(server.Count(CoinCollectorUpgradeUI::kUpgradePath), static_cast<std::size_t>(round + 1));
        EXPECT_EQ(w.session().CoinCollectorLevel(), 2);
        EXPECT_EQ(Record()->level, 2);
        EXPECT_EQ(JarParts().qty, 4);
        EXPECT_EQ(wallet->coin(), 3000);
        EXPECT_FALSE(w.Shown(Paths::UI_POPUP_SUCCESS));
        // The connecting popup may still be up after a failed request, so it is hidden before the
        // next round.
        w.ui().HideUI(SecuredConnectionManager::kConnectingPopupPath);
        screen.CloseUI();
    }
}

TEST_F(CoinJarUpgradeTest, AnUnsyncedAccountSyncsFirstAndTheUpgradeFollowsWithoutASecondPress) {
    SetJar(1, 2, 1000);
    // Set after SetJar has settled, so that the press below is what meets the unsynced account.
    SecuredAccountManager::SetSyncStatus(AccountSyncStatus::NotSynced);
    const std::size_t syncs = server.Count("user/load");
    CoinCollectorUpgradeUI& screen = Open();
    screen.UpgradeButton();
    // Waits for the upgrade request itself: it can come only from the single press above, carried
    // on after the sync.
    ASSERT_TRUE(Pump([&] { return server.Count(CoinCollectorUpgradeUI::kUpgradePath) == 1; }));
    // One load more than before the press, so the sync ran once and was not repeated.
    EXPECT_EQ(server.Count("user/load"), syncs + 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(w.session().CoinCollectorLevel(), 2);
}

}  // namespace
}  // namespace pimo::test
