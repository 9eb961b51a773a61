/*
 * Drives runs from the menu start through play, pause, crash and revive offer to the result
 * screen, using RunWorld to step the game frame by frame. Input arrives as injected keys or direct
 * calls on GameplayManager, and outcomes are read from the run's fields, the shown screens, the
 * session, the recorded events and the stored preferences. Where a test needs the result screen
 * after a crash, it calls StopCharacter, ShowReviveDialog and OnReviveRefuse in that order. Event
 * listeners note what was already saved when they fire, which is how the tests prove the order of
 * saving and notifying.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/SaveOnClose.hpp"
#include "core/ICharacterControl.hpp"
#include "core/IGameOver.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/Text.hpp"
#include "run/CountDownUI.hpp"
#include "run/GameOverUI.hpp"
#include "run/GameplayUI.hpp"
#include "run/PauseUI.hpp"
#include "RunWorld.hpp"

namespace pimo {

using test::RunWorld;

namespace {

// Sets the levels of the first friends in list order. The list can grow but not shrink, so entries
// beyond the given levels keep theirs.
void SetFriendLevels(PlayerSession& session, std::initializer_list<int> levels) {
    auto& list = session.FriendshipLevelList();
    list.resize(std::max(list.size(), levels.size()));
    std::size_t i = 0;
    for (int level : levels) list[i++].level = level;
}

// The saved session as raw text. Tests search it for fragments such as a quoted name, a colon and
// a value, so they depend on it being written without spaces.
std::string StoredSession() { return platform::Preferences::Instance().GetString("PIMO"); }

}  // namespace

TEST(RunFlow, ARunFromTheMenuGoesLiveHalfASecondLaterCountedAndSavedFirst) {
    RunWorld w;
    int started = 0;
    // Stays -1 if the event does not fire, which tells that failure apart from 0, a start whose
    // play was not yet saved.
    int playsSavedWhenStarted = -1;
    auto listener = IGameplayManager::GameStarted.Subscribe([&](IGameplayManager*) {
        ++started;
        playsSavedWhenStarted = StoredSession().find("\"playTimes\":1") != std::string::npos ? 1 : 0;
    });
    w.run().StartGame("BrackelCave");  // the stage is not read
    EXPECT_TRUE(w.Shown(Paths::UI_GAMEPLAY));
    // 0.45 s and then 0.55 s in total lie on either side of the half-second start delay.
    w.game.world.StepSeconds(0.45);
    EXPECT_FALSE(w.run().isRunning);
    w.game.world.StepSeconds(0.1);
    EXPECT_TRUE(w.run().isRunning);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(playsSavedWhenStarted, 1) << "the play is saved before GameStarted";
    EXPECT_EQ(w.session().PlayTimes(), 1);
    // The game's tuning runs the hero at 20 units a second from the start.
    const float distance = w.run().tempDistance;
    w.game.world.StepSeconds(2.0);
    EXPECT_NEAR(w.run().tempDistance - distance, 40.0f, 0.7f);
    // Half the distance is the score at a multiplier of 1.
    EXPECT_NEAR(w.run().score, w.run().tempDistance * 0.5f, 1e-3f);
}

TEST(RunFlow, ScoreIsHalfTheDistanceTimesTheMultiplierAndCoinsFeedTheHudAndProgress) {
    RunWorld w;
    SetFriendLevels(w.session(), {1, 2, 1, 3, 1, 1});
    w.StartRun();
    GameplayManager& run = w.run();
    EXPECT_EQ(run.Multiplier(), 4);
    // The bike turns 4 into 8, and clearing isRunning drops it back to 4 although isBike is still
    // set.
    run.isBike = true;
    EXPECT_EQ(run.Multiplier(), 8) << "the bike doubles only a live run";
    run.isRunning = false;
    EXPECT_EQ(run.Multiplier(), 4);
    run.isRunning = true;
    run.isBike = false;

    auto* hud = w.game.ui().GetUI<GameplayUI>(Paths::UI_GAMEPLAY);
    ASSERT_NE(hud, nullptr);
    // Otherwise the hero's own movement could add distance to the calls below.
    run.characterControl()->SetIsRunning(false);  // only the distances below count
    const float score = run.score;
    const float distance = run.tempDistance;
    // One call scores 2.5 x 0.5 x 4 = 5 points, so six give 30. The distance is not multiplied: 6
    // x 2.5 = 15.
    for (int i = 0; i < 6; ++i) run.TravelDistance(2.5f);  // 6 x 5 points
    EXPECT_FLOAT_EQ(run.score - score, 30.0f);
    EXPECT_FLOAT_EQ(run.tempDistance - distance, 15.0f);
    // Emptied so that entry 0 below is the report of the first pickup.
    w.dailyTasks.clear();
    run.PickUpCoin(5);
    run.PickUpCoin(1);
    EXPECT_EQ(run.coin, 6);
    EXPECT_EQ(hud->layout().coinText->text(), "6");
    // One report is made per PickUpCoin call, carrying its amount, so 5 and 1 coins give two
    // reports and not six.
    ASSERT_EQ(w.CountTasks(DailyTaskType::CoinCollected), 2);
    EXPECT_FLOAT_EQ(w.dailyTasks[0].value, 5.0f);
    EXPECT_FALSE(w.dailyTasks[0].singleRun);
}

TEST(RunFlow, RunningTimeIsReportedOnceASecondAndOnlyWhileLive) {
    RunWorld w;
    w.StartRun();
    w.dailyTasks.clear();
    // Drops the part of a second gathered since the start. 2.5 s then yields two reports and
    // leaves 0.5 in the buffer.
    w.run().timeBuffer = 0.0f;
    w.game.world.StepSeconds(2.5);
    EXPECT_EQ(w.CountTasks(DailyTaskType::TimeRunning), 2);
    EXPECT_NEAR(w.run().timeBuffer, 0.5f, 0.05f);
    w.run().isRunning = false;
    // With 0.5 already in the buffer, two more seconds would bring two more reports if time still
    // counted.
    w.game.world.StepSeconds(2.0);
    EXPECT_EQ(w.CountTasks(DailyTaskType::TimeRunning), 2);
}

TEST(RunFlow, TheBackKeyPausesAndResumesThroughARealTimeCountDown) {
    RunWorld w;
    w.StartRun();
    platform::InputInjector::PressKey(platform::KeyCode::Escape);
    w.game.world.Step(2);
    EXPECT_TRUE(w.run().pause);
    EXPECT_FALSE(w.run().isRunning);
    EXPECT_TRUE(w.Shown(Paths::UI_PAUSE));
    EXPECT_FALSE(w.Shown(Paths::UI_GAMEPLAY));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);

    platform::InputInjector::PressKey(platform::KeyCode::Escape);
    w.game.world.Step(2);
    EXPECT_TRUE(w.Shown(Paths::UI_COUNTDOWN));
    EXPECT_FALSE(w.Shown(Paths::UI_PAUSE));
    auto* countDown = w.game.ui().GetUI<CountDownUI>(Paths::UI_COUNTDOWN);
    EXPECT_EQ(countDown->countDownText->text(), "3");
    platform::InputInjector::PressKey(platform::KeyCode::Escape);  // no effect while counting
    // The count begins at 3, so 1.5 s of real time shows 2. The later 1.6 s makes 3.1 s in total,
    // just past the end.
    w.game.world.StepSeconds(1.5);
    EXPECT_EQ(countDown->countDownText->text(), "2") << "the count goes on at time scale 0";
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    w.game.world.StepSeconds(1.6);
    EXPECT_TRUE(w.run().isRunning);
    EXPECT_FALSE(w.run().pause);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(w.Shown(Paths::UI_GAMEPLAY));
    EXPECT_FALSE(w.Shown(Paths::UI_COUNTDOWN));
}

TEST(RunFlow, NoPauseDuringTheFirstRunTutorialOrWhileTheRunIsNotLive) {
    RunWorld w;
    w.StartRun();
    // Changed after the start, so this is an ordinary live run and the flag alone refuses the
    // pause.
    w.session().SetTutorialFinished(false);
    w.run().PauseGame();
    EXPECT_FALSE(w.run().pause);
    w.session().SetTutorialFinished(true);
    // The tutorial flag is set again first, leaving the run not being live as the reason for this
    // refusal.
    w.run().isRunning = false;
    platform::InputInjector::PressKey(platform::KeyCode::Escape);
    w.game.world.Step(2);
    EXPECT_FALSE(w.run().pause);
    // The application pause counts only during a live run, and stays paused on return.
    w.run().isRunning = true;
    w.run().OnApplicationPause(true);
    w.run().OnApplicationPause(false);
    EXPECT_TRUE(w.run().pause);
    EXPECT_TRUE(w.Shown(Paths::UI_PAUSE));
}

TEST(RunFlow, ACrashStopsTheRunAndTheReviveOfferOpensAfterwards) {
    RunWorld w;
    w.StartRun();
    int stopped = 0;
    auto listener = IGameplayManager::CharacterStopped.Subscribe([&](IGameplayManager*) { ++stopped; });
    w.game.world.StepSeconds(0.5);
    // The event below carries 12, not 13, and the timer goes back to 0 once it is reported.
    w.run().timeSinceCrash = 12.5f;  // halves round to even
    w.run().isBike = true;
    w.run().StopCharacter();
    w.run().OnCrash();
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(w.run().isRunning);
    EXPECT_FALSE(w.Shown(Paths::UI_GAMEPLAY));
    EXPECT_FALSE(w.run().isBike) << "a crash clears the power flags";
    const auto* clean = w.LastEvent("pl_playtime_clean");
    ASSERT_NE(clean, nullptr);
    EXPECT_EQ(*clean->params.Find("time_in_second"), platform::AnalyticsValue(12.0f));
    EXPECT_FLOAT_EQ(w.run().timeSinceCrash, 0.0f);
    w.run().ShowReviveDialog();
    EXPECT_TRUE(w.Shown(Paths::UI_REVIVE));
}

TEST(RunFlow, ARefusedReviveHandsTheResultOverInOrderAndRetryStartsANewRun) {
    RunWorld w;
    w.session().SetHighScore(1000);
    w.session().SetHighestCoinInRun(300);
    CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    ASSERT_NE(wallet, nullptr);
    // Read before the run, so the 250 coins are measured as a change and not as an absolute
    // amount.
    const int delta = wallet->deltaCoin();
    w.StartRun();
    w.game.world.StepSeconds(2.0);
    // Floors to 1000, the same as the stored best. The unchanged high score therefore says little
    // by itself, and the total time checked below shows that the result was recorded.
    w.run().score = 1000.6f;
    w.run().coin = 250;
    w.run().tempDistance = 42.0f;
    int ended = 0;
    std::string savedAtEnd;
    auto listener = IGameplayManager::GameEnded.Subscribe([&](IGameplayManager*) {
        ++ended;
        // Captures the stored text inside the event, so the save must have happened before
        // GameEnded was raised.
        savedAtEnd = StoredSession();
    });
    w.run().StopCharacter();
    w.run().ShowReviveDialog();
    w.run().OnReviveRefuse();

    EXPECT_TRUE(w.Shown(Paths::UI_GAME_OVER));
    EXPECT_TRUE(w.Shown(Paths::UI_GAME_OVER_3D));
    EXPECT_FALSE(w.Shown(Paths::UI_REVIVE));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(w.session().HighScore(), 1000) << "floored";
    EXPECT_FLOAT_EQ(w.session().HighScoreTotalTime(), w.run().totalTime);
    EXPECT_NE(savedAtEnd.find("\"highScoreTotalTime\""), std::string::npos);
    EXPECT_EQ(wallet->deltaCoin(), delta + 250) << "the run's coins wait for the next sync";
    EXPECT_EQ(w.session().HighestCoinInRun(), 300) << "250 does not beat 300";
    EXPECT_FLOAT_EQ(w.session().HighestMeterInRun(), 42.0f);
    auto* result = w.game.ui().GetUI<GameOverUI>(Paths::UI_GAME_OVER);
    EXPECT_EQ(result->layout().scoreText->text(), "1 000");
    EXPECT_EQ(result->coinTemp, 250);
    const auto names = w.EventNames();
    const auto gacha = std::find(names.begin(), names.end(), "pl_boss_gacha_coin_in_one_run");
    ASSERT_NE(gacha, names.end());
    // The two events must be neighbours, not merely in this order.
    EXPECT_EQ(*(gacha + 1), "pl_playtime");

    result->RetryGame();
    EXPECT_FALSE(w.Shown(Paths::UI_GAME_OVER));
    w.game.world.StepSeconds(0.6);
    EXPECT_TRUE(w.run().isRunning);
    EXPECT_EQ(w.run().coin, 0);
    // The first start counted one play and the retry counts the second.
    EXPECT_EQ(w.session().PlayTimes(), 2);
}

// The records are set on the result screen, after the run's last save: they are kept
// at once, and closing the game there saves the session too.
TEST(RunFlow, TheResultScreensRecordsSurviveClosingTheGameThere) {
    RunWorld w;
    w.StartRun();
    w.game.world.StepSeconds(1.0);
    w.run().coin = 77;
    w.run().tempDistance = 123.5f;
    w.run().StopCharacter();
    w.run().ShowReviveDialog();
    w.run().OnReviveRefuse();
    ASSERT_TRUE(w.Shown(Paths::UI_GAME_OVER));
    // No frame is stepped after the refusal, so the record must already be stored by now.
    EXPECT_NE(StoredSession().find("\"highestCoinInRun\":77"), std::string::npos) << StoredSession();
    EXPECT_NE(StoredSession().find("\"highestMeterInRun\":123.5"), std::string::npos);

    // Whatever else changed in the session since is kept by closing.
    w.session().SetHighestCoinInRun(78);
    // The value 78 was set after the last save, so finding it stored depends on this call.
    ASSERT_TRUE(app::SaveOnClose());
    // Loading again makes the next check read what storage holds, not what was left in memory.
    ASSERT_EQ(platform::Preferences::Instance().Load(), platform::Preferences::LoadStatus::Loaded);
    EXPECT_NE(StoredSession().find("\"highestCoinInRun\":78"), std::string::npos);
}

TEST(RunFlow, AGiveUpEndsTheRunAtOnceAndClearsThePowerFlags) {
    RunWorld w;
    w.StartRun();
    w.run().coin = 400;
    w.run().isMagnet = w.run().isLu = w.run().isZeph = true;
    // Pausing sets the time scale to 0, so giving up has to restore it as well as change screens.
    w.run().PauseGame();
    auto* pause = w.game.ui().GetUI<PauseUI>(Paths::UI_PAUSE);
    pause->OnGiveUpButtonClicked();
    EXPECT_TRUE(w.Shown(Paths::UI_GAME_OVER));
    EXPECT_FALSE(w.Shown(Paths::UI_PAUSE));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(w.run().isMagnet || w.run().isLu || w.run().isZeph);
    // 400 coins would beat the stored 0 if this way of ending counted.
    EXPECT_EQ(w.session().HighestCoinInRun(), 0) << "a give-up records no best coins";
    EXPECT_EQ(w.LastEvent("pl_playtime_clean"), nullptr);
}

}  // namespace pimo
