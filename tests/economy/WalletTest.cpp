#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PimoEventCallbacks.hpp"
#include "economy/EconomyWorld.hpp"

namespace pimo::test {
namespace {

using platform::json::JsonValue;

// Coins reported as spent while it lives.
struct SpendRecorder {
    // The handler keeps this object's address, so a recorder has to stay where it was built.
    SpendRecorder() {
        onSpent = PimoEventCallbacks::OnAchievementEvent.Subscribe(
            [this](AchievementActionType type, float value, AchievementProgressionType) {
                if (type == AchievementActionType::CoinSpent) spent += value;
            });
    }
    float spent = 0.0f;
    platform::Subscription onSpent;
};

TEST_F(EconomyTest, VisibleBalancesAddTheDeltaAndOnlyAFallOfConfirmedCoinsCountsAsSpending) {
    SpendRecorder spending;
    int coinEvents = 0;
    platform::Subscription onCoin = CurrencyServerManager::CoinChanged.Subscribe([&](auto*) { ++coinEvents; });
    // From the starting 1000 this is already a fall of 900, so the recorder has to be listening by
    // now.
    wallet->SetCoin(100);
    wallet->SetDeltaCoin(30);
    EXPECT_EQ(wallet->Coin(), 130);
    EXPECT_EQ(coinEvents, 1) << "a delta change announces nothing";

    wallet->SetCoin(80);
    EXPECT_FLOAT_EQ(spending.spent, 900.0f + 20.0f) << "1000 -> 100, then 100 -> 80";
    EXPECT_EQ(wallet->Coin(), 110);
    wallet->SetCoin(80);
    EXPECT_FLOAT_EQ(spending.spent, 920.0f) << "the same value spends nothing";

    // The amount goes to the confirmed side, 80 + 50 = 130, and the delta of 30 rides on top;
    // adding it to both would show 210.
    wallet->GrantCoin(50);
    EXPECT_EQ(wallet->coin(), 130);
    EXPECT_EQ(wallet->Coin(), 160) << "a grant moves the visible balance by exactly its amount";
    EXPECT_EQ(game.session.Coin(), 130) << "written through to the session";
    EXPECT_EQ(Restarted()->DeltaCoin(), 30) << "and saved";
}

TEST_F(EconomyTest, EachRequestTakesItsPathAndBothSidesEndEqual) {
    using Op = void (*)(CurrencyServerManager&);
    struct Case {
        const char* name;
        Op op;
        const char* path;
        int value;
        // 1 stands for diamonds and 2 for gacha coins, which share the premium paths and need
        // telling apart; coin requests leave the claim out.
        int currency;  // 0: none sent
        int coin, diamond, gachaCoin;  // both sides afterwards
    };
    // The rows run in order on one wallet, so the balances are running totals: coins go 1000,
    // 1025, 975, 925, diamonds 50, 55, 40 and gacha coins 10, 11, 7. Moving or adding a row means
    // working out the ones after it again.
    const Case cases[] = {
        {"add coins", [](CurrencyServerManager& w) { w.IncreaseCoin(25, "reward", "DoubleCoin", {}, true); },
         "currency/add", 25, 0, 1025, 50, 10},
        {"take coins", [](CurrencyServerManager& w) { w.DecreaseCoin(50, "reward", "test", {}, true); },
         "currency/dec", 50, 0, 975, 50, 10},
        {"a negative increase takes", [](CurrencyServerManager& w) { w.IncreaseCoin(-50, "reward", "test", {}, true); },
         "currency/dec", 50, 0, 925, 50, 10},
        {"add diamonds", [](CurrencyServerManager& w) { w.IncreaseDiamond(5, "reward", "Achievement", {}, true); },
         "premium/add", 5, 1, 925, 55, 10},
        {"take diamonds", [](CurrencyServerManager& w) { w.DecreaseDiamond(15, "reward", "Revive", {}, true); },
         "premium/dec", 15, 1, 925, 40, 10},
        {"add gacha coins", [](CurrencyServerManager& w) { w.IncreaseGachaCoin(1, "reward", "Gacha Collect", {}, true); },
         "premium/add", 1, 2, 925, 40, 11},
        {"take gacha coins", [](CurrencyServerManager& w) { w.DecreaseGachaCoin(4, "reward", "GachaPool", {}, true); },
         "premium/dec", 4, 2, 925, 40, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows use currency/dec, so what is checked is the growth by one and not the total.
        const std::size_t before = server.Count(c.path);
        c.op(*wallet);
        ASSERT_TRUE(Settle());
        ASSERT_EQ(server.Count(c.path), before + 1);
        const StandInRecord sent = server.Records(c.path).back();
        EXPECT_TRUE(sent.Accepted()) << sent.Verdict();
        EXPECT_EQ(sent.claims["value"], c.value) << "the amount without its sign";
        EXPECT_EQ(sent.claims.contains("currency"), c.currency != 0);
        if (c.currency) EXPECT_EQ(sent.claims["currency"], c.currency);
        EXPECT_EQ(wallet->Coin(), c.coin);
        EXPECT_EQ(wallet->Diamond(), c.diamond);
        EXPECT_EQ(wallet->GachaCoin(), c.gachaCoin);
        EXPECT_EQ(ServerInt("coin"), c.coin);
        EXPECT_EQ(ServerInt("diamond"), c.diamond);
        EXPECT_EQ(ServerInt("gachacoin"), c.gachaCoin);
    }
    const StandInRecord coin = server.Records("currency/add").back();
    EXPECT_EQ(coin.claims["category"], "reward");
    EXPECT_EQ(coin.claims["reference"], "DoubleCoin");
    EXPECT_EQ(coin.claims["seasonal"], 1);
}

TEST_F(EconomyTest, ACoinCallbackRunsBeforeTheBalanceIsTakenADiamondCallbackAfter) {
    int coinSeen = -1, diamondSeen = -1;
    wallet->IncreaseCoin(10, "reward", "test", [&](const JsonValue&) { coinSeen = wallet->coin(); }, true);
    // The 50 diamonds plus these 10 are in the wallet when this callback runs, while the coin
    // callback above still finds 1000 and can't read the new balance there.
    wallet->IncreaseDiamond(10, "reward", "test", [&](const JsonValue&) { diamondSeen = wallet->Diamond(); }, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(coinSeen, 1000);
    EXPECT_EQ(wallet->coin(), 1010);
    EXPECT_EQ(diamondSeen, 60);
}

// A reply that does not verify may follow a change the server made: the account syncs
// again at once and the wallet shows the server's figures. The ride's and the revive's
// success never runs late.
TEST_F(EconomyTest, AFailedRequestLeavesTheBalancesAsTheyWereOrAsTheServerHasThemAfterTheResync) {
    struct Case {
        const char* name;
        StandInKnobs knobs;
        bool serverChanged;  // the server made the change but its reply does not verify
    };
    // A refusal and a 500 leave the account alone. In the third row the server takes 100 coins and
    // 5 diamonds, and the wallet has to follow although no success callback runs.
    const Case cases[] = {{"refused", {.code = -1, .message = "Not enough coin"}, false},
                          {"server error", {.httpStatus = 500}, false},
                          {"unverifiable reply", {.wrongSignature = true}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int coin = wallet->Coin(), diamond = wallet->Diamond();
        server.SetKnobs("currency/dec", c.knobs);
        server.SetKnobs("premium/dec", c.knobs);
        int successes = 0, failures = 0;
        wallet->DecreaseCoin(100, "shop", "supercar", [&](const JsonValue&) { ++successes; }, true, true,
                             [&](const JsonValue&) { ++failures; }, false);
        wallet->DecreaseDiamond(5, "reward", "Revive", [&](const JsonValue&) { ++successes; }, true);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(failures, 1) << "only the coin request asked for its failure";
        EXPECT_EQ(ServerInt("coin"), c.serverChanged ? coin - 100 : coin);
        EXPECT_EQ(ServerInt("diamond"), c.serverChanged ? diamond - 5 : diamond);
        // In the last row this holds because of the resync: 1000 - 100 = 900 coins and 50 - 5 = 45
        // diamonds.
        EXPECT_EQ(wallet->Coin(), ServerInt("coin"));
        EXPECT_EQ(wallet->Diamond(), ServerInt("diamond"));
        EXPECT_EQ(wallet->unsettledCount(), 0u);

        // Another account sync has to find nothing left to correct; an amount taken twice would
        // show here.
        SecuredAccountManager::SetSyncStatus(AccountSyncStatus::NotSynced);
        ASSERT_TRUE(Sync(false));
        EXPECT_EQ(wallet->Coin(), ServerInt("coin"));
        EXPECT_EQ(wallet->Diamond(), ServerInt("diamond"));
    }
    // With the last row's bad signature still set, the request would fail for that reason and not
    // for want of money: 900 coins are left and 5000 are asked.
    server.SetKnobs("currency/dec", {});
    const int coin = wallet->Coin();
    wallet->DecreaseCoin(5000, "reward", "test", {}, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(wallet->Coin(), coin) << "the server refuses what the guest cannot pay";
}

TEST_F(EconomyTest, SyncUploadsEachDeltaAndTakesOffOnlyWhatWasSent) {
    wallet->Sync();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Count("currency/add") + server.Count("currency/dec") + server.Count("premium/add"), 0u)
        << "nothing to send";

    // A run's coins and a spend from the delta.
    wallet->AddDeltaCoin(250);
    // 250 - 270 leaves a delta of -20, so the sync sends one decrease of 20 and not an addition
    // and a spend.
    wallet->AddDeltaCoin(-270);
    wallet->AddDeltaGachaCoin(3);
    // Holds the reply back long enough for coins to be earned while the upload is out.
    server.SetKnobs("currency/dec", {.delay = std::chrono::milliseconds(300)});
    wallet->Sync();
    EXPECT_TRUE(wallet->coinUploadInFlight());
    wallet->AddDeltaCoin(40);  // earned while the upload is out
    wallet->Sync();            // a second sync while it is out sends no second upload
    ASSERT_TRUE(Settle());

    ASSERT_EQ(server.Count("currency/dec"), 1u);
    const StandInRecord dec = server.Records("currency/dec").front();
    EXPECT_EQ(dec.claims["value"], 20);
    EXPECT_EQ(dec.claims["category"], "reward");
    EXPECT_EQ(dec.claims["reference"], "delta coin");
    EXPECT_EQ(wallet->coin(), 980);
    // The delta came to -20 + 40 = 20; taking off the -20 that was sent leaves 40. Clearing it to
    // zero on the reply would lose those coins.
    EXPECT_EQ(wallet->deltaCoin(), 40) << "the coins earned meanwhile wait for the next sync";
    EXPECT_EQ(ServerInt("coin"), 980);
    ASSERT_EQ(server.Count("premium/add"), 1u);
    EXPECT_EQ(server.Records("premium/add").front().claims["reference"], "delta gacha coin");
    EXPECT_EQ(wallet->gachaCoin(), 13);
    EXPECT_EQ(wallet->deltaGachaCoin(), 0);
    EXPECT_EQ(ServerInt("gachacoin"), 13);

    wallet->Sync();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(wallet->Coin(), 1020);
    EXPECT_EQ(wallet->deltaCoin(), 0);
    EXPECT_EQ(ServerInt("coin"), 1020);
}

TEST_F(EconomyTest, AFailedDeltaUploadKeepsTheDeltaAcrossARestart) {
    wallet->AddDeltaCoin(75);
    // Fails a single time, so the second sync meets a working server without the knobs being
    // reset.
    server.SetKnobs("currency/add", {.httpStatus = 500, .times = 1});
    wallet->Sync();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(wallet->coinUploadInFlight());
    EXPECT_EQ(wallet->deltaCoin(), 75);
    EXPECT_EQ(Restarted()->DeltaCoin(), 75);

    wallet->Sync();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(wallet->deltaCoin(), 0);
    EXPECT_EQ(ServerInt("coin"), 1075);
}

TEST_F(EconomyTest, TheAccountSyncSetsBalancesWithoutCountingALowerFigureAsSpending) {
    SpendRecorder spending;
    StandInAccount guest = *server.Account(kEconomyGuest);
    // 600 below the wallet's 1000: set through SetCoin(), it would be reported as 600 coins spent.
    guest["coin"] = 400;
    guest["diamond"] = 2;
    guest["gachacoin"] = 1;
    server.PutAccount(guest);
    wallet->AddDeltaCoin(30);
    SecuredAccountManager::SetSyncStatus(AccountSyncStatus::NotSynced);
    ASSERT_TRUE(Sync(false));
    EXPECT_EQ(wallet->coin(), 400);
    EXPECT_EQ(wallet->Coin(), 430) << "the delta stays apart";
    EXPECT_EQ(wallet->Diamond(), 2);
    EXPECT_EQ(wallet->GachaCoin(), 1);
    EXPECT_FLOAT_EQ(spending.spent, 0.0f);
}

}  // namespace
}  // namespace pimo::test
