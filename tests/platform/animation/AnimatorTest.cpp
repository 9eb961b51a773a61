/*
 * Checks the state machine of the Animator: which state each layer is in, when transitions fire
 * and in which frame events are called. The tests share one controller and a Rig that puts it on
 * an object with a Receiver, which logs events by frame, and a Cue, which starts a state from
 * inside a frame. Tests set parameters or call Play, step a world with a fixed frame length and
 * compare state names and frame numbers. The last two read controllers from JSON, one sound and
 * the others broken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/engine/Time.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
using pimo::test::LogCapture;

namespace {

// Notes every animation event it receives with the frame it came in.
class Receiver final : public Component {
public:
    PIMO_COMPONENT(Receiver)
    struct Call {
        std::string method;
        std::string argument;
        std::int64_t frame;
    };
    std::vector<Call> calls;
    // Events reach a component by method name, so the three names used by HeroController's events
    // are registered here. The lambda may keep the bare pointer because the names are string
    // literals, which live as long as the program.
    void Awake() override {
        for (const char* name : {"Hit", "Step", "Land"})
            RegisterMethod(name, [this, name](const std::string& arg) {
                calls.push_back({name, arg, Time::frameCount()});
            });
    }
    // Keeps the order of arrival and is empty when the method was not called, so comparing it with
    // a list checks the number of calls and their frames at once.
    std::vector<std::int64_t> FramesOf(const std::string& method) const {
        std::vector<std::int64_t> frames;
        for (const Call& c : calls)
            if (c.method == method) frames.push_back(c.frame);
        return frames;
    }
};

// Plays a state from its start in the per-frame phase of a given frame.
class Cue final : public Component {
public:
    PIMO_COMPONENT(Cue)
    std::int64_t frame = -1;
    std::string state;
    void Update() override {
        // Frame -1 matches no frame, so a Cue that a test leaves unset does nothing. The given
        // start time of 0 makes Play restart the state even if it is already running.
        if (Time::frameCount() == frame) gameObject().GetComponent<Animator>()->Play(state, -1, 0.0f);
    }
};

// The layers overlap on purpose: Shared is in Base and Helmet, HelmetOn only in Helmet and
// HomeIdle only in Home, which lets the tests see how Play picks a layer. Helmet starts at weight
// 0, and two of its states have an event at time 0 to show what that weight does.
std::shared_ptr<RuntimeAnimatorController> HeroController() {
    auto c = std::make_shared<RuntimeAnimatorController>("Hero");
    c->AddTrigger("Jump");
    c->AddBool("Grounded", true);
    c->AddFloat("Speed");
    AnimatorLayer& base = c->AddLayer("Base");
    base.AddState("Idle", 1.0f, true).AddTransition("Jump").OnTrigger("Jump");
    AnimatorState& jump = base.AddState("Jump", 0.5f);
    // Both parts must hold: the 0.5 s clip has run to its end and Grounded is true. Grounded
    // starts as true, so a test has to clear it to keep the figure in Jump.
    jump.AddTransition("Land").AtExitTime(1.0f).When(AnimatorConditionMode::If, "Grounded");
    base.AddState("Land", 0.2f).AddTransition("Idle").AtExitTime();
    base.AddState("Attack", 1.0f).AddEvent(0.3f, "Hit", "left");
    base.AddState("Run", 1.0f, true).AddEvent(0.3f, "Step");
    base.AddState("Shared", 1.0f);
    AnimatorLayer& helmet = c->AddLayer("Helmet", 0.0f);
    helmet.AddState("Off", 1.0f);
    helmet.AddState("Shared", 1.0f).AddEvent(0.0f, "Land");
    helmet.AddState("HelmetOn", 1.0f).AddEvent(0.0f, "Land");
    c->AddLayer("Home").AddState("HomeIdle", 2.0f, true);
    return c;
}

struct Rig {
    explicit Rig(double dt) : world(dt) {
        GameObject& hero = world.Create("Hero");
        receiver = &hero.AddComponent<Receiver>();
        animator = &hero.AddComponent<Animator>(HeroController());
        cue = &hero.AddComponent<Cue>();
    }
    // The scene owns the components and the three pointers below only look into it, so they are
    // valid as long as the Rig is. A copied Rig would still point into the first one's scene.
    HeadlessScene world;
    Receiver* receiver;
    Animator* animator;
    Cue* cue;
};

TEST(Animator, AnEventCallsItsMethodOnceWhenTheStateHasRunToItsTime) {
    struct Case {
        double dt;
        float speed;
        std::int64_t playFrame;
        std::int64_t expectedFrame;
        const char* why;
    };
    // The expected frame is the play frame plus 0.3 s divided by dt times speed. At 1/60 s and
    // speed 1.5 that is 12 frames, so 1 + 12 = 13. With 0.25 s frames the second one, at 0.5 s, is
    // the first past 0.3 s, which gives 1 + 2 = 3.
    const Case cases[] = {
        {1.0 / 60.0, 1.0f, 1, 19, "18 frames of 1/60 s after the frame it started in"},
        {1.0 / 60.0, 1.0f, 5, 23, "the same later on"},
        {0.1, 1.0f, 2, 5, "3 frames of 0.1 s"},
        {1.0 / 60.0, 1.5f, 1, 13, "0.2 s at speed 1.5"},
        {0.25, 1.0f, 1, 3, "a frame that passes over the event time calls it once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Rig rig(c.dt);
        rig.animator->SetSpeed(c.speed);
        rig.cue->frame = c.playFrame;
        rig.cue->state = "Attack";
        // The 30 frames after the expected one would show a second call; with the longer frames
        // they also run well past the end of the state.
        rig.world.Step(static_cast<int>(c.expectedFrame + 30));
        // The assertion leaves the test when there was no call, so the line below does not index
        // an empty list.
        ASSERT_EQ(rig.receiver->FramesOf("Hit"), std::vector<std::int64_t>{c.expectedFrame});
        EXPECT_EQ(rig.receiver->calls[0].argument, "left");
    }
}

TEST(Animator, ALoopingStateCallsItsEventOnEveryLoop) {
    Rig rig(0.1);
    rig.animator->Play("Run");
    rig.world.Step(30);  // 3 s from frame 0
    // The first stepped frame has number 1, so frame 3 is at 0.3 s, and each one-second loop adds
    // 10 frames. The next call would be in frame 33, after the last one stepped.
    EXPECT_EQ(rig.receiver->FramesOf("Step"), (std::vector<std::int64_t>{3, 13, 23}));
}

TEST(Animator, TriggersAndExitTimesMoveThroughTheStates) {
    Rig rig(0.1);
    Animator& a = *rig.animator;
    EXPECT_EQ(a.GetCurrentStateName(), "Idle");
    rig.world.Step(2);

    a.SetTrigger("Jump");
    EXPECT_TRUE(a.IsTriggerSet("Jump"));
    rig.world.Step(1);
    EXPECT_TRUE(a.IsInState("Jump"));
    EXPECT_FALSE(a.IsTriggerSet("Jump")) << "the transition consumes its trigger";

    a.SetBool("Grounded", false);
    // Eight frames of 0.1 s take the 0.5 s state well past its end. Its normalized time goes on
    // counting above 1 instead of stopping there.
    rig.world.Step(8);
    EXPECT_TRUE(a.IsInState("Jump")) << "the exit-time transition waits for its condition";
    EXPECT_GT(a.GetCurrentNormalizedTime(), 1.0f);

    a.SetBool("Grounded", true);
    // The exit time has already passed, so one frame with the condition met is enough; the state
    // need not reach its end again.
    rig.world.Step(1);
    EXPECT_TRUE(a.IsInState("Land"));
    rig.world.Step(1);
    EXPECT_TRUE(a.IsInState("Land"));
    rig.world.Step(1);
    EXPECT_TRUE(a.IsInState("Idle")) << "Land (0.2 s) ends two frames after it began";

    a.SetTrigger("Jump");
    // Update is called directly, without stepping the world, so the change of state cannot come
    // from time passing.
    a.Update(0.0f);
    EXPECT_TRUE(a.IsInState("Jump")) << "advancing by zero time takes a pending transition at once";
}

TEST(Animator, PlayWithoutALayerPicksTheLowestLayerThatHasTheState) {
    Rig rig(0.1);
    Animator& a = *rig.animator;
    a.Play("Shared");
    EXPECT_TRUE(a.IsInState("Shared", 0));
    // Helmet also has a state called Shared but stays in Off: without a layer index Play changes
    // just the one layer it picks. Giving index 1 below reaches the other Shared.
    EXPECT_TRUE(a.IsInState("Off", 1));
    a.Play("HelmetOn");
    EXPECT_TRUE(a.IsInState("HelmetOn", 1));
    a.Play("Shared", 1);
    EXPECT_TRUE(a.IsInState("Shared", 1));
    a.Play("HomeIdle");
    EXPECT_EQ(a.GetCurrentStateName(2), "HomeIdle");

    LogCapture log;
    a.Play("Flying");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Flying"));
    EXPECT_TRUE(a.IsInState("Shared", 0)) << "an unknown state changes nothing";
}

TEST(Animator, PlayKeepsACurrentStateGoingUnlessAStartTimeIsGiven) {
    Rig rig(0.1);
    Animator& a = *rig.animator;
    a.Play("Run");
    rig.world.Step(5);
    a.Play("Run");
    // Five frames of 0.1 s in a one-second state make 0.5. The second Play left that alone, while
    // the call below gives a start time and goes back to 0.
    EXPECT_NEAR(a.GetCurrentNormalizedTime(), 0.5f, 1e-4);
    a.Play("Run", 0, 0.0f);
    EXPECT_EQ(a.GetCurrentNormalizedTime(), 0.0f);
    EXPECT_EQ(a.GetClipLength("Run"), 1.0f);
    // An unknown name gives an empty optional, which a caller can tell from a length of 0.
    EXPECT_FALSE(a.GetClipLength("Fly").has_value());
}

TEST(Animator, LayerWeightsGateEventsAndTheBaseLayerAlwaysWeighsOne) {
    Rig rig(0.1);
    Animator& a = *rig.animator;
    EXPECT_EQ(a.GetLayerWeight(1), 0.0f);
    // Setting a weight on layer 0 has no effect; it still reads back as 1.
    a.SetLayerWeight(0, 0.0f);
    EXPECT_EQ(a.GetLayerWeight(0), 1.0f);

    a.Play("HelmetOn", 1, 0.0f);
    rig.world.Step(1);
    EXPECT_TRUE(rig.receiver->FramesOf("Land").empty()) << "a layer of weight 0 calls no events";
    a.SetLayerWeight(1, 1.0f);
    // HelmetOn is already the current state and its event at time 0 has passed, so it must be
    // restarted with a start time to give the event another chance under the new weight.
    a.Play("HelmetOn", 1, 0.0f);
    rig.world.Step(1);
    EXPECT_EQ(rig.receiver->FramesOf("Land").size(), 1u);
}

TEST(Animator, ADisabledAnimatorStandsStillAndACopyStartsAfresh) {
    Rig rig(0.1);
    Animator& a = *rig.animator;
    // The trigger is set before the animator is disabled and stays pending meanwhile. It is taken
    // in the first frame after enabling, as the end of the test shows.
    a.SetTrigger("Jump");
    a.SetEnabled(false);
    rig.world.Step(3);
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_EQ(a.GetCurrentNormalizedTime(), 0.0f);

    GameObject& copy = rig.world.scene().Instantiate(a.gameObject());
    Animator* b = copy.GetComponent<Animator>();
    EXPECT_TRUE(b->IsInState("Idle"));
    EXPECT_FALSE(b->IsTriggerSet("Jump")) << "parameters start from their defaults";

    a.SetEnabled(true);
    rig.world.Step(1);
    EXPECT_TRUE(a.IsInState("Jump"));
}

TEST(Animator, ParametersReadBackAndUnknownOnesWarnOnce) {
    Rig rig(0.1);
    Animator& a = *rig.animator;
    a.SetFloat("Speed", 1.25f);
    EXPECT_EQ(a.GetFloat("Speed"), 1.25f);
    EXPECT_TRUE(a.GetBool("Grounded"));
    LogCapture log;
    a.SetBool("Flying", true);
    a.SetBool("Flying", true);
    a.SetFloat("Grounded", 1.0f);
    EXPECT_FALSE(a.GetBool("Flying"));
    // Two lines for three wrong writes: the second one to Flying adds none, nor does reading it
    // just above, which gives false. Grounded exists but is a bool, so setting it as a float gets
    // a warning of its own.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Flying\" does not exist"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Grounded\" has another type"));
}

TEST(RuntimeAnimatorController, TheJsonFormReadsIntoTheSameMachine) {
    auto c = RuntimeAnimatorController::FromJson(R"({
        "name": "Boss",
        "parameters": [{"name": "Damaged", "type": "trigger"}, {"name": "Turn", "type": "int", "default": 2}],
        "layers": [{"name": "Base", "default": "Entry",
            "states": [
                {"name": "Entry", "length": 2.5, "transitions": [{"to": "Stop", "exitTime": 1}]},
                {"name": "Stop", "length": 1, "loop": true,
                 "events": [{"time": 0.5, "function": "Step", "parameter": "x"}],
                 "transitions": [{"to": "Hit", "conditions": [{"parameter": "Turn", "mode": "greater", "threshold": 2}]}]},
                {"name": "Hit", "length": 0.5}],
            "anyState": [{"to": "Hit", "trigger": "Damaged"}]}]})");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "Boss");
    const AnimatorLayer& base = c->layers().at(0);
    EXPECT_EQ(base.DefaultState()->name, "Entry");
    EXPECT_FLOAT_EQ(base.FindState("Entry")->length(), 2.5f);
    EXPECT_TRUE(base.FindState("Stop")->loop());
    EXPECT_EQ(base.FindState("Stop")->clip->events().at(0).stringParameter, "x");
    // One clip for each of the three states, including Entry and Hit, which have just a length.
    EXPECT_EQ(c->animationClips().size(), 3u);

    HeadlessScene world(0.25);
    auto& a = world.Add<Animator>(c);
    // Exit time 1 means the whole clip: 2.5 s at 0.25 s a frame is ten frames, so after nine (2.25
    // s) the state is still Entry.
    world.Step(9);
    EXPECT_TRUE(a.IsInState("Entry"));
    world.Step(1);
    EXPECT_TRUE(a.IsInState("Stop"));
    // Turn starts at 2, which is not greater than the threshold of 2, so Stop is left only after
    // this change.
    a.SetInteger("Turn", 3);
    world.Step(1);
    EXPECT_TRUE(a.IsInState("Hit"));
    a.SetTrigger("Damaged");
    world.Step(1);
    EXPECT_TRUE(a.IsInState("Hit"));
    // The figure was in Hit already, so the state name cannot show that the any-state transition
    // ran; the used-up trigger does.
    EXPECT_FALSE(a.IsTriggerSet("Damaged"));
}

TEST(RuntimeAnimatorController, UnsoundDataIsRejectedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
        const char* why;
    };
    // Every record is meant to break a single rule, so that the reason found in the log belongs to
    // that rule. New cases should keep to this.
    const Case cases[] = {
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
         "no such state", "a transition to a missing state"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "A", "trigger": "Go"}]}]}]})",
         "unknown parameter \"Go\"", "an undeclared trigger"},
        {R"({"parameters": [{"name": "F", "type": "float"}],
             "layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "A",
               "conditions": [{"parameter": "F", "mode": "if"}]}]}]}]})",
         "does not fit", "a bool test on a float"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
         "needs a condition or an exit time", "a transition that would always fire"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "A"}]}]})", "declared twice",
         "two states of one name"},
        {R"({"layers": [{"name": "Base", "states": [{"name": "A", "length": -1}]}]})", "negative length",
         "a negative clip length"},
        {R"({"layers": [)", "parse error", "cut-off JSON"},
        {R"({"layers": []})", "no layer", "no layer at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture log;
        EXPECT_EQ(RuntimeAnimatorController::FromJson(c.json, "Test/Controller"), nullptr);
        // The name passed to FromJson must appear in the log, to tell which data was refused. The
        // first captured line is printed on failure, with a check that there is one.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Test/Controller")) << (log.lines.empty() ? "" : log.lines[0].text);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.reason)) << (log.lines.empty() ? "" : log.lines[0].text);
    }
}

}  // namespace
