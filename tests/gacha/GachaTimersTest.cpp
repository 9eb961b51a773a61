/*
 * Checks what the gacha screen does as time passes: the machines' refill, the coin jar, the free
 * spin's cooldown, and the ball stock kept between showings. Times are stored in Preferences as
 * whole seconds, so a test either writes a time in the past or moves the game clock, then opens
 * the screen and reads its count-down texts. The ball tests empty the machines between two
 * showings, which leaves the files as the only source of the old stock.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "gacha/GachaBallFile.hpp"
#include "gacha/GachaWorld.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/Slider.hpp"

namespace pimo::test {
namespace {

using GachaTimersTest = GachaWorld;
using platform::Preferences;

// Stores the seconds as decimal text under the key, so a test can place an event in the past
// without waiting for it.
void StoreTime(std::string_view key, std::int64_t seconds) {
    Preferences::Instance().SetString(key, std::to_string(seconds));
}

TEST_F(GachaTimersTest, TheMachinesRefillAtTheirTimeAndNotASecondBefore) {
    // Set before Open, because the first showing refills the machines and the count-down starts
    // from that moment.
    game.world.clocks().SetLocalTimeOfDay("02:00:00");
    Open();  // the very first showing refills at once
    EXPECT_EQ(TextOf(refs().timerUntilNextBallRefillText), "Refill: \n02:00:00");
    SetBalances(1000, 0, 0);
    ASSERT_TRUE(SpinCoin());
    Tap(refs().rewardTouchPanel);
    ASSERT_EQ(game.session().GachaNormalCount(), 1);
    screen().BackButton();

    // 7199 s after the refill the count-down shows one second left; the count stays until it runs out.
    const auto refilled = LootBoxManager::StoredTime(LootBoxManager::kRefillPointerKey);
    ASSERT_TRUE(refilled);
    // The spin has already used up some game time, so the clock moves by the gap that is left to
    // refilled + 7199 and not by a flat 7199.
    game.world.clocks().AdvanceSeconds(static_cast<double>(*refilled + 7199) - LootBoxManager::NowSeconds());
    Open();
    EXPECT_EQ(TextOf(refs().timerUntilNextBallRefillText), "Refill: \n00:00:01");
    EXPECT_EQ(game.session().GachaNormalCount(), 1);
    EXPECT_EQ(machines().gachaBallCoinList().size(), 29u);
    // 0.9 s stays just inside the last second; the 0.2 s after it make 1.1 s and cross the end.
    game.world.StepSeconds(0.9);
    EXPECT_EQ(game.session().GachaNormalCount(), 1) << "not a moment before";
    game.world.StepSeconds(0.2);
    EXPECT_EQ(game.session().GachaNormalCount(), 0);
    EXPECT_EQ(machines().gachaBallCoinList().size(), 30u);
    // The new refill time is the old one plus 7200, not the moment the frame noticed it, so
    // refills do not drift.
    EXPECT_EQ(*LootBoxManager::StoredTime(LootBoxManager::kRefillPointerKey), *refilled + 7200);
}

TEST_F(GachaTimersTest, TheDataServiceMarksTheMachinesDueAtExactly7200Seconds) {
    PlayerSession& session = game.session();
    const std::int64_t now = LootBoxManager::NowWholeSeconds();
    // Set by hand so that only the check can clear it: it stays at an age of 7199 s and falls at
    // 7200 s.
    session.SetGachaBallHasRefill(true);
    StoreTime(LootBoxManager::kRefillPointerKey, now - 7199);
    data().CheckGachaBallRefillTime();
    EXPECT_TRUE(session.GachaBallHasRefill());
    StoreTime(LootBoxManager::kRefillPointerKey, now - 7200);
    data().CheckGachaBallRefillTime();
    EXPECT_FALSE(session.GachaBallHasRefill());
}

TEST_F(GachaTimersTest, TheJarPaysOnCollectOnlyAfterTheServersSuccess) {
    SetBalances(0, 0, 4);
    StoreTime(LootBoxManager::kCoinCollectorKey, LootBoxManager::NowWholeSeconds() - 7200);  // level 1: full
    Open();
    ASSERT_TRUE(refs().gachaCoinCollectButton->interactable());
    EXPECT_EQ(TextOf(refs().gachaCoinCollectorTimerText), "00:00:00");

    // The credit fails: nothing is paid, the jar stays full.
    server.SetKnobs("premium/add", Failing(0, -1));
    StandInReply credited;
    // The prepared answer raises the balance from 4 to 5. The knobs spoil only the first request,
    // so the second collect receives it.
    credited.payload = {{"category", "reward"}, {"premium", 0}, {"premium2", 5}};
    credited.signedKeys = {"category", "premium", "premium2"};
    server.AnswerSecured("premium/add", credited);
    Tap(refs().gachaCoinCollectButton);
    ASSERT_TRUE(RunUntil([&] { return server.Count("premium/add") == 1 && screen().canSwiped(); }));
    ASSERT_TRUE(DismissNoConnection());
    EXPECT_EQ(wallet().GachaCoin(), 4);
    EXPECT_FALSE(game.Shown(Paths::UI_POPUP_SUCCESS));
    EXPECT_TRUE(refs().gachaCoinCollectButton->interactable());

    // It succeeds: the balance is the server's, the success popup shows and the jar starts again.
    Tap(refs().gachaCoinCollectButton);
    ASSERT_TRUE(RunUntil([&] { return game.Shown(Paths::UI_POPUP_SUCCESS); }));
    EXPECT_EQ(wallet().GachaCoin(), 5);
    EXPECT_FALSE(refs().gachaCoinCollectButton->interactable());
    EXPECT_EQ(TextOf(refs().gachaCoinCollectorTimerText), "02:00:00");
    EXPECT_EQ(server.Records("premium/add").back().claims["currency"], 2);
}

TEST_F(GachaTimersTest, AFillingJarCannotBeCollected) {
    Open();
    ASSERT_EQ(TextOf(refs().gachaCoinCollectorTimerText), "02:00:00");
    EXPECT_FALSE(refs().gachaCoinCollectButton->interactable());
    // A direct call goes past the button's own lock, so the method itself has to refuse.
    screen().GachaCoinCollectButton();  // even called directly
    Frames(30);
    EXPECT_EQ(server.Count("premium/add"), 0u);
}

TEST_F(GachaTimersTest, TheFreeSpinCooldownCountsDownInMinutesAndSeconds) {
    Open();
    screen().BackButton();
    // A video was shown 60 s ago: the count-down object stayed on.
    StoreTime(LootBoxManager::kCountdownAdsKey, LootBoxManager::NowWholeSeconds() - 60);
    // Together with the stored time this is the state a shown video leaves behind. 60 s are gone
    // and 01:00 is left, so the whole cooldown is 120 s; 30 s and then 31 s more take it past
    // zero.
    refs().timerCountdownAdsGO->SetActive(true);
    refs().rightActionButtonCoin->SetInteractable(false);
    Open();
    EXPECT_EQ(TextOf(refs().timerCountdownAdsText), "01:00");
    game.world.StepSeconds(30.0);
    EXPECT_EQ(TextOf(refs().timerCountdownAdsText), "00:30");
    EXPECT_FALSE(refs().rightActionButtonCoin->interactable());
    game.world.StepSeconds(31.0);
    EXPECT_FALSE(refs().timerCountdownAdsGO->activeSelf());
    EXPECT_TRUE(refs().rightActionButtonCoin->interactable());
    EXPECT_FALSE(Preferences::Instance().HasKey(LootBoxManager::kCountdownAdsKey));
}

TEST_F(GachaTimersTest, ASecondShowStartsNoSecondCountdown) {
    game.world.clocks().SetLocalTimeOfDay("02:00:00");
    Open();
    // Shown again without going back first. Two count-downs at once would read 01:59:40 after ten
    // seconds.
    game.ui().ShowUI(Paths::UI_GACHAPON);
    game.world.StepSeconds(10.0);
    // One count-down: ten seconds gone, not twenty.
    EXPECT_EQ(TextOf(refs().timerUntilNextBallRefillText), "Refill: \n01:59:50");
}

TEST_F(GachaTimersTest, TheSavedBallsComeBackWhenTheScreenShowsAgain) {
    Open();
    SetBalances(1000, 0, 0);
    ASSERT_TRUE(SpinCoin());
    Tap(refs().rewardTouchPanel);
    screen().BackButton();
    Frames(2);
    std::vector<GachaBallData> before;
    ASSERT_EQ(GachaBallFile::Read(BallFile(GachaBallFile::kCoinFile), before), GachaBallFile::ReadStatus::Ok);
    // With the machines emptied, the 29 coin balls seen after the next showing can only come from
    // the file.
    machines().RemoveAllGachaBall();
    Frames(1);
    Open();
    EXPECT_EQ(machines().gachaBallCoinList().size(), 29u);
    EXPECT_EQ(machines().gachaBallPremiumList().size(), 30u);
    std::vector<GachaBallData> after;
    ASSERT_EQ(GachaBallFile::Read(BallFile(GachaBallFile::kCoinFile), after), GachaBallFile::ReadStatus::Ok);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].color, before[i].color);
        // Positions pass through the file and the machine, so they get a small tolerance; colours
        // must match exactly, in the same order.
        EXPECT_NEAR(after[i].positionZ, before[i].positionZ, 1e-4);
    }
}

TEST_F(GachaTimersTest, AnUnreadableBallFileIsKeptAsideAndTheMachinesGetANewStock) {
    Open();
    screen().BackButton();
    Frames(2);
    { std::ofstream(BallFile(GachaBallFile::kCoinFile), std::ios::trunc) << "PGBD\x01"; }
    // Only the coin file was cut down to five bytes. The premium machine is emptied too and must
    // still come back with 30 balls.
    machines().RemoveAllGachaBall();
    Frames(1);
    Open();
    EXPECT_TRUE(game.log.Contains("is not a ball file"));
    EXPECT_EQ(machines().gachaBallCoinList().size(), 30u);
    EXPECT_EQ(machines().gachaBallPremiumList().size(), 30u);
    EXPECT_TRUE(std::filesystem::exists(BallFile("GachaBallCoinData.gbd.unreadable")));
}

}  // namespace
}  // namespace pimo::test
