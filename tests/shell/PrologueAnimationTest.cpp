/*
 * Runs the prologue in a headless scene and checks what ends it: its timeline, a tap, the Escape
 * key or a direct skip. The fixture gives each test a newly instantiated prologue that has just
 * been shown, and an end is read from its object turning inactive. The tests inject input first
 * and step the scene after it, so the frame that follows handles it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/InputInjector.hpp"
#include "platform/resources/Prefabs.hpp"
#include "shell/PrologueAnimation.hpp"
#include "support/HeadlessScene.hpp"

namespace pimo::test {
namespace {

constexpr const char* kPath = "Prefab/UI/Intro/PrologueUI";

// The prologue copied from its template and shown, as the start-up shows it.
class PrologueTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Prefabs::Register(kPath, PrologueAnimation::BuildTemplate);
        prologue = platform::Prefabs::Instantiate(kPath)->GetComponent<PrologueAnimation>();
        ASSERT_NE(prologue, nullptr);
        // The prologue is hidden for one frame and then shown, so a test starts from a Show that
        // follows a Hide.
        prologue->Hide();
        world.Step();
        prologue->Show();
    }
    void TearDown() override { platform::Prefabs::Register(kPath, PrologueAnimation::BuildTemplate); }

    bool active() const { return prologue->gameObject().activeSelf(); }

    HeadlessScene world;
    PrologueAnimation* prologue = nullptr;
};

TEST_F(PrologueTest, ItsOwnTimelineEndsItWhenNobodyTouches) {
    EXPECT_TRUE(prologue->skipIcon()->activeSelf()) << "the skip hint shows at every start";
    world.StepSeconds(PrologueAnimation::kDuration - 0.5);
    EXPECT_TRUE(active());
    // 0.5 s short of the end plus 0.6 s lands 0.1 s past it, which pins the end close to
    // kDuration.
    world.StepSeconds(0.6);
    EXPECT_FALSE(active());
    EXPECT_TRUE(prologue->hiddenCalled());
}

TEST_F(PrologueTest, ATapEndsItOnItsReleaseNotItsPress) {
    world.Step(10);
    platform::InputInjector::MouseMove({300.0f, 600.0f});
    platform::InputInjector::MouseDown();
    world.Step();
    EXPECT_TRUE(active());
    platform::InputInjector::MouseUp();
    world.Step();
    EXPECT_FALSE(active());
}

TEST_F(PrologueTest, TheBackKeyEndsItAtOnce) {
    world.Step(10);
    platform::InputInjector::KeyDown(platform::KeyCode::Escape);
    world.Step();
    EXPECT_FALSE(active());
    platform::InputInjector::KeyUp(platform::KeyCode::Escape);
}

TEST_F(PrologueTest, ItEndsOnlyOnce) {
    prologue->SkipAnimation();
    prologue->SkipAnimation();
    EXPECT_FALSE(active());
    // Shown again by hand, neither a skip nor its timeline end hides it a second time.
    prologue->gameObject().SetActive(true);
    prologue->SkipAnimation();
    // Long enough for a whole timeline, so one that still hid the object would be caught here.
    world.StepSeconds(PrologueAnimation::kDuration + 0.5);
    EXPECT_TRUE(active());
}

}  // namespace
}  // namespace pimo::test
