/*
 * The presenter's three ways of running a game are tested here: a screenshot run, a window run and
 * a headless run. The first and last count game time in fixed frames of 1/60 second, while the
 * window run follows the wall clock. Each test reads the stop reason or result, then
 * Time::frameCount to see how far the game got. Small components quit the game or send a request
 * from inside it, and the last tests look at which clock the local ad service obeys.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <memory>

#include "platform/engine/Time.hpp"
#include "platform/presenter/PngFile.hpp"
#include "platform/presenter/Presenter.hpp"
#include "platform/presenter/PresenterLoop.hpp"
#include "platform/render/Screen.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"
#include "support/Loopback.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/services/ads/LocalAdNetworkClient.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/time/SteppedClocks.hpp"
#include "platform/web/WebRequest.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
namespace fs = std::filesystem;

namespace {

// Quits the game after a number of frames.
class QuitAfter final : public Component {
public:
    PIMO_COMPONENT(QuitAfter)
    explicit QuitAfter(int frames = 1) : m_frames(frames) {}
    // With a count of 3 the quit comes in the third Update, and the loops then end with a frame
    // count of 3.
    void Update() override {
        if (--m_frames == 0) Engine::Current().Quit();
    }

private:
    int m_frames;
};

// Sends one GET when it starts and notes the frame its reply came in.
class Asker final : public Component {
public:
    PIMO_COMPONENT(Asker)
    explicit Asker(std::string url = {}) : m_url(std::move(url)) {}
    void Start() override { StartRoutine(Ask()); }
    std::string body;
    // Stays at -1 until a reply has come, so a request that never finishes fails the lower bound
    // on the frame.
    std::int64_t replyFrame = -1;

private:
    // The request is a local of the coroutine and so lives on across the co_await. The reference
    // done must not be used after the routine ends.
    Routine Ask() {
        auto request = WebRequest::Get(m_url);
        WebRequest& done = co_await request->Send();
        body = done.text();
        replyFrame = Time::frameCount();
    }
    std::string m_url;
};

fs::path TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "pimo-loop-XXXXXX").string();
    return fs::path(mkdtemp(pattern.data()));
}

TEST(ScreenshotLoop, RunsTheGameTimeInFixedFramesAndKeepsOnlyTheLastOne) {
    HeadlessScene world;
    auto presenter = Presenter::CreateOffscreen(64, 48);
    ASSERT_TRUE(presenter);
    const fs::path dir = TempFolder();
    // Half a second at 60 frames a second is 30 steps, and only the last of them is drawn.
    ASSERT_TRUE(PresenterLoop::RunScreenshot(world.engine(), *presenter, 0.5, dir / "a.png"));
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_EQ(presenter->framesDrawn(), 1);
    const auto image = PngFile::Read(dir / "a.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 48);
    // There is no fixture here to put the static screen size back, so the test does it by hand.
    Screen::SetSize(1080, 1920);
    fs::remove_all(dir);
}

TEST(ScreenshotLoop, AGameThatQuitsEarlyStillGetsItsPicture) {
    HeadlessScene world;
    world.Add<QuitAfter>(5);
    auto presenter = Presenter::CreateOffscreen(32, 32);
    ASSERT_TRUE(presenter);
    const fs::path dir = TempFolder();
    // Ten seconds would be 600 frames, but the quit in frame 5 ends the run and the picture is
    // still written.
    EXPECT_TRUE(PresenterLoop::RunScreenshot(world.engine(), *presenter, 10.0, dir / "b.png"));
    EXPECT_EQ(Time::frameCount(), 5);
    EXPECT_TRUE(fs::exists(dir / "b.png"));
    EXPECT_FALSE(PresenterLoop::RunScreenshot(world.engine(), *presenter, 1.0, dir / "c.png", [] { return true; }))
        << "interrupted: nothing written";
    EXPECT_FALSE(fs::exists(dir / "c.png"));
    Screen::SetSize(1080, 1920);
    fs::remove_all(dir);
}

// A real SDL window on SDL's off-screen video driver, asked for by name.
class WindowLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads these variables when its video and audio start, so they must be set before the
        // window is created.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        presenter = Presenter::CreateWindow(90, 160, false);
        // Skipping here leaves out the test body, but TearDown still runs and restores the
        // environment.
        if (!presenter) GTEST_SKIP() << "SDL has no off-screen video driver here";
    }
    void TearDown() override {
        // The window goes first, while the variables it was created under are still set.
        presenter.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        Screen::SetSize(1080, 1920);
    }
    HeadlessScene world;
    std::unique_ptr<Presenter> presenter;
};

TEST_F(WindowLoopTest, TheLoopStepsWithTheWallClockAtSixtyFramesASecond) {
    EXPECT_EQ(Screen::width(), 90);
    EXPECT_EQ(Screen::height(), 160);
    const auto start = SDL_GetTicks64();
    EXPECT_EQ(PresenterLoop::RunWindow(world.engine(), *presenter, 0.5), PresenterLoop::StopReason::TimeUp);
    const auto elapsed = SDL_GetTicks64() - start;
    EXPECT_GE(elapsed, 450u) << "real time, not as fast as the machine goes";
    // A loaded machine draws fewer frames, never more than the wall clock allows.
    EXPECT_GE(Time::frameCount(), 2);
    // The upper limit follows the measured time: 500 ms allows 30 frames plus 5 to spare.
    EXPECT_LE(Time::frameCount(), static_cast<int>(elapsed * 60 / 1000) + 5);
    // An empty scene is drawn once (again when the window is shown) and rests from then on.
    EXPECT_LE(presenter->framesDrawn(), 3);
    // Each stepped frame is either drawn or rested, so the two counters must add up to all of
    // them.
    EXPECT_EQ(presenter->framesDrawn() + presenter->framesRested(), Time::frameCount());
}

TEST_F(WindowLoopTest, ClosingTheWindowEndsTheLoopForGood) {
    // An interrupted run leaves the window open, so the same presenter can be run again below,
    // where the quit event ends it.
    EXPECT_EQ(PresenterLoop::RunWindow(world.engine(), *presenter, 5.0, [] { return true; }),
              PresenterLoop::StopReason::Interrupted);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(PresenterLoop::RunWindow(world.engine(), *presenter, 5.0), PresenterLoop::StopReason::WindowClosed);
    EXPECT_FALSE(presenter->PumpEvents()) << "a closed window stays closed";
}

TEST_F(WindowLoopTest, TheGameQuittingEndsTheLoop) {
    world.Add<QuitAfter>(3);
    EXPECT_EQ(PresenterLoop::RunWindow(world.engine(), *presenter, 5.0), PresenterLoop::StopReason::GameQuit);
    EXPECT_EQ(Time::frameCount(), 3);
}

TEST(WindowLoop, NoDisplayMeansNoWindowAndAClearLine) {
    // A driver name left in the environment could give a window even without a display.
    unsetenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (display || wayland) GTEST_SKIP() << "a display is present";
    pimo::test::LogCapture log;
    EXPECT_EQ(Presenter::CreateWindow(100, 100, true), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no display"));
}

}  // namespace

TEST(HeadlessLoop, AReplyThatTakesAWhileArrivesWithinAShortRun) {
    // The run steps frames far faster than real time; while the request is
    // under way each frame waits on it, so the reply lands in the run.
    pimo::test::LoopbackServer server;
    ASSERT_TRUE(server.IsRunning());
    server.On("GET", "/late", [](const pimo::test::LoopbackRequest&) {
        auto answer = pimo::test::LoopbackResponse::Text("here");
        // The delay is far longer than 120 frames take to compute, so a run that never waited
        // would be over before the reply.
        answer.delay = std::chrono::milliseconds(300);
        return answer;
    });
    HeadlessScene world;
    Asker& asker = world.Add<Asker>(server.Url("/late"));
    EXPECT_EQ(PresenterLoop::RunHeadless(world.engine(), 2.0), PresenterLoop::StopReason::TimeUp);
    EXPECT_EQ(Time::frameCount(), 120);
    // The 300 ms are spread over waits of at most 1/60 second, about 18 frames. The lower bound of
    // 10 leaves room for slow frames.
    EXPECT_EQ(asker.body, "here");
    // About 300 ms of frames: the wait is at most a frame's time each.
    EXPECT_GE(asker.replyFrame, 10);
    EXPECT_LT(asker.replyFrame, 120);
}

TEST(HeadlessLoop, StopsWhenTheGameQuitsOrTheCallerInterrupts) {
    {
        // The inner block destroys this world before the next one is made, so the two engines
        // never exist at once.
        HeadlessScene world;
        world.Add<QuitAfter>(3);
        // Without a time limit the run ends only because the component quits.
        EXPECT_EQ(PresenterLoop::RunHeadless(world.engine(), std::nullopt), PresenterLoop::StopReason::GameQuit);
        EXPECT_EQ(Time::frameCount(), 3);
    }
    HeadlessScene world;
    int asked = 0;
    // The caller is asked once before each frame: the first four answers are false, the fifth is
    // true, so four frames have run.
    EXPECT_EQ(PresenterLoop::RunHeadless(world.engine(), 10.0, [&] { return ++asked > 4; }),
              PresenterLoop::StopReason::Interrupted);
    EXPECT_EQ(Time::frameCount(), 4);
}

// The fixed-step runs on their own clock: the local ad network's load and play,
// and every calendar or stopwatch reading, count in frames, not in wall time.
TEST(HeadlessLoop, OnSteppedClocksTheLocalServicesAnswerInTheFrameTheirGameTimeComes) {
    HeadlessScene world;  // its fake clocks first: the loop's clock starts from their readings
    SteppedClocksScope loopClock;
    LocalRewardedVideo video;
    video.SetBehaviour({.loadSeconds = 0.5, .playSeconds = 2.0});
    // Atomic because the service has a worker thread of its own, while the test reads the count
    // from this one.
    std::atomic<int> rewarded{0};
    auto onRewarded = video.onRewarded.Subscribe([&] { ++rewarded; });
    const DateTime started = Clocks::UtcNow();
    const int64_t stopwatch = Clocks::StopwatchTicks();
    EXPECT_EQ(started, world.clocks().UtcNow());

    video.Load({}, "unit");
    // Longer than the half second of loading, so a service on the wall clock would be loaded by
    // now.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // wall time moves nothing
    EXPECT_FALSE(video.IsLoaded());
    PresenterLoop::RunHeadless(world.engine(), 29.0 / 60.0);
    EXPECT_FALSE(video.IsLoaded()) << "29 frames are less than half a second";
    PresenterLoop::RunHeadless(world.engine(), 1.0 / 60.0);
    ASSERT_TRUE(video.IsLoaded()) << "the frame that reaches half a second";

    video.Show();
    // 119 frames are 1.98 seconds, just short of the two seconds of play. The single frame after
    // them completes it.
    PresenterLoop::RunHeadless(world.engine(), 119.0 / 60.0);
    EXPECT_EQ(rewarded.load(), 0);
    PresenterLoop::RunHeadless(world.engine(), 1.0 / 60.0);
    EXPECT_EQ(rewarded.load(), 1) << "two seconds of play after the show";
    EXPECT_EQ(video.workerThread() == std::this_thread::get_id(), false);

    // The four runs add up to 29 + 1 + 119 + 1 = 150 frames, which is 2.5 seconds.
    EXPECT_NEAR((Clocks::UtcNow() - started).TotalSeconds(), 150.0 / 60.0, 1e-6);
    // Multiplying before dividing keeps the whole-number result exact, where a rounded tick count
    // per frame would drift.
    EXPECT_EQ(Clocks::StopwatchTicks() - stopwatch, 150 * TimeSpan::TicksPerSecond / 60);
}

TEST(HeadlessLoop, WithoutSteppedClocksTheLocalServicesKeepToTheWallClock) {
    // No scene and no stepped scope is made here, so the service counts real time.
    LocalRewardedVideo video;
    video.SetBehaviour({.loadSeconds = 0.05});
    video.Load({}, "unit");
    ServiceWorker::RunDueJobs();  // nothing to do on the system's clocks
    // Blocks until the worker has finished the 0.05 second load, as no loop is running that could
    // drive it.
    ASSERT_TRUE(video.WaitForIdle());
    EXPECT_TRUE(video.IsLoaded());
}
