// The ad network answers on its own thread; the game only sets flags there
// and pays out in its per-frame step. These tests also run under
// ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/engine/Time.hpp"
#include "platform/scene/Component.hpp"
#include "platform/services/ads/LocalAdNetworkClient.hpp"
#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

// Flags the network's threads write and the main thread reads.
struct AdFlags {
    // Atomic because a handler may write a flag while Update reads it on another thread. Update
    // clears rewarded and closed as it consumes them; loaded and failed stay set once raised.
    std::atomic<bool> loaded{false};
    std::atomic<bool> rewarded{false};
    std::atomic<bool> closed{false};
    std::atomic<bool> failed{false};
    std::atomic<bool> raisedOffMainThread{false};
    // Set once, when the watcher builds its flags, and just read afterwards, so it needs no
    // atomic. The thread that constructs the watcher counts as the main one.
    std::thread::id mainThread = std::this_thread::get_id();

    void Note() {
        if (std::this_thread::get_id() != mainThread) raisedOffMainThread = true;
    }
};

// A stand-in for the game's ad wrapper: event handlers set flags, the
// per-frame step turns a closed video into a reward or a skip.
class RewardedVideoWatcher : public Component {
public:
    PIMO_COMPONENT(RewardedVideoWatcher)
    explicit RewardedVideoWatcher(IRewardedVideo& video) : m_video(&video) {}

    // Each handler captures its own copy of the shared pointer instead of this, so a late event
    // still finds live flags even if the component is gone.
    void Awake() override {
        auto f = flags;
        m_subs[0] = m_video->onLoaded.Subscribe([f] { f->Note(); f->loaded = true; });
        m_subs[1] = m_video->onFailedToLoad.Subscribe([f](const std::string&) { f->Note(); f->failed = true; });
        m_subs[2] = m_video->onRewarded.Subscribe([f] { f->Note(); f->rewarded = true; });
        m_subs[3] = m_video->onClosed.Subscribe([f] { f->Note(); f->closed = true; });
    }
    // A reward waits for the close: closed is tested first, so a reward flag seen alone stays set
    // for a later frame. This relies on the reward event coming before the close event; the other
    // way round, a frame between them would count a skip. exchange reads and clears in one atomic
    // step, so later frames do not count the same close again.
    void Update() override {
        if (!flags->closed.exchange(false)) return;
        if (flags->rewarded.exchange(false)) {
            ++rewards;
            rewardFrame = Time::frameCount();
        } else {
            ++skips;
        }
    }

    std::shared_ptr<AdFlags> flags = std::make_shared<AdFlags>();
    int rewards = 0;
    int skips = 0;
    std::int64_t rewardFrame = -1;

private:
    IRewardedVideo* m_video;
    Subscription m_subs[4];
};

// Keeps a load and a play to about 30 ms together, short enough to wait for in real time.
LocalAdBehaviour Quick(LocalAdOutcome outcome) {
    LocalAdBehaviour b;
    b.loadSeconds = 0.01;
    b.playSeconds = 0.02;
    b.outcome = outcome;
    return b;
}

}  // namespace

TEST(AdCallbacks, AVideoRewardedOnTheNetworkThreadPaysExactlyOnceInTheNextMainThreadFrame) {
    HeadlessScene world;
    LocalRewardedVideo video;
    video.SetBehaviour(Quick(LocalAdOutcome::Rewarded));
    auto& game = world.Add<RewardedVideoWatcher>(video);
    world.Step();

    video.Load(AdRequest{}, "unit-revive");
    ASSERT_TRUE(video.WaitForIdle());
    EXPECT_TRUE(game.flags->loaded);
    EXPECT_TRUE(video.IsLoaded());

    video.Show();
    EXPECT_FALSE(video.IsLoaded()) << "showing uses the video up";
    // Waiting does not step the world, so the flags are set by now but Update has not seen them.
    ASSERT_TRUE(video.WaitForIdle());
    EXPECT_TRUE(game.flags->raisedOffMainThread);
    EXPECT_EQ(game.rewards, 0) << "nothing is paid on the network's thread";

    // Taken before the step to pin the payout to the very next frame: if this reads 7, rewardFrame
    // must be 8. The ten further steps would expose a flag left uncleared.
    const std::int64_t frame = Time::frameCount();
    world.Step();
    EXPECT_EQ(game.rewards, 1);
    EXPECT_EQ(game.rewardFrame, frame + 1);
    world.Step(10);
    EXPECT_EQ(game.rewards, 1);
    EXPECT_EQ(game.skips, 0);
}

TEST(AdCallbacks, FramesRunningWhileTheVideoPlaysStillPayOnce) {
    // The main thread keeps stepping while the network thread raises its events.
    HeadlessScene world;
    LocalRewardedVideo video;
    video.SetBehaviour(Quick(LocalAdOutcome::Rewarded));
    auto& game = world.Add<RewardedVideoWatcher>(video);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        video.Load(AdRequest{}, "unit-revive");
        // Polls the video and not flags->loaded, which stays true after round 0. The short sleep
        // gives the network thread real time while frames keep running.
        ASSERT_GE(world.RunUntil([&] { std::this_thread::sleep_for(std::chrono::microseconds(200)); return video.IsLoaded(); }, 5000), 0);
        video.Show();
        // Waiting for this round's payout before the next Load keeps two closes from merging into
        // one flag.
        ASSERT_GE(world.RunUntil([&] { std::this_thread::sleep_for(std::chrono::microseconds(200)); return game.rewards == round + 1; }, 5000), 0);
    }
    ASSERT_TRUE(video.WaitForIdle());
    world.Step(3);
    EXPECT_EQ(game.rewards, 5);
    EXPECT_EQ(game.skips, 0);
}

TEST(AdCallbacks, OutcomesOtherThanARewardPayNothing) {
    struct Case {
        LocalAdOutcome outcome;
        bool loads;
        int skips;
        const char* why;
    };
    const Case cases[] = {
        {LocalAdOutcome::Skipped, true, 1, "closed before the reward"},
        {LocalAdOutcome::FailToShow, true, 1, "a failed show closes without reward"},
        {LocalAdOutcome::FailToLoad, false, 0, "no fill: failed event, nothing to show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeadlessScene world;
        LocalRewardedVideo video;
        video.SetBehaviour(Quick(c.outcome));
        auto& game = world.Add<RewardedVideoWatcher>(video);
        video.Load(AdRequest{}, "unit");
        ASSERT_TRUE(video.WaitForIdle());
        EXPECT_EQ(video.IsLoaded(), c.loads);
        // This flag tracks loading alone: FailToShow does load, so it expects false here and one
        // skip later.
        EXPECT_EQ(game.flags->failed.load(), !c.loads);
        if (c.loads) video.Show();
        ASSERT_TRUE(video.WaitForIdle());
        world.Step(2);
        EXPECT_EQ(game.rewards, 0);
        EXPECT_EQ(game.skips, c.skips);
    }
}

TEST(AdCallbacks, AReleasedListenerIsNeverCalledAfterReleaseReturns) {
    CrossThreadEvent<> event;
    std::atomic<int> calls{0};
    std::atomic<bool> stop{false};
    Subscription sub = event.Subscribe([&] { ++calls; });
    std::thread raiser([&] {
        while (!stop) event.Raise();
    });
    while (calls < 100) std::this_thread::yield();
    // At least 100 calls have been made, so Release runs against a thread that is still raising.
    // The count is read as soon as it returns; a later call would show up during the 5 ms wait.
    sub.Release();
    const int afterRelease = calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    stop = true;
    raiser.join();
    EXPECT_EQ(calls, afterRelease);
    EXPECT_EQ(event.ListenerCount(), 0u);
}
