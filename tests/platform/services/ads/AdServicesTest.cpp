/*
 * Plays ads through the local service, the mediation layer and the rewarded video, and checks what
 * the caller is told and when. In the outcome tables a show is started, its playback is waited
 * for, and the result must still be absent until the world steps once. The last test replaces real
 * waiting with stepped clocks, so it can read the seconds left and close a video halfway.
 * Callbacks write to locals captured by reference, so they have to arrive before the test scope
 * ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/services/ads/LocalAdMediation.hpp"
#include "platform/services/ads/LocalAdNetworkClient.hpp"
#include "platform/services/ads/LocalAdService.hpp"
#include "platform/time/SteppedClocks.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
using pimo::test::LogCapture;

namespace {
// Shortens just the play time; the load time keeps its default.
LocalAdBehaviour Quick(LocalAdOutcome outcome) {
    LocalAdBehaviour b;
    b.playSeconds = 0.01;
    b.outcome = outcome;
    return b;
}
}  // namespace

TEST(AdService, ShownContentEndsOnTheMainThreadWithItsResultAndRewardSignal) {
    struct Case {
        LocalAdOutcome outcome;
        bool ready;
        ShowResult result;
        bool rewarded;
        const char* why;
    };
    const Case cases[] = {
        {LocalAdOutcome::Rewarded, true, ShowResult::Finished, true, "watched to the end"},
        {LocalAdOutcome::Skipped, true, ShowResult::Skipped, false, "skipped"},
        {LocalAdOutcome::FailToShow, true, ShowResult::Failed, false, "failed while showing"},
        {LocalAdOutcome::FailToLoad, false, ShowResult::Failed, false, "nothing to show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeadlessScene world;
        LogCapture log;
        LocalAdService ads;
        ads.SetBehaviour(Quick(c.outcome));
        EXPECT_FALSE(ads.IsReady(IAdService::kFreeGacha)) << "not before Initialize";
        ads.Initialize("game-id", true);
        // Readiness already reflects the outcome here: FailToLoad leaves the placement not ready,
        // yet the Show below must still deliver a Failed result through the callback.
        EXPECT_EQ(ads.IsReady(IAdService::kFreeGacha), c.ready);

        // Both callbacks append to one list, which makes their relative order testable: the reward
        // signal has to precede the finish callback, so a caller can already rely on it when the
        // result arrives.
        std::vector<std::string> order;
        std::optional<ShowResult> result;
        Subscription sub = ads.onRewardReported.Subscribe([&](const std::string& p) { order.push_back("reward " + p); });
        ads.Show(IAdService::kFreeGacha, [&](ShowResult r) {
            order.push_back("finish");
            result = r;
        });
        EXPECT_FALSE(result) << "never inside Show";
        ASSERT_TRUE(ads.WaitForPlayback());
        EXPECT_FALSE(result) << "not on the worker either";
        world.Step();
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, c.result);
        EXPECT_EQ(ads.lastShowRewarded(), c.rewarded);
        const std::vector<std::string> expected =
            c.rewarded ? std::vector<std::string>{"reward FreeGacha", "finish"} : std::vector<std::string>{"finish"};
        EXPECT_EQ(order, expected);
        EXPECT_FALSE(ads.isShowing());
    }
}

TEST(AdService, UnknownPlacementsAndASecondShowWhilePlayingFail) {
    HeadlessScene world;
    LogCapture log;
    LocalAdService ads;
    ads.SetBehaviour(Quick(LocalAdOutcome::Rewarded));
    ads.Initialize("game-id", false);
    EXPECT_FALSE(ads.IsReady("Banner"));
    for (const char* p : {"FreeRevive", "DoubleCoin", "FreeCoin", "FreeToken", "FreeGacha"}) EXPECT_TRUE(ads.IsReady(p)) << p;

    std::vector<ShowResult> results;
    ads.Show("FreeRevive", [&](ShowResult r) { results.push_back(r); });
    EXPECT_FALSE(ads.IsReady("FreeCoin")) << "one ad at a time";
    ads.Show("FreeCoin", [&](ShowResult r) { results.push_back(r); });
    ASSERT_TRUE(ads.WaitForPlayback());
    world.Step();
    // The refused FreeCoin show is reported ahead of FreeRevive although it was requested second,
    // because it fails without playing. One step delivers both results. The extra parentheses keep
    // the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Finished}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"FreeCoin\" is not ready"));
}

TEST(AdMediation, CompletionReportsWhetherTheVideoWasWatchedAndWhoServedIt) {
    struct Case {
        LocalAdOutcome outcome;
        bool available;
        bool completed;
        const char* advertiser;
        const char* why;
    };
    const Case cases[] = {
        {LocalAdOutcome::Rewarded, true, true, "Local", "watched to the end"},
        {LocalAdOutcome::Skipped, true, false, "Local", "closed early"},
        {LocalAdOutcome::FailToLoad, false, false, "", "no video available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeadlessScene world;
        LogCapture log;
        LocalAdMediation mediation;
        mediation.SetBehaviour(Quick(c.outcome));
        mediation.Initialize("app-key");
        mediation.HideBanner();
        mediation.SetConsent(false);
        EXPECT_EQ(mediation.IsRewardedVideoAvailable(), c.available);

        // Empty means the callback has not run, which differs from a callback that reported false.
        // With no video available it must still run, giving false and an empty advertiser.
        std::optional<std::pair<bool, std::string>> done;
        mediation.ShowRewardedVideo([&](bool completed, const std::string& advertiser) { done.emplace(completed, advertiser); });
        ASSERT_TRUE(mediation.WaitForPlayback());
        EXPECT_FALSE(done);
        world.Step();
        ASSERT_TRUE(done);
        EXPECT_EQ(done->first, c.completed);
        EXPECT_EQ(done->second, c.advertiser);
        // Consent is optional too, so a stored refusal is distinct from no answer given.
        EXPECT_EQ(mediation.consent(), std::optional<bool>(false));
    }
}

// The stand-in's shown videos count down on the installed clocks and close early as skipped.
TEST(LocalAds, ShownVideosCountDownAndCloseEarlyWithoutTheReward) {
    HeadlessScene world;
    // Five seconds leaves room to close partway through, and a zero load time makes the video's
    // load due at once.
    const LocalAdBehaviour fiveSeconds{.loadSeconds = 0.0, .playSeconds = 5.0};

    LocalAdService ads;
    ads.SetBehaviour(fiveSeconds);
    ads.Initialize("game-id", true);
    std::optional<ShowResult> result;
    ads.Show(IAdService::kFreeCoin, [&](ShowResult r) { result = r; });
    world.StepSeconds(2.0);
    // 5 s of play minus 2 s stepped leaves 3 s; the tolerance allows for time advancing in whole
    // frames.
    EXPECT_NEAR(ads.secondsLeft(), 3.0, 0.02);
    ads.Close();
    // No step comes between Close and this check: closing early delivers the result before Close
    // returns, unlike a play that runs to its end.
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, ShowResult::Skipped);
    EXPECT_FALSE(ads.isShowing());
    EXPECT_EQ(ads.secondsLeft(), 0.0);
    ads.Close();  // nothing shown: nothing happens

    SteppedClocksScope loopClock;  // the video's play is served by stepping, not by the wall clock
    LocalRewardedVideo video;
    video.SetBehaviour(fiveSeconds);
    int rewarded = 0;
    int closed = 0;
    Subscription onRewarded = video.onRewarded.Subscribe([&] { ++rewarded; });
    Subscription onClosed = video.onClosed.Subscribe([&] { ++closed; });
    video.Load({}, "unit");
    // The load is due without advancing the clock, but it completes when the due jobs are run.
    ServiceWorker::RunDueJobs();
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    EXPECT_TRUE(video.playing());
    loopClock.clocks().Advance(1.0);
    ServiceWorker::RunDueJobs();
    // The clock moved by exactly 1 s, not by frames, so 5 - 1 = 4 holds to within rounding error.
    EXPECT_NEAR(video.secondsLeft(), 4.0, 1e-9);
    video.Close();
    EXPECT_FALSE(video.playing());
    EXPECT_EQ(closed, 1);
    // Brings the total to 6 s after Show, past the 5 s end, so the job for the play's end is due.
    // It must neither grant the reward nor raise a second close.
    loopClock.clocks().Advance(5.0);
    ServiceWorker::RunDueJobs();  // the play's end finds it closed already
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(closed, 1);
}
