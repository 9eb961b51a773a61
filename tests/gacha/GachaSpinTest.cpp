/*
 * Drives coin spins on the gacha screen from the button tap to the closed reveal, and checks that
 * the wallet, the server's account and the saved ball file tell the same story. The usual path is
 * Open, then SetBalances to give device and server equal money, then a tap that buys and a knob
 * turn that sends gacha/get. The failure cases break this path at one point: too few coins, a
 * failed or lost reply, or an empty machine. The last two tests go on from a finished spin to
 * gacha/x2, which doubles the reward.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "account/SecuredAccountManager.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "gacha/GachaBall.hpp"
#include "gacha/GachaBallFile.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "shell/IChangeUI.hpp"
#include "gacha/GachaWorld.hpp"
#include "support/ReplySpoiler.hpp"

namespace pimo::test {
namespace {

using GachaSpinTest = GachaWorld;

TEST_F(GachaSpinTest, APaidSpinGrantsTheServersAnswerRemovesTheBallAndSaves) {
    Open();
    ASSERT_EQ(machines().gachaBallCoinList().size(), 30u);
    ASSERT_EQ(TextOf(refs().leftActionTextCoin), "300 <sprite=1>");
    EXPECT_FALSE(refs().rewardGlowImage->gameObject().activeInHierarchy()) << "no glow over the idle machines";
    // 1000 coins cover the price of 300, and a known start lets the later sum show the charge and
    // the grant together.
    SetBalances(1000, 0, 0);

    // The callbacks write to this vector by reference, so it is declared before the subscription
    // handles: locals are destroyed in reverse order, and the handles go first.
    std::vector<std::string> order;
    auto spin = PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [&](AchievementActionType type, float, AchievementProgressionType) {
            // Other achievement types may be reported during a spin too; only the spin's own one
            // counts for the order.
            if (type == AchievementActionType::GachaSpin) order.push_back("achievement");
        });
    auto colour = LootBoxManager::changeLootBoxMaterial.Subscribe([&](const std::string&) { order.push_back("colour"); });
    auto coins = CurrencyServerManager::CoinChanged.Subscribe([&](CurrencyServerManager*) { order.push_back("coins"); });
    auto opened = LootBoxManager::onGachaBallOpened.Subscribe(
        [&](int, int, int, int, int, int, int, int, int, int, int, int, int, int, int) { order.push_back("opened"); });

    // The balls roll in the dome: the lowest one as the knob turns is the one to draw.
    GachaType drawnKind = GachaType::CoinRed;
    // The ball's kind has to be read while the knob is being swiped. Once the spin is through, the
    // drawn ball has left the list and LowestBall would point at another one.
    auto turned = GachaponUI3D::onStartKnobSwipedSequence.Subscribe([&](const void*) {
        const auto& balls = machines().gachaBallCoinList();
        drawnKind = balls[static_cast<std::size_t>(GachaponUI3D::LowestBall(balls))]->gameObject().GetComponent<GachaBall>()->gachaType;
    });
    // SpinCoin returns true only when the reveal's touch panel is up, so the reward texts read
    // further down are already filled.
    ASSERT_TRUE(SpinCoin());

    ASSERT_EQ(server.Count("gacha/get"), 1u);
    const StandInRecord request = server.Records("gacha/get").front();
    EXPECT_TRUE(request.Accepted()) << request.Verdict();
    EXPECT_EQ(request.claims["gacha_type"], 0);
    // The request carries the count from before this spin, hence 0; the session's own count is 1
    // afterwards.
    EXPECT_EQ(request.claims["spin_count"], 0);
    EXPECT_EQ(request.claims["currency_type"], "coin");
    EXPECT_EQ(request.claims["currency_value"], 300);
    const int colourCode = request.claims["gacha_color"].get<int>();
    EXPECT_EQ(colourCode, GachaTables::ColorCode(drawnKind)) << "the lowest ball is drawn";
    // Colour code 1 gives 100 * (1 + 1) = 200 coins, so the wallet would end at 1000 - 300 + 200 =
    // 900.
    const int reward = 100 * (colourCode + 1);  // what the stand-in draws for that colour

    EXPECT_EQ(wallet().Coin(), 1000 - 300 + reward);
    EXPECT_EQ(wallet().Coin(), server.Account(guestId)->at("coin").get<int>()) << "both sides agree";
    EXPECT_EQ(game.session().GachaNormalCount(), 1);
    EXPECT_EQ(TextOf(refs().itemRewardDetailTextList[0]), std::to_string(reward));
    EXPECT_TRUE(refs().rewardGlowImage->gameObject().activeInHierarchy());
    EXPECT_EQ(machines().gachaBallCoinList().size(), 29u);
    // The file is read while the reveal is still open, which shows that the smaller stock is saved
    // by the spin itself and not by closing the reveal.
    std::vector<GachaBallData> saved;
    ASSERT_EQ(GachaBallFile::Read(BallFile(GachaBallFile::kCoinFile), saved), GachaBallFile::ReadStatus::Ok);
    EXPECT_EQ(saved.size(), 29u);

    // The achievement first, then the ball's colour, the wallet, and the reveal's event last.
    ASSERT_GE(order.size(), 4u);
    // Only the first three entries and the last are fixed. Further events between them, such as
    // another wallet change, are allowed.
    EXPECT_EQ(order.front(), "achievement");
    EXPECT_EQ(order[1], "colour");
    EXPECT_EQ(order[2], "coins");
    EXPECT_EQ(order.back(), "opened");

    // Closing the reveal unlocks the coin machine at its next price.
    Tap(refs().rewardTouchPanel);
    EXPECT_FALSE(screen().disableGachaUI());
    EXPECT_TRUE(screen().canSwiped());
    EXPECT_FALSE(refs().rewardGlowImage->gameObject().activeInHierarchy());
}

// The method is started by its name as text, so HasMethod is asserted first to tell an unknown
// name from a start that fails. A scroll position of 0 is the left end and 1 the right end, where
// only the left arrow still has somewhere to lead.
TEST_F(GachaSpinTest, TheNamedPremiumStartBringsThePremiumMachineToTheFront) {
    Open();
    platform::ScrollRect& scroll = *refs().gachaBoxScrollRect;
    ASSERT_EQ(scroll.horizontalNormalizedPosition(), 0.0f);
    ASSERT_TRUE(screen().HasMethod("StartPremium"));
    EXPECT_TRUE(screen().CallMethod("StartPremium"));
    Frames(1);
    EXPECT_EQ(scroll.horizontalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(refs().arrowInstructionLeft->activeSelf());
    EXPECT_FALSE(refs().arrowInstructionRight->activeSelf());
}

// 299 against a price of 300 is the closest refusal. It happens at the tap, before any machine is
// zoomed in, so no knob turn follows.
TEST_F(GachaSpinTest, OneCoinTooFewOpensTheNeedMorePopupAndSendsNothing) {
    Open();
    SetBalances(299, 0, 0);
    Tap(refs().leftActionButtonCoin);
    EXPECT_TRUE(game.Shown(Paths::UI_POPUP_NEED_MORE_COIN));
    EXPECT_FALSE(screen().disableGachaUI());
    EXPECT_FALSE(screen().canSwiped()) << "until the popup is answered";
    EXPECT_EQ(server.Count("gacha/get"), 0u);
}

TEST_F(GachaSpinTest, TheConfirmedCoinsMustCoverThePriceNotTheUnsyncedOnes) {
    Open();
    SetBalances(200, 0, 0);
    // Coin() adds both parts, 200 + 500 = 700, which would cover the price of 300; the confirmed
    // 200 does not, and that is the part that decides.
    wallet().AddDeltaCoin(500);  // run earnings the server has not seen yet
    ASSERT_EQ(wallet().Coin(), 700);
    Tap(refs().leftActionButtonCoin);
    EXPECT_TRUE(game.Shown(Paths::UI_POPUP_NEED_MORE_COIN));
    EXPECT_FALSE(screen().disableGachaUI());
}

TEST_F(GachaSpinTest, AFailedSpinChangesNothingAndOffersTheSwipeAgain) {
    Open();
    SetBalances(1000, 0, 0);
    // Failing sets times to 1, so only the next gacha/get fails and the later swipe needs no reset
    // of the knobs.
    server.SetKnobs("gacha/get", Failing(500));
    Tap(refs().leftActionButtonCoin);
    TurnKnob();
    ASSERT_TRUE(RunUntil([&] { return refs().swipePanel->activeSelf(); }));
    EXPECT_TRUE(screen().BackButtonZoomShown());
    EXPECT_EQ(machines().gachaBallCoinList().size(), 30u);
    EXPECT_EQ(wallet().Coin(), 1000);
    EXPECT_EQ(game.session().GachaNormalCount(), 0);
    // Gives a reveal that was wrongly started the time to appear before its absence is checked.
    Frames(120);
    EXPECT_FALSE(refs().rewardTouchPanel->gameObject().activeSelf()) << "no reveal";
    ASSERT_TRUE(DismissNoConnection());

    // The second swipe goes through.
    TurnKnob();
    ASSERT_TRUE(RunUntil([&] { return refs().rewardTouchPanel->gameObject().activeSelf(); }));
    EXPECT_EQ(machines().gachaBallCoinList().size(), 29u);
}

// The server draws and grants the spin, then its reply is lost: the game syncs the
// account and shows the server's balances, and the next spin is charged once.
TEST_F(GachaSpinTest, ASpinWhoseReplyIsLostShowsTheServersBalancesAndTheNextIsChargedOnce) {
    Open();
    for (SpoiledReply kind : {SpoiledReply::Http500, SpoiledReply::CodeMinus404}) {
        SCOPED_TRACE(std::string(SpoiledReplyName(kind)));
        SetBalances(2000, 0, 0);
        // Both kinds of loss run in the same world, so the server's counters keep growing. Each
        // pass notes where they stand and compares against that.
        const std::size_t spins = server.Count("gacha/get");
        const std::size_t loads = server.Count("user/load");
        ReplySpoiler spoiler(server);
        spoiler.Spoil("gacha/get", kind);
        Tap(refs().leftActionButtonCoin);
        TurnKnob();
        // Synced alone proves nothing, because the account was already synced before the spin. The
        // higher user/load count shows that a new sync took place, and the empty request list that
        // nothing is still on its way.
        ASSERT_TRUE(RunUntil([&] {
            return spoiler.Spoilt() == 1 && server.Count("user/load") > loads &&
                   SecuredAccountManager::syncStatus() == AccountSyncStatus::Synced &&
                   SecuredConnectionManager::instance()->ongoingRequests().empty();
        }));
        EXPECT_EQ(wallet().Coin(), server.Account(guestId)->at("coin").get<int>()) << "the server's draw is shown";
        EXPECT_EQ(wallet().Diamond(), server.Account(guestId)->at("diamond").get<int>());
        EXPECT_EQ(wallet().GachaCoin(), server.Account(guestId)->at("gachacoin").get<int>());
        ASSERT_TRUE(DismissNoConnection());

        // Taken after the sync, so the lost spin's charge and reward are already in it and the
        // next difference belongs to the second spin alone.
        const int before = wallet().Coin();
        TurnKnob();
        ASSERT_TRUE(RunUntil([&] { return refs().rewardTouchPanel->gameObject().activeSelf(); }));
        EXPECT_EQ(server.Count("gacha/get"), spins + 2) << "one lost, one shown";
        const StandInRecord second = server.Records("gacha/get").back();
        EXPECT_EQ(wallet().Coin(), server.Account(guestId)->at("coin").get<int>());
        // The price comes from the request instead of being fixed at 300. With a price of 300 and
        // colour code 0 the wallet would change by -300 + 100 = -200.
        EXPECT_EQ(wallet().Coin(), before - second.claims["currency_value"].get<int>() +
                                       100 * (second.claims["gacha_color"].get<int>() + 1));
        Tap(refs().rewardTouchPanel);
    }
}

// The tap still zooms in on the empty machine; the refusal comes at the swipe. The balance stays
// at 1000, so buying alone takes no coins.
TEST_F(GachaSpinTest, ASwipeOnAnEmptyMachineIsRefused) {
    Open();
    SetBalances(1000, 0, 0);
    machines().RemoveAllGachaBall();
    Tap(refs().leftActionButtonCoin);
    TurnKnob();
    Frames(30);
    EXPECT_EQ(server.Count("gacha/get"), 0u);
    EXPECT_TRUE(refs().swipePanel->activeSelf());
    EXPECT_TRUE(screen().BackButtonZoomShown());
    EXPECT_EQ(wallet().Coin(), 1000);
}

TEST_F(GachaSpinTest, TheDoubleRewardGrantsExactlyOnce) {
    Open();
    SetBalances(1000, 0, 0);
    ASSERT_TRUE(SpinCoin());
    // This balance already holds the reward once, so the double may add it only one more time.
    // With a reward of 200 the wallet goes from 900 to 1100, while the text goes from 200 to 400.
    const int afterSpin = wallet().Coin();
    const int reward = std::stoi(TextOf(refs().itemRewardDetailTextList[0]));
    const int parts = std::stoi(TextOf(refs().itemRewardDetailTextList[1]));
    ASSERT_TRUE(refs().doubleRewardButton->interactable());

    Tap(refs().doubleRewardButton);
    ASSERT_TRUE(RunUntil([&] { return refs().doubleRewardButtonDimmer->activeSelf(); }));
    ASSERT_EQ(server.Count("gacha/x2"), 1u);
    const StandInRecord x2 = server.Records("gacha/x2").front();
    EXPECT_TRUE(x2.Accepted()) << x2.Verdict();
    EXPECT_EQ(x2.claims["gacha_type"], 0);
    EXPECT_EQ(x2.claims["coin"], reward);
    EXPECT_EQ(x2.claims["secondary_item"], 0) << "empty pairs are sent as zeros";
    EXPECT_EQ(wallet().Coin(), afterSpin + reward);
    // The wallet is right as soon as the dimmer shows, but the reward texts are given 70 frames to
    // reach their doubled values.
    Frames(70);
    EXPECT_EQ(TextOf(refs().itemRewardDetailTextList[0]), std::to_string(2 * reward));
    EXPECT_EQ(TextOf(refs().itemRewardDetailTextList[1]), std::to_string(2 * parts));

    // The offer is spent: another press sends nothing and grants nothing.
    Tap(refs().doubleRewardButton);
    Frames(30);
    EXPECT_EQ(server.Count("gacha/x2"), 1u);
    EXPECT_EQ(wallet().Coin(), afterSpin + reward);
    EXPECT_EQ(wallet().Coin(), server.Account(guestId)->at("coin").get<int>());

    // Closing the reveal takes the offer away.
    Tap(refs().rewardTouchPanel);
    EXPECT_FALSE(refs().doubleRewardButton->gameObject().activeSelf());
    EXPECT_FALSE(refs().doubleRewardButtonDimmer->activeSelf());
}

TEST_F(GachaSpinTest, ARefusedDoubleGrantsNothingAndCanBeTriedAgain) {
    Open();
    SetBalances(1000, 0, 0);
    ASSERT_TRUE(SpinCoin());
    const int afterSpin = wallet().Coin();
    // This refusal has a code of -1 and a message, unlike the failed spin above, which used HTTP
    // status 500.
    server.SetKnobs("gacha/x2", Failing(0, -1));
    Tap(refs().doubleRewardButton);
    // The button alone could look ready before the request has gone out, so the server's count is
    // part of the condition.
    ASSERT_TRUE(RunUntil([&] { return server.Count("gacha/x2") == 1 && refs().doubleRewardButton->interactable(); }));
    Frames(5);
    EXPECT_EQ(wallet().Coin(), afterSpin);
    EXPECT_FALSE(refs().doubleRewardButtonDimmer->activeSelf());
}

}  // namespace
}  // namespace pimo::test
