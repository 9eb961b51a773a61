/*
 * Drives animation clips first by themselves and then through an Animator in a headless scene. The
 * clip tests evaluate curves at chosen times, read the JSON form and stretch a clip file to a
 * state's length. The animator tests build a small object tree, put clips into states of a
 * controller and step the world, then read the animated values back from the objects. Frames last
 * 1/60 s, so tolerances leave room for the extra frame that a Play or a trigger costs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/AnimationClip.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/RuntimeAnimatorController.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "support/HeadlessScene.hpp"
#include "support/LogCapture.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;
using pimo::test::LogCapture;

namespace {

// A key written with two numbers keeps ClipKey's default interpolation, so a test names a mode
// only where it matters.
ClipCurve Curve(std::string path, AnimatedProperty property, std::vector<ClipKey> keys) {
    ClipCurve c;
    c.path = std::move(path);
    c.property = property;
    c.keys = std::move(keys);
    return c;
}

// A clip of `length` seconds moving `path`'s property from 0 to 10 linearly.
std::shared_ptr<AnimationClip> Ramp(const char* name, const char* path, AnimatedProperty property, float length,
                                    bool loop = false) {
    // The value rises by 10 / length per second: with a length of 1 it is 2.5 at 0.25 s and 5 at
    // 0.5 s.
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->AddCurve(Curve(path, property, {{0.0f, 0.0f}, {length, 10.0f}}));
    return clip;
}

}  // namespace

TEST(AnimationClip, CurvesInterpolateByStepLineAndEaseAndHoldBeyondTheirKeys) {
    struct Case {
        Interpolation mode;
        float at;
        float expected;
    };
    // Ease follows 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, so 1.5625 of 10,
    // where a line gives 2.5. Step still holds the first key's 0 halfway. The times -1 and 2 lie
    // outside the keys and give the nearest key's value.
    for (const Case& c : {Case{Interpolation::Step, 0.5f, 0.0f}, Case{Interpolation::Linear, 0.25f, 2.5f},
                          Case{Interpolation::Ease, 0.25f, 10.0f * (0.0625f * 3.0f - 2.0f * 0.015625f)},
                          Case{Interpolation::Linear, -1.0f, 0.0f}, Case{Interpolation::Ease, 2.0f, 10.0f}}) {
        // The mode sits on the first key because a key's interpolation governs the stretch from it
        // to the next one.
        ClipCurve curve = Curve("", AnimatedProperty::PositionX, {{0.0f, 0.0f, c.mode}, {1.0f, 10.0f}});
        EXPECT_NEAR(curve.Evaluate(c.at), c.expected, 1e-4f) << static_cast<int>(c.mode) << " at " << c.at;
    }
}

TEST(AnimationClip, ReadsItsJsonFormAndRejectsWhatItCannotUse) {
    auto clip = AnimationClip::FromJson(R"({"name": "Wave", "length": 1, "loop": true,
        "curves": [{"path": "Arm", "property": "rotation.z", "interpolation": "ease",
                    "keys": [[0, 0], [0.5, 90, "step"], [1, 0]]}],
        "events": [{"time": 0.5, "function": "Hi"}]})");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isLooping());
    ASSERT_EQ(clip->curves().size(), 1u);
    EXPECT_EQ(clip->curves()[0].property, AnimatedProperty::RotationZ);
    EXPECT_EQ(clip->curves()[0].keys[1].interpolation, Interpolation::Step);
    // The second key's own "step" wins over the curve's "ease", so 90 holds until the key at 1 s.
    // Easing or a line would give 45 here, halfway down to 0.
    EXPECT_FLOAT_EQ(clip->curves()[0].Evaluate(0.75f), 90.0f);
    ASSERT_EQ(clip->events().size(), 1u);

    // The cases are an unknown property, a curve without keys, a value that is not a number, a
    // negative length, cut-off JSON and an unknown interpolation. One bad part rejects the whole
    // clip.
    for (const char* bad : {R"({"length": 1, "curves": [{"path": "A", "property": "wobble", "keys": [[0, 1]]}]})",
                            R"({"length": 1, "curves": [{"path": "A", "property": "scale.x", "keys": []}]})",
                            R"({"length": 1, "curves": [{"property": "scale.x", "keys": [[0, "big"]]}]})",
                            R"({"length": -1})", "[1, 2", R"({"length": 1, "curves": [{"property": "active",
                                "keys": [[0, 1]], "interpolation": "bouncy"}]})"}) {
        LogCapture log;
        EXPECT_EQ(AnimationClip::FromJson(bad, "bad"), nullptr) << bad;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animation clip \"bad\" rejected")) << bad;
    }
    LogCapture log;
    // Unlike FromJson, Load gives an empty clip instead of null when the file is missing, so a
    // state can still hold it and simply moves nothing. The warning carries the path.
    auto missing = AnimationClip::Load("Animation/NoSuchClip");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->curves().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animation/NoSuchClip"));
}

TEST(AnimationClip, AStateTakesAClipFileStretchedToItsLengthKeepingItsEvents) {
    AnimatorLayer layer;
    // "Animation/UI/ButtonPulse": one second, scale 1 -> 1.07 at its middle -> 1.
    AnimatorState& state = layer.AddState("Pulse", 2.0f, false).AddEvent(1.5f, "Step").Animate("Animation/UI/ButtonPulse");
    ASSERT_FALSE(state.clip->curves().empty());
    EXPECT_FLOAT_EQ(state.length(), 2.0f);
    EXPECT_FALSE(state.loop());
    // Stretching from one second to two doubles the key times, so the peak at 0.5 s in the file is
    // now at 1.0 s.
    EXPECT_NEAR(state.clip->curves()[0].Evaluate(1.0f), 1.07f, 1e-4f);
    ASSERT_EQ(state.clip->events().size(), 1u);
    EXPECT_EQ(state.clip->events()[0].functionName, "Step");
    // A state without a length takes the clip's.
    AnimatorState& bare = layer.AddState("Bare", 0.0f).Animate("Animation/UI/ButtonPulse");
    EXPECT_FLOAT_EQ(bare.length(), 1.0f);
    EXPECT_TRUE(bare.loop());
}

TEST(AnimatorCurves, AStateMovesWhatItsClipNamesAndLetsGoWhenLeft) {
    HeadlessScene world;
    GameObject& root = world.Create("Root");
    GameObject& arm = root.AddChild("Body").AddChild("Arm");
    // The three values differ from each other and from zero, so the checks below can tell a
    // component left alone from one that was reset or overwritten.
    arm.transform().SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    GameObject& hat = root.AddChild("Hat");
    auto controller = std::make_shared<RuntimeAnimatorController>("Figure");
    AnimatorLayer& base = controller->AddLayer("Base");
    // Rest is added first and is the state the animator starts in. It has no curves, so entering
    // it shows what an animator does with values that no clip drives any more.
    base.AddState("Rest", 1.0f, true);
    base.AddState("Swing", Ramp("Swing", "Arm", AnimatedProperty::PositionY, 1.0f, true));  // found by name below
    auto hide = std::make_shared<AnimationClip>("Hide", 0.5f);
    // Activity is a number in a curve: 1 is on and 0 is off. The hat reaches 0 at 0.25 s, so it is
    // still active one frame in and inactive after 0.3 s more.
    hide->AddCurve(Curve("Hat", AnimatedProperty::Active, {{0.0f, 1.0f}, {0.25f, 0.0f, Interpolation::Step}}));
    base.AddState("Hide", hide);
    auto& animator = root.AddComponent<Animator>(controller);
    world.Step();

    animator.Play("Swing");
    world.Step();  // one frame in
    EXPECT_NEAR(arm.transform().localPosition().y, 10.0f / 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 1.0f);  // components it does not name stay
    // Together with the first frame this is about 0.517 s, which gives 5.17. A further 0.75 s
    // makes 1.267 s, which wraps to 0.267 s and gives 2.67; the tolerance of 0.2 covers that one
    // frame.
    world.StepSeconds(0.5);
    EXPECT_NEAR(arm.transform().localPosition().y, 5.0f, 0.2f);
    world.StepSeconds(0.75);  // loops
    EXPECT_NEAR(arm.transform().localPosition().y, 2.5f, 0.2f);

    // Hide has no curve for the arm, so the arm gets back the position it had when the curves were
    // bound, not the last value Swing wrote.
    animator.Play("Hide");
    world.Step();
    EXPECT_FLOAT_EQ(arm.transform().localPosition().y, 2.0f);  // back as bound
    EXPECT_TRUE(hat.activeSelf());
    world.StepSeconds(0.3);
    EXPECT_FALSE(hat.activeSelf());
    animator.Play("Rest");
    world.Step();
    EXPECT_TRUE(hat.activeSelf());
}

TEST(AnimatorCurves, UiGraphicsGroupsAndRectanglesAnimateAndRootMotionCanBeOff) {
    HeadlessScene world;
    GameObject& root = world.Create("Panel");
    RectTransform::Ensure(root);
    GameObject& badge = root.AddChild("Badge");
    RectTransform& rect = RectTransform::Ensure(badge);
    rect.SetAnchoredPosition(Vector2(5.0f, 6.0f));
    Image& image = badge.AddComponent<Image>();
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    auto clip = std::make_shared<AnimationClip>("Show", 1.0f);
    clip->AddCurve(Curve("Badge", AnimatedProperty::ColorA, {{0.0f, 0.0f}, {1.0f, 1.0f}}));
    clip->AddCurve(Curve("Badge", AnimatedProperty::AnchoredY, {{0.0f, 100.0f}, {1.0f, 0.0f}}));
    // A curve with one key is constant, so the width is 40 and the group alpha below is 0.5 at
    // whatever time they are read.
    clip->AddCurve(Curve("Badge", AnimatedProperty::SizeX, {{0.0f, 40.0f}}));
    clip->AddCurve(Curve("", AnimatedProperty::GroupAlpha, {{0.0f, 0.5f}}));
    // An empty path means the animator's own object. A position curve there counts as root motion,
    // which is switched off below, while the group alpha on the same object is still written.
    clip->AddCurve(Curve("", AnimatedProperty::PositionX, {{0.0f, 77.0f}}));
    auto controller = std::make_shared<RuntimeAnimatorController>("Panel");
    controller->AddLayer("Base").AddState("Show", clip);
    auto& animator = root.AddComponent<Animator>(controller);
    animator.SetApplyRootMotion(false);
    world.StepSeconds(0.5);
    // Halfway through the second, alpha is 0.5 on its way from 0 to 1 and y is 50 on its way from
    // 100 to 0. The x of 5 stays because only AnchoredY has a curve.
    EXPECT_NEAR(image.color().a, 0.5f, 0.05f);
    EXPECT_NEAR(rect.anchoredPosition().y, 50.0f, 5.0f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(rect.sizeDelta().x, 40.0f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
    EXPECT_NE(root.transform().localPosition().x, 77.0f);  // the owner moves the object itself
}

TEST(AnimatorCurves, ACrossFadeBlendsFromTheStateItLeaves) {
    HeadlessScene world;
    GameObject& root = world.Create("Root");
    auto controller = std::make_shared<RuntimeAnimatorController>("Fade");
    controller->AddTrigger("Go");
    AnimatorLayer& base = controller->AddLayer("Base");
    auto low = std::make_shared<AnimationClip>("Low", 1.0f, true);
    // Both clips hold a constant, 1 here and 3 in the other, so a value between them can come only
    // from the fade.
    low->AddCurve(Curve("", AnimatedProperty::ScaleX, {{0.0f, 1.0f}}));
    auto high = std::make_shared<AnimationClip>("High", 1.0f, true);
    high->AddCurve(Curve("", AnimatedProperty::ScaleX, {{0.0f, 3.0f}}));
    base.AddState("Low", low).AddTransition("High").OnTrigger("Go").FadeOver(0.4f);
    base.AddState("High", high);
    auto& animator = root.AddComponent<Animator>(controller);
    world.Step();
    EXPECT_FLOAT_EQ(root.transform().localScale().x, 1.0f);
    animator.SetTrigger("Go");
    world.Step();
    // 0.2 s of the 0.4 s fade is half of it: 1 + (3 - 1) * 0.5 = 2. A frame more or less shifts
    // this by about 0.08, which the tolerance allows.
    world.StepSeconds(0.2);
    EXPECT_NEAR(root.transform().localScale().x, 2.0f, 0.15f);
    // By now 0.5 s have passed and the fade is over, so the value is exactly that of High.
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(root.transform().localScale().x, 3.0f);
    // CrossFade by name does the same.
    animator.CrossFade("Low", 0.4f);
    world.Step();
    world.StepSeconds(0.2);
    EXPECT_NEAR(root.transform().localScale().x, 2.0f, 0.15f);
}

TEST(AnimatorCurves, ACurveOnAnObjectThatIsNotThereIsNamedOnceAndSkipped) {
    HeadlessScene world;
    GameObject& root = world.Create("Root");
    auto controller = std::make_shared<RuntimeAnimatorController>("Lost");
    controller->AddLayer("Base").AddState("Look", Ramp("Look", "Nobody/Here", AnimatedProperty::PositionX, 1.0f));
    // Capturing starts before the animator is added, so a warning given while its curves are first
    // bound is caught too.
    LogCapture log;
    auto& animator = root.AddComponent<Animator>(controller);
    world.Step(3);
    // The one curve finds no object, so the count is 0; stepping the world before this shows that
    // an unbound curve does not stop the animator.
    EXPECT_EQ(animator.BindCurves(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Nobody/Here\", which is not below Root"));
}

TEST(AnimatorCurves, APieceDestroyedUnderTheAnimatorIsLeftAlone) {
    HeadlessScene world;
    GameObject& root = world.Create("Root");
    GameObject& arm = root.AddChild("Arm");
    GameObject& leg = root.AddChild("Leg");
    auto clip = std::make_shared<AnimationClip>("Swing", 1.0f, true);
    clip->AddCurve(Curve("Arm", AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {1.0f, 2.0f}}));
    clip->AddCurve(Curve("Leg", AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {1.0f, 2.0f}}));
    auto controller = std::make_shared<RuntimeAnimatorController>("Limbs");
    controller->AddLayer("Base").AddState("Swing", clip);
    root.AddComponent<Animator>(controller);
    world.StepSeconds(0.25);
    // The arm goes after its curve was bound and has already been played, so the animator still
    // has a binding to an object that no longer exists. At 0.75 s the leg's scale is about 1.75.
    Destroy(arm);
    world.StepSeconds(0.5);  // the arm is gone; the leg still swings
    EXPECT_GT(leg.transform().localScale().x, 1.5f);
}
