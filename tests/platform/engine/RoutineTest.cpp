#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Routine.hpp"
#include "platform/engine/RoutineScheduler.hpp"
#include "platform/engine/Time.hpp"
#include "platform/time/Clocks.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

namespace {

// A component that runs whatever routine a test gives it and logs steps.
class Runner final : public Component {
public:
    PIMO_COMPONENT(Runner)
    std::vector<std::string> log;
    void Note(const std::string& step) { log.push_back(step + "@" + std::to_string(Time::frameCount())); }
};

Routine Steps(Runner& r) {
    r.Note("a");
    co_await NextFrame();
    r.Note("b");
    co_await NextFrame();
    r.Note("c");
}

TEST(Routine, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
    HeadlessScene world;
    auto& r = world.Add<Runner>();
    RoutineHandle h = r.StartRoutine(Steps(r));
    EXPECT_EQ(r.log, (std::vector<std::string>{"a@0"}));
    EXPECT_TRUE(h.IsRunning());
    world.Step(2);
    EXPECT_EQ(r.log, (std::vector<std::string>{"a@0", "b@1", "c@2"}));
    EXPECT_FALSE(h.IsRunning());
}

Routine Timed(Runner& r, bool realtime, double seconds) {
    if (realtime)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    r.Note("done");
}

TEST(Routine, ScaledWaitsFreezeAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
    HeadlessScene world(0.1);
    auto& scaled = world.Add<Runner>();
    auto& real = world.Add<Runner>();
    scaled.StartRoutine(Timed(scaled, false, 0.5));
    real.StartRoutine(Timed(real, true, 0.5));
    Time::SetTimeScale(0.0f);
    world.Step(100);
    EXPECT_TRUE(scaled.log.empty());
    EXPECT_EQ(real.log, (std::vector<std::string>{"done@5"}));
    Time::SetTimeScale(1.0f);
    world.Step(5);
    EXPECT_EQ(scaled.log, (std::vector<std::string>{"done@105"}));
}

TEST(Routine, ZeroSecondWaitStillTakesAFrame) {
    HeadlessScene world;
    auto& r = world.Add<Runner>();
    r.StartRoutine(Timed(r, false, 0.0));
    EXPECT_TRUE(r.log.empty());
    world.Step();
    EXPECT_EQ(r.log, (std::vector<std::string>{"done@1"}));
}

Routine PhysicsSteps(Runner& r, int steps, std::vector<float>& dts) {
    for (int i = 0; i < steps; ++i) {
        co_await WaitForFixedUpdate();
        EXPECT_TRUE(Time::inFixedTimeStep());
        dts.push_back(Time::deltaTime());
        r.Note("step");
    }
}

TEST(Routine, PhysicsStepWaitsResumeOncePerStepAndSeeTheStepLength) {
    HeadlessScene world(0.05);
    Time::SetFixedDeltaTime(0.01f);  // five steps a frame
    auto& r = world.Add<Runner>();
    std::vector<float> dts;
    r.StartRoutine(PhysicsSteps(r, 7, dts));
    world.Step();
    EXPECT_EQ(r.log.size(), 5u);
    world.Step();
    ASSERT_EQ(r.log.size(), 7u);
    for (float dt : dts) EXPECT_FLOAT_EQ(dt, 0.01f);
    EXPECT_EQ(r.log[4], "step@1");
    EXPECT_EQ(r.log[5], "step@2");

    auto& frozen = world.Add<Runner>();
    frozen.StartRoutine(PhysicsSteps(frozen, 1, dts));
    Time::SetTimeScale(0.0f);
    world.Step(10);
    EXPECT_TRUE(frozen.log.empty()) << "no physics steps at time scale 0";
}

Routine Instant(Runner& r) {
    r.Note("child");
    co_return;
}

Routine TwoFrames(Runner& r) {
    r.Note("child start");
    co_await NextFrame();
    r.Note("child end");
}

Routine Parent(Runner& r, bool instantChild) {
    r.Note("parent start");
    if (instantChild)
        co_await Instant(r);
    else
        co_await TwoFrames(r);
    r.Note("parent end");
}

TEST(Routine, AwaitingARoutineGoesOnInTheFrameAfterItEnds) {
    struct Case {
        bool instantChild;
        std::vector<std::string> want;
        const char* why;
    };
    const Case cases[] = {
        {true, {"parent start@0", "child@0", "parent end@1"}, "a child that ends at once still costs one frame"},
        {false, {"parent start@0", "child start@0", "child end@1", "parent end@2"}, "the frame after the child's end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HeadlessScene world;
        auto& r = world.Add<Runner>();
        r.StartRoutine(Parent(r, c.instantChild));
        world.Step(4);
        EXPECT_EQ(r.log, c.want);
    }
}

Routine Forever(Runner& r, const char* name) {
    for (;;) {
        r.Note(name);
        co_await NextFrame();
    }
}

Routine Nesting(Runner& r) {
    co_await Forever(r, "inner");
}

TEST(Routine, StopAllEndsNestedRoutinesButStopEndsOnlyTheOneNamed) {
    HeadlessScene world;
    auto& r = world.Add<Runner>();
    RoutineHandle outer = r.StartRoutine(Nesting(r));
    world.Step();
    r.StopRoutine(outer);
    EXPECT_FALSE(outer.IsRunning());
    r.log.clear();
    world.Step();
    EXPECT_EQ(r.log, (std::vector<std::string>{"inner@2"})) << "Stop leaves the awaited routine running";

    r.StartRoutine(Nesting(r));
    r.StopAllRoutines();
    r.log.clear();
    world.Step(3);
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(RoutineScheduler::Instance().runningCount(), 0u);
}

Routine AwaitHandle(Runner& r, RoutineHandle other) {
    co_await other;
    r.Note("after");
}

TEST(Routine, AwaitingAStoppedRoutineGoesOnTheNextFrame) {
    HeadlessScene world;
    auto& r = world.Add<Runner>();
    RoutineHandle loop = r.StartRoutine(Forever(r, "loop"));
    r.StartRoutine(AwaitHandle(r, loop));
    world.Step(2);
    r.StopRoutine(loop);
    r.log.clear();
    world.Step(2);
    EXPECT_EQ(r.log, (std::vector<std::string>{"after@3"}));
}

TEST(Routine, DeactivatingTheObjectEndsItsRoutinesButDisablingTheComponentDoesNot) {
    HeadlessScene world;
    auto& parent = world.Create("parent");
    auto& child = world.Create("child", &parent.transform());
    auto& r = child.AddComponent<Runner>();
    r.StartRoutine(Forever(r, "tick"));
    r.SetEnabled(false);
    world.Step();
    EXPECT_EQ(r.log.back(), "tick@1") << "a disabled component keeps its routines";
    parent.SetActive(false);
    parent.SetActive(true);
    r.log.clear();
    world.Step(2);
    EXPECT_TRUE(r.log.empty()) << "deactivating an ancestor ended the routine";
}

TEST(Routine, StartOnAnInactiveObjectIsRefusedWithAWarning) {
    HeadlessScene world;
    auto& r = world.Add<Runner>();
    r.gameObject().SetActive(false);
    pimo::test::LogCapture logs;
    RoutineHandle h = r.StartRoutine(Steps(r));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(r.log.empty());
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "inactive"));
}

Routine Until(Runner& r, const bool& flag) {
    co_await WaitUntil([&] { return flag; });
    r.Note("until");
    co_await WaitWhile([&] { return flag; });
    r.Note("while");
}

TEST(Routine, PredicateWaitsGoOnInTheSameFrameWhenAlreadySatisfied) {
    HeadlessScene world;
    auto& r = world.Add<Runner>();
    bool flag = true;
    r.StartRoutine(Until(r, flag));
    EXPECT_EQ(r.log, (std::vector<std::string>{"until@0"}));
    world.Step(3);
    flag = false;
    world.Step();
    EXPECT_EQ(r.log, (std::vector<std::string>{"until@0", "while@4"}));
}

Routine EndOfFrame(Runner& r, int& updatesSeen, const int& updates) {
    co_await WaitForEndOfFrame();
    updatesSeen = updates;
    r.Note("eof");
}

class Counter final : public Component {
public:
    PIMO_COMPONENT(Counter)
    int updates = 0;
    int lates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
};

TEST(Routine, EndOfFrameWaitsResumeAfterTheFramesHooks) {
    HeadlessScene world;
    auto& counter = world.Add<Counter>();
    world.Step();  // counter starts
    auto& r = world.Add<Runner>();
    int seen = -1;
    r.StartRoutine(EndOfFrame(r, seen, counter.updates));
    world.Step();
    EXPECT_EQ(r.log, (std::vector<std::string>{"eof@2"}));
    EXPECT_EQ(seen, 2);
}

Routine Tagged(Runner& r, const char* name) {
    co_await NextFrame();
    r.Note(name);
}

TEST(Routine, RoutinesResumeInTheOrderTheyBeganToWait) {
    HeadlessScene world;
    auto& r = world.Add<Runner>();
    for (const char* name : {"first", "second", "third"}) r.StartRoutine(Tagged(r, name));
    world.Step();
    EXPECT_EQ(r.log, (std::vector<std::string>{"first@1", "second@1", "third@1"}));
}

// Waits of every kind the frame phase resumes, then notes the name.
Routine WaitsOfKind(Runner& r, int kind, const char* name) {
    switch (kind) {
        case 0: co_await NextFrame(); break;
        case 1: co_await WaitForSeconds(0.0); break;
        case 2: co_await WaitUntil([] { return Time::frameCount() >= 1; }); break;
        default: co_await WaitForSecondsRealtime(0.0); break;
    }
    r.Note(name);
}

TEST(Routine, WaitsOfDifferentKindsResumeInTheOrderTheyBeganToWait) {
    HeadlessScene world;
    auto& r = world.Add<Runner>();
    r.StartRoutine(WaitsOfKind(r, 1, "seconds"));
    r.StartRoutine(WaitsOfKind(r, 0, "frame"));
    r.StartRoutine(WaitsOfKind(r, 3, "realtime"));
    r.StartRoutine(WaitsOfKind(r, 0, "frame2"));
    r.StartRoutine(WaitsOfKind(r, 2, "until"));
    r.StartRoutine(WaitsOfKind(r, 1, "seconds2"));
    world.Step();
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"seconds@1", "frame@1", "realtime@1", "frame2@1", "until@1", "seconds2@1"}));
}

Routine CountFrames(int& resumes) {
    for (;;) {
        co_await NextFrame();
        ++resumes;
    }
}

TEST(Routine, AStoppedRoutinesWaitDoesNotResumeTheOneThatTakesItsPlace) {
    HeadlessScene world;
    auto& r = world.Add<Runner>();
    int first = 0;
    int second = 0;
    const RoutineHandle gone = r.StartRoutine(CountFrames(first));
    r.StopRoutine(gone);
    const RoutineHandle next = r.StartRoutine(CountFrames(second));
    EXPECT_EQ(next.slot, gone.slot) << "the slot is reused";
    world.Step(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 3) << "once a frame, not once per wait left in the lists";
}

TEST(DelayedCall, SurvivesDisablingButNotDestroying) {
    HeadlessScene world;
    auto& r = world.Add<Runner>();
    int calls = 0;
    r.RegisterMethod("Ping", [&] { ++calls; });
    r.Invoke("Ping", 0.5f);
    r.SetEnabled(false);
    r.gameObject().SetActive(false);
    world.StepSeconds(0.6);
    EXPECT_EQ(calls, 1);

    r.gameObject().SetActive(true);
    r.Invoke("Ping", 0.5f);
    EXPECT_TRUE(r.IsInvoking("Ping"));
    world.scene().Destroy(r.gameObject());
    world.StepSeconds(1.0);
    EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {
TEST(HeadlessScene, MovesTheInjectedWallAndCalendarClocksWithEachFrame) {
    HeadlessScene world(0.5);
    const auto start = pimo::platform::Clocks::UtcNow();
    const auto ticks = pimo::platform::Clocks::StopwatchTicks();
    world.Step(4);
    EXPECT_EQ((pimo::platform::Clocks::UtcNow() - start).TotalSeconds(), 2.0);
    EXPECT_EQ(pimo::platform::Clocks::StopwatchTicks() - ticks, 20'000'000);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 2.0);
}
}  // namespace
