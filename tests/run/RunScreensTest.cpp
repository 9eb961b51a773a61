/*
 * Checks the texts and timing of the result screen, the revive price steps and the count-down. The
 * formatting helpers are called directly with tables of edge values, while the result and revive
 * screens are opened through a RunWorld by stopping the hero first. The count-down routines run on
 * a bare component in a small scene, so that the time scale can be varied by itself. That scale is
 * global and is put back to 1 after each case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/IMainGameManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiEvents.hpp"
#include "platform/ui/Text.hpp"
#include "run/CountDownUI.hpp"
#include "run/GameOverUI.hpp"
#include "run/ReviveUI.hpp"
#include "RunWorld.hpp"
#include "support/HeadlessScene.hpp"

namespace pimo {

using test::RunWorld;

TEST(ResultTexts, RunTimeCoinBucketsAndCountUpSteps) {
    // Fractions are cut, not rounded: 59.9 stays 59. 3725.4 s is 3600 + 120 + 5.4, which shows as
    // 01:02:05.
    const struct {
        float seconds;
        const char* shown;
    } times[] = {{0.0f, "00:00:00"}, {59.9f, "00:00:59"}, {3600.0f, "01:00:00"}, {3725.4f, "01:02:05"}};
    for (const auto& t : times) EXPECT_EQ(GameOverUI::FormatRunTime(t.seconds), t.shown) << t.seconds;

    // The bounds 300 and 400 belong to the lower bucket. The steps match whole division by 120
    // with a minimum of 1: 239 gives 1, 240 gives 2 and 1001 gives 8.
    const struct {
        int coins;
        const char* event;
        int step;
    } coins[] = {{0, "pl_CoinGained <= 300", 1},   {119, "pl_CoinGained <= 300", 1}, {239, "pl_CoinGained <= 300", 1},
                 {240, "pl_CoinGained <= 300", 2}, {300, "pl_CoinGained <= 300", 2}, {301, "pl_CoinGained 300-400", 2},
                 {400, "pl_CoinGained 300-400", 3}, {401, "pl_CoinGained > 400", 3}, {1001, "pl_CoinGained > 400", 8}};
    for (const auto& c : coins) {
        EXPECT_STREQ(GameOverUI::CoinGainedEvent(c.coins), c.event) << c.coins;
        EXPECT_EQ(GameOverUI::CoinCountStep(c.coins), c.step) << c.coins;
    }
}

TEST(ResultScreen, TheCoinsCountUpToTheRunsCoinsAndADoubleIsGrantedOncePerResult) {
    RunWorld w;
    w.StartRun();
    // Counting by 8 reaches 1000 after 125 steps, and a full step more would show 1008. The total
    // is chosen so that the last step has to be cut to 1.
    w.run().coin = 1001;
    w.run().StopCharacter();
    w.run().OnReviveRefuse();
    auto* result = w.game.ui().GetUI<GameOverUI>(Paths::UI_GAME_OVER);
    ASSERT_NE(result, nullptr);
    // A reference to the live label, so later reads see the text as it changes.
    const platform::Text& coins = *result->layout().coinText;
    EXPECT_EQ(coins.text(), "0");
    // The count starts after half a second, so at 0.7 s it is under way but not finished.
    w.game.world.StepSeconds(0.7);
    EXPECT_NE(coins.text(), "0") << "counting after half a second";
    EXPECT_NE(coins.text(), "1 001");
    w.game.world.StepSeconds(4.0);
    EXPECT_EQ(coins.text(), "1 001") << "the last step is cut to the total";
    ASSERT_NE(w.LastEvent("pl_CoinGained > 400"), nullptr);

    result->GrantDoubleCoins();
    // The repeated grant must change nothing: the label ends at 2 x 1001 = 2002 and a single event
    // is recorded.
    result->GrantDoubleCoins();
    w.game.world.StepSeconds(5.0);
    EXPECT_EQ(coins.text(), "2 002") << "twice the run's coins, not four times";
    int doubles = 0;
    for (const auto& name : w.EventNames()) doubles += name == "ads_double_coin";
    EXPECT_EQ(doubles, 1);
    EXPECT_TRUE(result->layout().doubleCoinDimmer->activeSelf());
}

TEST(ResultScreen, ZeroCoinsShowZeroAndTheMenuButtonLeadsHome) {
    RunWorld w;
    w.StartRun();
    w.run().StopCharacter();
    w.run().OnReviveRefuse();
    auto* result = w.game.ui().GetUI<GameOverUI>(Paths::UI_GAME_OVER);
    // With no coins there is nothing to count up, yet the label must read 0 and the lowest
    // bucket's event is still sent.
    w.game.world.StepSeconds(1.0);
    EXPECT_EQ(result->layout().coinText->text(), "0");
    EXPECT_NE(w.LastEvent("pl_CoinGained <= 300"), nullptr);
    // Goes through the UI event system, so the button's own wiring is tested along with the
    // handler.
    ASSERT_TRUE(platform::UiEvents::Instance().Click(*result->layout().menuButton));
    EXPECT_FALSE(w.Shown(Paths::UI_GAME_OVER));
    EXPECT_FALSE(w.Shown(Paths::UI_GAME_OVER_3D));
    EXPECT_TRUE(w.Shown(Paths::UI_MAIN_MENU));
    EXPECT_TRUE(w.run().fromMainMenu);
}

TEST(RevivePrices, EachPaidReviveTakesTheNextStepAndVideosNeitherRaiseNorCount) {
    // An empty price list has no price at all, which is different from a price of 0.
    EXPECT_EQ(ReviveUI::PriceAfter({}, 0), std::nullopt);
    RunWorld w;
    auto* revive = w.game.ui().GetUI<ReviveUI>(Paths::UI_REVIVE);
    ASSERT_NE(revive, nullptr);
    // Set before the start, because starting a run takes the first price from this list.
    revive->reviveCosts = {{0, 3}, {1, 7}, {2, 11}};
    w.StartRun();  // a run start puts the price back at the first step
    EXPECT_FLOAT_EQ(revive->requiredDiamonds, 3.0f);

    // Starting at 3, a paid revive moves the price to 7. The video leaves it there and raises the
    // video count to 1. The next payment moves it to 11, the last entry, where it stays for
    // further payments.
    const struct {
        ReviveUI::ReviveType type;
        float priceAfter;
        int videoCountAfter;
    } steps[] = {{ReviveUI::ReviveType::Diamond, 7, 0}, {ReviveUI::ReviveType::Ads, 7, 1},
                 {ReviveUI::ReviveType::Diamond, 11, 1}, {ReviveUI::ReviveType::Diamond, 11, 1},
                 {ReviveUI::ReviveType::Diamond, 11, 1}};
    int step = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(step++);
        w.run().StopCharacter();
        w.run().ShowReviveDialog();
        // Marks the video as already watched, so that pressing the button revives without playing
        // one.
        if (s.type == ReviveUI::ReviveType::Ads) revive->alreadyWatchedAds = true;
        revive->OnReviveButtonPressed(s.type);
        EXPECT_FLOAT_EQ(revive->requiredDiamonds, s.priceAfter);
        EXPECT_EQ(revive->currentPlaythroughReviveCount, s.videoCountAfter);
        EXPECT_FALSE(w.Shown(Paths::UI_REVIVE));
        // Just past the three-second count, so the run is live again before the next round stops
        // it.
        w.game.world.StepSeconds(3.2);  // the revive count-down
        EXPECT_TRUE(w.run().isRunning);
    }
    const auto* last = w.LastEvent("revive");
    ASSERT_NE(last, nullptr);
    // Four revives came before the last one, but the event reports 1, the number of videos. Paid
    // revives have their own counter, which ends at 4.
    EXPECT_EQ(*last->params.Find("prev_revive_count"), platform::AnalyticsValue(1));
    EXPECT_EQ(w.run().currentPlaythroughReviveCount_diamond, 4);

    w.run().StopCharacter();
    w.run().OnReviveRefuse();
    w.game.ui().GetUI<GameOverUI>(Paths::UI_GAME_OVER)->RetryGame();
    w.game.world.StepSeconds(0.6);
    // A retry starts a new run, which resets the price step and the counter of paid revives.
    EXPECT_FLOAT_EQ(revive->requiredDiamonds, 3.0f);
    EXPECT_EQ(w.run().currentPlaythroughReviveCount_diamond, 0);
}

TEST(RevivePrices, AnOfferWithoutPricesStillRevivesByVideoAndRefuses) {
    RunWorld w;
    auto* revive = w.game.ui().GetUI<ReviveUI>(Paths::UI_REVIVE);
    revive->reviveCosts.clear();
    w.StartRun();
    w.run().StopCharacter();
    w.run().ShowReviveDialog();
    EXPECT_FALSE(revive->layout().diamondsReviveButton->gameObject().activeSelf());
    // The button is hidden, so the handler is called directly. It must leave the offer open, since
    // closing it would revive for free.
    revive->BtnReviveDiamonds();  // nothing to charge
    EXPECT_TRUE(w.Shown(Paths::UI_REVIVE));
    revive->alreadyWatchedAds = true;
    revive->OnReviveButtonPressed(ReviveUI::ReviveType::Ads);
    EXPECT_FALSE(w.Shown(Paths::UI_REVIVE));
}

// The count-down after a pause runs on real time; the one after a revive on game time.
class CountDownHost final : public platform::Component {
public:
    // Has no behaviour of its own; it exists to run the screen's routines.
    PIMO_COMPONENT(CountDownHost)
};

TEST(CountDowns, ThePauseCountIsRealTimeAndTheReviveCountIsGameTime) {
    // The second field is the game's time scale. Game time at scale 0 is the one case that does
    // not end, because its clock stands still.
    const struct {
        bool realTime;
        float timeScale;
        bool endsWithinFourSeconds;
    } cases[] = {{true, 0.0f, true}, {true, 1.0f, true}, {false, 0.0f, false}, {false, 1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "real " << c.realTime << " scale " << c.timeScale);
        test::HeadlessScene scene;
        auto& screen = scene.Add<CountDownUI>();
        // The count needs its colours: the last block of this test shows that an empty list ends
        // it at once.
        screen.countDownColors = {platform::Color::White, platform::Color::White, platform::Color::White};
        auto& label = scene.Create("Label").AddComponent<platform::Text>();
        screen.countDownText = &label;
        platform::Time::SetTimeScale(c.timeScale);
        auto& host = scene.Add<CountDownHost>();
        const platform::RoutineHandle handle =
            host.StartRoutine(c.realTime ? screen.CountDownPause() : screen.CountDown());
        // Shown before any frame is stepped, so the routine sets its first number as soon as it
        // starts.
        EXPECT_EQ(label.text(), "3");
        scene.StepSeconds(1.5);
        EXPECT_EQ(label.text(), c.endsWithinFourSeconds ? "2" : "3");
        // 1.5 + 2.0 = 3.5 s in total, past the three-second count. A finished count leaves the
        // label empty.
        scene.StepSeconds(2.0);
        EXPECT_EQ(handle.IsRunning(), !c.endsWithinFourSeconds);
        EXPECT_EQ(label.text(), c.endsWithinFourSeconds ? "" : "3");
        platform::Time::SetTimeScale(1.0f);
    }

    test::HeadlessScene scene;
    auto& screen = scene.Add<CountDownUI>();
    auto& label = scene.Create("Label").AddComponent<platform::Text>();
    // A starting text is needed to prove that the routine clears the label, as an empty one would
    // pass either way.
    label.SetText("x");
    screen.countDownText = &label;
    auto& host = scene.Add<CountDownHost>();
    const platform::RoutineHandle handle = host.StartRoutine(screen.CountDown());
    EXPECT_FALSE(handle.IsRunning()) << "no colours: it ends at once";
    EXPECT_EQ(label.text(), "");
}

}  // namespace pimo
