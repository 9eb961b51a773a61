/*
 * Checks tween sequences frame by frame: their start, easing, order, completion, killing and time
 * scale. A sequence runs without further calls once it is made, and stepping the world advances it
 * by 1/60 s a frame at normal time scale. Heights begin at 255, and the expected values come from
 * the elapsed share of a 0.25 s step put through its ease. At that rate 0.25 s takes 15 frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Time.hpp"
#include "platform/ui/Tween.hpp"
#include "platform/ui/TweenSequence.hpp"
#include "UiTestScene.hpp"

using namespace pimo::platform;
using pimo::test::UiTestScene;

namespace {

// A mailbox row inside its container, both 255 tall.
struct Rows {
    // Has to stay the first member: the container is built from it, and the row from the
    // container.
    UiTestScene ui;
    RectTransform& container = *ui.Rect("Container", nullptr, {0, 0}, {1000, 255}).GetComponent<RectTransform>();
    RectTransform& row = *ui.Rect("Row", &container.gameObject(), {0, 0}, {1000, 255}).GetComponent<RectTransform>();
};

// Opens a row as the messages tab does, from a component's Update.
class RowOpener final : public Component {
public:
    PIMO_COMPONENT(RowOpener)
    RectTransform* row = nullptr;
    // Both pointers must be set before the first Step, because Update dereferences them without a
    // check.
    RectTransform* container = nullptr;
    // -1 means the callback has not run; afterwards each holds the frame number in which it did.
    std::int64_t started = -1, completed = -1;
    TweenSequence sequence;
    bool made = false;
    void Update() override {
        // Update runs each frame, and a second sequence would add another 200 to both heights.
        if (made) return;
        made = true;
        sequence = Tween::Sequence()
                       .OnStart([this] { started = Time::frameCount(); })
                       .Append(Tween::HeightBy(*row, 200, 0.25f, Ease::OutSine))
                       .Join(Tween::HeightBy(*container, 200, 0.25f, Ease::OutSine))
                       .OnComplete([this] { completed = Time::frameCount(); });
    }
};

}  // namespace

TEST(TweenTest, ASequenceStartsInItsFrameAndCompletesWhenItsTimeIsUp) {
    Rows s;
    RowOpener& opener = s.ui.world.Add<RowOpener>();
    opener.row = &s.row;
    opener.container = &s.container;

    s.ui.world.Step();  // frame 1: made in Update, started in the systems phase
    EXPECT_EQ(opener.started, 1);
    EXPECT_EQ(opener.completed, -1);
    s.ui.world.Step(6);  // 7 frames = 7/60 s
    // 7/60 s of 0.25 s is 7/15 of the way, and out-sine maps that to sin(7/15 x 90 degrees), about
    // 0.669, so the height is near 389.
    const float expected = 255 + 200 * std::sin(7.0f / 15.0f * 1.5707964f);
    EXPECT_NEAR(s.row.sizeDelta().y, expected, 1e-2f);
    EXPECT_NEAR(s.container.sizeDelta().y, expected, 1e-2f) << "the joined step runs alongside";
    EXPECT_EQ(s.row.sizeDelta().x, 1000.0f);

    s.ui.world.Step(7);  // frame 14: 14/60 s, not yet
    EXPECT_EQ(opener.completed, -1);
    s.ui.world.Step();  // frame 15: 0.25 s
    EXPECT_EQ(opener.completed, 15);
    EXPECT_FLOAT_EQ(s.row.sizeDelta().y, 455.0f);
    EXPECT_FLOAT_EQ(s.container.sizeDelta().y, 455.0f);
    EXPECT_FALSE(opener.sequence.IsActive());
    EXPECT_TRUE(opener.sequence.IsComplete());
}

TEST(TweenTest, StepsFollowEachOtherAndTheEasesHaveTheirShapes) {
    Rows s;
    std::vector<std::string> calls;
    TweenSequence sequence = Tween::Sequence()
                                 .Append(Tween::HeightBy(s.row, -200, 0.25f, Ease::InSine))
                                 .AppendCallback([&] { calls.push_back("shrunk"); })
                                 .AppendInterval(0.1f)
                                 .Append(Tween::SizeDeltaTo(s.row, {500, 100}, 0.25f));
    // 0.25 + 0.1 + 0.25; the callback takes no time. The steps below add up to the same 36 frames:
    // 7 + 8 + 6 + 15.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.6f);
    s.ui.world.Step(7);  // 7/60 s of the 0.25 s
    EXPECT_NEAR(s.row.sizeDelta().y, 255 - 200 * (1 - std::cos(7.0f / 15.0f * 1.5707964f)), 1e-2f)
        << "in-sine starts slowly";
    EXPECT_TRUE(calls.empty());
    s.ui.world.Step(8);  // 0.25 s
    EXPECT_FLOAT_EQ(s.row.sizeDelta().y, 55.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"shrunk"});
    s.ui.world.Step(6);  // 0.35 s
    EXPECT_FLOAT_EQ(s.row.sizeDelta().y, 55.0f) << "the pause";
    EXPECT_TRUE(sequence.IsActive());
    s.ui.world.Step(15);  // 0.6 s
    // SizeDeltaTo aims at an absolute size, so the 55 left by the first step does not matter,
    // unlike with HeightBy, which adds to the current height.
    EXPECT_EQ(s.row.sizeDelta(), Vector2(500, 100));
    EXPECT_TRUE(sequence.IsComplete());

    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::OutSine, 0.5f), std::sin(0.25f * 3.14159265f));
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::InOutSine, 0.5f), 0.5f);
    // Progress beyond 1 is clamped, so an overlong frame cannot overshoot the target.
    EXPECT_FLOAT_EQ(Tween::Evaluate(Ease::Linear, 2.0f), 1.0f);
}

TEST(TweenTest, KillStopsASequenceAndAGoneTargetStopsItQuietly) {
    struct Case {
        bool killComplete;
        bool destroyTarget;
        bool completed;
        // A negative height stands for the height measured just before the kill.
        float height;
        const char* why;
    };
    const Case cases[] = {
        {false, false, false, -1.0f, "killed halfway: no completion, left where it was"},
        {true, false, true, 455.0f, "killed with completion: jumps to the end"},
        {false, true, false, -1.0f, "the row destroyed mid-way"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Rows s;
        bool completed = false;
        TweenSequence sequence = Tween::Sequence()
                                     .Append(Tween::HeightBy(s.row, 200, 0.25f, Ease::OutSine))
                                     .OnComplete([&] { completed = true; });
        // 5 frames are a third of the step, and sin(30 degrees) = 0.5 puts the height at 355, well
        // short of the end.
        s.ui.world.Step(5);
        const float halfway = s.row.sizeDelta().y;
        if (c.destroyTarget)
            s.ui.world.scene().DestroyImmediate(s.row.gameObject());
        else
            sequence.Kill(c.killComplete);
        // 30 frames are twice the full duration, so a sequence that was still running would have
        // finished and set completed.
        s.ui.world.Step(30);
        EXPECT_EQ(completed, c.completed);
        EXPECT_FALSE(sequence.IsActive());
        // After the destruction s.row refers to an object that is gone, so its height must not be
        // read.
        if (!c.destroyTarget) {
            EXPECT_FLOAT_EQ(s.row.sizeDelta().y, c.height < 0 ? halfway : c.height);
        }
    }
}

TEST(TweenTest, SequencesRunOnScaledTime) {
    Rows s;
    TweenSequence sequence = Tween::Sequence().Append(Tween::HeightBy(s.row, 200, 0.25f));
    Time::SetTimeScale(0.0f);
    s.ui.world.Step(60);
    // A time scale of 0 holds back progress but not the start.
    EXPECT_TRUE(sequence.IsStarted());
    EXPECT_FLOAT_EQ(s.row.sizeDelta().y, 255.0f) << "paused";
    Time::SetTimeScale(0.5f);
    s.ui.world.Step(15);
    // 15 frames at half speed are 0.125 s, half of the step. No ease was given, and 255 + 100 =
    // 355 holds only for a linear default; out-sine would be near 396.
    EXPECT_NEAR(s.row.sizeDelta().y, 355.0f, 1e-2f) << "half speed: half-way after 0.25 s";
}
