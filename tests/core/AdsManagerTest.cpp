// The ad service against the local ad network, whose events come on its own thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/AdLogger.hpp"
#include "core/AdsManager.hpp"
#include "core/ServiceSettings.hpp"
#include "platform/app/Application.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/ads/LocalAdNetworkClient.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

using namespace std::chrono_literals;
using platform::LocalAdBehaviour;
using platform::LocalAdOutcome;

// Every wait in these tests has to step the world as well as let time pass: the network answers on
// its own thread, but AdsManager reports and runs the caller's actions from a frame.
class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops whatever services an earlier test left, so the network fetched next has no units
        // or behaviour from it. The pointer must be taken after this call.
        platform::Services::Reset();
        network = dynamic_cast<platform::LocalAdNetworkClient*>(&platform::Services::adNetwork());
        ASSERT_NE(network, nullptr);
        Behave(LocalAdOutcome::Rewarded);
        // The sender is shared by the whole process and this one captures the fixture, so the
        // replaced sender is kept and put back in TearDown.
        previous = AdLogger::SetSender([this](const AdLogger::Entry& entry) { reports.push_back(entry); });
        ads = &world.Add<AdsManager>();
        ads->Initialize();
    }
    void TearDown() override {
        AdLogger::SetSender(std::move(previous));
        platform::Services::Reset();
    }

    // The defaults make a load and a play take 10 ms each. Tests that need a load still in flight
    // pass a longer time.
    void Behave(LocalAdOutcome outcome, double loadSeconds = 0.01, std::string failure = "No fill") {
        network->SetBehaviour(
            LocalAdBehaviour{.loadSeconds = loadSeconds, .playSeconds = 0.01, .outcome = outcome, .failureMessage = failure});
    }
    // Steps frames until `done`, letting the network's thread answer in between.
    bool Until(const std::function<bool()>& done) {
        // Up to 10 s of real time: the local network's worker may be slow on a busy machine.
        for (int i = 0; i < 5000 && !done(); ++i) {
            // The pause comes before the frame, so an answer that arrives during it is seen by the
            // very next step. 5000 passes of 2 ms make the 10 s.
            std::this_thread::sleep_for(2ms);
            world.Step();
        }
        // Asked once more, so a condition met by the last frame of the loop still counts.
        return done();
    }
    void Request(const std::string& unit, AdReference reference = AdReference::FreeRevive) {
        ads->RequestRewardBasedVideo(
            unit, "ios-unit",
            [this] {
                ++rewarded;
                // Noted inside the action itself, since that is the only place where the calling
                // thread can be observed.
                actionThreads.push_back(std::this_thread::get_id());
            },
            [this] {
                ++skipped;
                actionThreads.push_back(std::this_thread::get_id());
            },
            reference);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const AdLogger::Entry& entry : reports) messages.push_back(entry.message);
        return messages;
    }

    LogCapture quiet;
    HeadlessScene world;
    platform::LocalAdNetworkClient* network = nullptr;
    AdsManager* ads = nullptr;
    AdLogger::Sender previous;
    // Declared after the world and so destroyed before it. The sender that writes here must be
    // gone by then, which TearDown sees to.
    std::vector<AdLogger::Entry> reports;
    std::vector<std::thread::id> actionThreads;
    int rewarded = 0;
    int skipped = 0;
};

TEST_F(AdsManagerTest, AWatchedVideoRewardsOnceAndASkippedOneRunsItsOtherActionOnTheMainThread) {
    struct Case {
        LocalAdOutcome outcome;
        int rewarded;
        int skipped;
        int status;
        const char* message;
    };
    // The status is the number the report carries: 1 for a video watched to its end, 0 for one
    // skipped.
    const Case cases[] = {{LocalAdOutcome::Rewarded, 1, 0, 1, "ShowSuccess"},
                          {LocalAdOutcome::Skipped, 0, 1, 0, "ShowSkipped"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Both cases run in one fixture, so the counts, reports and thread ids of the first must
        // be cleared or the second would add to them.
        rewarded = skipped = 0;
        reports.clear();
        actionThreads.clear();
        Behave(c.outcome);
        Request("revive-unit", AdReference::DoubleCoin);
        EXPECT_TRUE(AdsManager::isLoadingAds());
        ASSERT_TRUE(Until([] { return AdsManager::hasLoadedAds(); }));
        // hasLoadedAds() can turn true before a frame has reported the load, so the report needs a
        // wait of its own.
        ASSERT_TRUE(Until([&] { return !reports.empty(); }));
        ASSERT_EQ(Messages(), std::vector<std::string>{"LoadSuccess"}) << "one report of the load";
        ads->ShowRewardBasedVideo();
        ASSERT_TRUE(Until([&] { return rewarded + skipped > 0; }));
        // A few frames more than needed, so that an action run twice would show up in the counts
        // below.
        world.Step(3);
        EXPECT_EQ(rewarded, c.rewarded);
        EXPECT_EQ(skipped, c.skipped);
        // A list of exactly one id checks two things at once: one action ran, and it ran on the
        // test's own thread.
        EXPECT_EQ(actionThreads, std::vector<std::thread::id>{std::this_thread::get_id()});
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[1].status, c.status);
        EXPECT_EQ(reports[1].message, c.message);
        EXPECT_EQ(reports[1].reference, "DoubleCoin");
        EXPECT_EQ(reports[1].provider, ServiceSettings::Active().adNetworkProviderName);
    }
}

TEST_F(AdsManagerTest, AVideoShownBeforeTheFrameThatNoticesItsLoadStillReportsTheLoadAsASuccess) {
    Request("revive-unit");
    world.Step();  // the frame sees the load begin
    // Waits without stepping on purpose. Using Until here would run frames, and one of them would
    // notice the load and remove the case being tested.
    for (int i = 0; i < 500 && !AdsManager::hasLoadedAds(); ++i) std::this_thread::sleep_for(2ms);
    ASSERT_TRUE(AdsManager::hasLoadedAds());
    ads->ShowRewardBasedVideo();  // takes the video before any frame noticed it loaded
    ASSERT_TRUE(Until([&] { return rewarded > 0; }));
    world.Step(2);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"LoadSuccess", "ShowSuccess"}));
}

TEST_F(AdsManagerTest, ARequestForTheLoadingUnitKeepsTheFirstOneButAnInterstitialBetweenStartsANewLoad) {
    // With a load of 0.2 s the first request is still waiting when the second one for the same
    // unit arrives.
    Behave(LocalAdOutcome::Rewarded, 0.2);
    Request("unit-a", AdReference::FreeGacha);
    ads->RequestRewardBasedVideo("unit-a", "", [] {}, [] {}, AdReference::FreeCoin);
    EXPECT_EQ(network->localRewardedVideo().loadedUnits().size(), 1u);
    EXPECT_EQ(AdsManager::reference(), AdReference::FreeGacha) << "the first request's actions and reference stay";

    ads->RequestInterstitial();
    Request("unit-a");
    EXPECT_EQ(network->localRewardedVideo().loadedUnits().size(), 2u) << "the interstitial changed the current unit";
    // A development build asks the network for its test unit whatever the caller named, so the
    // expected id depends on the build.
    const std::string expected = platform::Application::isDevelopmentBuild ? network->testRewardedUnitId() : "unit-a";
    EXPECT_EQ(network->localRewardedVideo().loadedUnits().back(), expected);
}

TEST_F(AdsManagerTest, LoadFailedCarriesTheMessageOfTheRequestThatFailed) {
    Behave(LocalAdOutcome::FailToLoad, 0.01, "No fill for A");
    Request("unit-a");
    ASSERT_TRUE(Until([] { return !AdsManager::isLoadingAds(); }));
    // Loading can end between two frames; this one lets the manager send its report.
    world.Step();
    EXPECT_EQ(Messages(), std::vector<std::string>{"LoadFailed - No fill for A"});

    // A second request that the caller stops waiting for before any answer: no message of its own yet.
    reports.clear();
    // The load takes 0.3 s, so the request is stopped before any answer can give it a message.
    Behave(LocalAdOutcome::Rewarded, 0.3);
    ads->RequestInterstitial();  // another unit in between, so the video loads again
    Request("unit-a");
    // Lets a frame see the new load begin, so that the stop is noticed as the end of a load.
    world.Step();
    AdsManager::StopRequest();
    world.Step();
    EXPECT_EQ(Messages(), std::vector<std::string>{"LoadFailed"}) << "not the earlier request's \"No fill for A\"";
    EXPECT_EQ(reports[0].status, -2);

    // The load goes on, and its event still makes the video loaded.
    EXPECT_TRUE(Until([] { return AdsManager::hasLoadedAds(); }));
}

TEST_F(AdsManagerTest, InterstitialSlotsLoadOnRequestAndShowOnceEach) {
    ads->ShowInterstitial(4);
    EXPECT_TRUE(AdsManager::hasInterstitial(4)) << "a slot never requested is requested";
    EXPECT_FALSE(AdsManager::interstitialShown(4)) << "and shows nothing this time";
    // No frame is stepped here: the slot becomes ready from the network's side alone.
    std::this_thread::sleep_for(100ms);  // the local network loads it in 10 ms
    ads->ShowInterstitial(4);
    EXPECT_TRUE(AdsManager::interstitialShown(4));
    ads->ShowInterstitial(4);
    // The list holds a single unit after three calls for slot 4: the first requested it, the
    // second showed it, the third did neither.
    EXPECT_EQ(network->interstitialUnits(), std::vector<std::string>{ServiceSettings::Active().interstitialUnitId4})
        << "shown once, not requested again";
    // Slots are separate, so using slot 4 leaves slot 2 unrequested.
    EXPECT_FALSE(AdsManager::hasInterstitial(2));
    ads->RequestInterstitial(2);
    EXPECT_EQ(network->interstitialUnits().back(), ServiceSettings::Active().interstitialUnitId2);
    EXPECT_EQ(AdsManager::currentAdUnitId(), ServiceSettings::Active().interstitialUnitId2);
}

TEST(AdLogger, TheMessageIsTheStatusNameWithTheMessageWhenThereIsOne) {
    struct Case {
        AdStatus status;
        const char* message;
        const char* sent;
        int number;
    };
    // A message of blanks counts as none, so "  \t" gives "LoadFailed" with no dash, while "No
    // fill" gives "LoadFailed - No fill". The last column fixes the numbers sent, which must not
    // move when the enum is edited.
    const Case cases[] = {{AdStatus::LoadSuccess, "", "LoadSuccess", 2},
                          {AdStatus::LoadFailed, "  \t", "LoadFailed", -2},
                          {AdStatus::LoadFailed, "No fill", "LoadFailed - No fill", -2},
                          {AdStatus::ShowFailed, "x", "ShowFailed - x", -1},
                          {AdStatus::ShowSkipped, "", "ShowSkipped", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        const AdLogger::Entry entry = AdLogger::MakeEntry(c.status, AdProvider::EngineAds, AdReference::FreeCoin, c.message);
        EXPECT_EQ(entry.message, c.sent);
        EXPECT_EQ(entry.status, c.number);
        EXPECT_EQ(entry.reference, "FreeCoin");
        EXPECT_EQ(entry.provider, ServiceSettings::Active().engineAdsProviderName);
    }
}

}  // namespace
}  // namespace pimo::test
