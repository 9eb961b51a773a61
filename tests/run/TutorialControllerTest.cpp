/*
 * Plays a new player's first run frame by frame and answers the swipe prompts with injected input.
 * Passing an odd trigger up to 7 slows the game and opens a prompt, the asked swipe restores
 * normal speed, and the following trigger stops the game if that swipe has not come. After the
 * tenth trigger the tutorial is saved as finished and its objects are removed. The time scale, the
 * fixed step, the injected input and the world's tutorial chunk flag are shared between tests, so
 * the fixture resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ICharacterControl.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/LocalAnalyticsClient.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/storage/Preferences.hpp"
#include "hero/CharacterControl.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "run/GameplayUI.hpp"
#include "run/TutorialController.hpp"
#include "run/TutorialStepTrigger.hpp"
#include "run/TutorialUI.hpp"
#include "shell/TutorialUITitle.hpp"
#include "track/WorldManager.hpp"
#include "RunWorld.hpp"

namespace pimo {

using platform::InputInjector;
using platform::Time;
using platform::Vector2;
using test::RunWorld;

namespace {

// Turns a trigger that is not reached into a test failure instead of an endless loop. It is
// generous because slowed stretches take more frames.
constexpr int kMaxFrames = 40000;

// A new player's world: the first run is the tutorial run.
class TutorialRun : public ::testing::Test {
protected:
    // These are global and outlast the fixture's world. A test that ends in slow motion or at a
    // standstill would otherwise hand that state to the next one.
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        Time::SetFixedDeltaTime(static_cast<float>(Time::kDefaultFixedDeltaTime));
        InputInjector::Clear();
        WorldManager::tutorialChunkInitialized = false;
    }

    ICharacterControl& hero() { return *w.run().characterControl(); }
    // Looked up anew on each call, because the tutorial removes the controller from the hero when
    // it ends; the result is null from then on.
    TutorialController* controller() { return hero().transform().gameObject().GetComponent<TutorialController>(); }
    TutorialUI* prompt() { return w.game.ui().GetUI<TutorialUI>(Paths::UI_TUTORIAL); }
    GameplayUI* hud() { return w.game.ui().GetUI<GameplayUI>(Paths::UI_GAMEPLAY); }

    // Steps until the tutorial has counted `step` triggers.
    void RunToStep(int step) {
        TutorialController* c = controller();
        ASSERT_NE(c, nullptr);
        // RunUntil gives a negative result when the frame limit runs out first.
        ASSERT_GE(w.game.world.RunUntil([&] { return c->tutorialStep() >= step; }, kMaxFrames), 0)
            << "trigger " << step << " not reached";
        // The wait accepts a higher count too, so this catches two triggers being counted within
        // one frame.
        ASSERT_EQ(c->tutorialStep(), step);
    }
    // A finger swipe through the middle of the screen, `dx`, `dy` pixels (y up).
    void Swipe(float dx, float dy) {
        // Starting at the middle leaves room on the screen for the travel in all four directions.
        const Vector2 from(platform::Screen::width() * 0.5f, platform::Screen::height() * 0.5f);
        InputInjector::Swipe(from, from + Vector2(dx, dy));
        // A few frames let the injected touch be read and the controller react before the caller
        // checks anything.
        w.game.world.Step(4);
    }

    // Whether the analytics service's standard event was reported.
    static bool Reported(std::string_view name) {
        // Events can be read back from the local client alone; with another service the answer is
        // false.
        auto* client = dynamic_cast<platform::LocalAnalyticsClient*>(&platform::Services::analytics());
        if (!client) return false;
        for (const auto& e : client->events())
            if (e.name == name) return true;
        return false;
    }

    // The comma expression clears the flag and then yields true for the member. Members are
    // initialised in the order they are declared, so this line must stay above w, whose
    // constructor builds the world.
    bool m_freshTrack = (WorldManager::tutorialChunkInitialized = false, true);  // before the world lays its track
    RunWorld w{false};
};

// One prompt of the tutorial: the trigger that opens it, what it should ask for and show, a swipe
// that answers it and one that must be ignored.
struct Prompt {
    int trigger;
    SwipeInput asked;
    float arrowDegrees;
    Vector2 swipe;      // pixels
    Vector2 wrongSwipe;
};

// The prompts open at odd triggers. The even trigger after each one is the point by which the
// swipe must have come.
const Prompt kPrompts[] = {
    {1, SwipeInput::SWIPE_LEFT, 270.0f, {-120.0f, 0.0f}, {120.0f, 0.0f}},
    {3, SwipeInput::SWIPE_RIGHT, 90.0f, {120.0f, 0.0f}, {0.0f, 120.0f}},
    {5, SwipeInput::SWIPE_UP, 180.0f, {0.0f, 120.0f}, {0.0f, -120.0f}},
    {7, SwipeInput::SWIPE_DOWN, 0.0f, {0.0f, -120.0f}, {-120.0f, 0.0f}},
};

}  // namespace

TEST_F(TutorialRun, ANewPlayersFirstRunTeachesTheFourSwipesAndIsSavedAsFinished) {
    ASSERT_NE(controller(), nullptr) << "the run controller adds it when it builds the hero";
    ASSERT_NE(prompt(), nullptr);
    ASSERT_TRUE(w.game.Registered(Paths::UI_TUTORIAL_TITLE));
    w.StartRun();
    EXPECT_TRUE(WorldManager::tutorialChunkInitialized) << "the run is laid from the tutorial chunk";
    EXPECT_TRUE(w.Shown(Paths::UI_TUTORIAL_TITLE));
    EXPECT_FALSE(hud()->layout().pauseButton->interactable());

    const Vector2 start(hero().transform().position());
    for (const Prompt& p : kPrompts) {
        SCOPED_TRACE("trigger " + std::to_string(p.trigger));
        RunToStep(p.trigger);
        TutorialController& c = *controller();
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
        // The fixed step shrinks along with the time scale, at about a quarter of the normal
        // 0.0167.
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.004f);
        EXPECT_TRUE(w.Shown(Paths::UI_TUTORIAL));
        EXPECT_EQ(c.requiredInput, p.asked);
        EXPECT_FLOAT_EQ(prompt()->arrow->localZRotation(), p.arrowDegrees);
        EXPECT_EQ(prompt()->swipeText->text(), "Swipe!");

        // Tried before the right swipe, so a prompt that accepts just any swipe fails here.
        Swipe(p.wrongSwipe.x, p.wrongSwipe.y);
        EXPECT_TRUE(c.isWaitingForInput) << "a wrong swipe is ignored and the prompt stays";
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);

        // Read just before the answer, since the right swipe is checked as a change of lane and
        // not against a fixed one.
        const PlayerLanePosition laneBefore = hero().lanePosition();
        Swipe(p.swipe.x, p.swipe.y);
        EXPECT_TRUE(c.isInputEntered);
        EXPECT_FALSE(c.isWaitingForInput);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.0167f);
        EXPECT_FALSE(w.Shown(Paths::UI_TUTORIAL));
        // The answering swipe must also move the hero, not just close the prompt.
        switch (p.asked) {  // performed on the hero
            case SwipeInput::SWIPE_LEFT: EXPECT_EQ(hero().lanePosition(), PlayerLanePosition::Left); break;
            case SwipeInput::SWIPE_RIGHT: EXPECT_NE(hero().lanePosition(), laneBefore); break;
            case SwipeInput::SWIPE_UP: EXPECT_TRUE(dynamic_cast<CharacterControl&>(hero()).isJumping); break;
            case SwipeInput::SWIPE_DOWN: EXPECT_TRUE(hero().isSliding()); break;
            case SwipeInput::NONE: break;
        }

        RunToStep(p.trigger + 1);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "the swipe came in time: no stop";
    }
    RunToStep(9);
    // The ninth trigger does not finish the tutorial yet; the tenth does, and it gives the pause
    // button back as well.
    EXPECT_FALSE(w.session().TutorialFinished());
    RunToStep(10);
    EXPECT_TRUE(w.session().TutorialFinished());
    // Looks in the stored text, not the session, to show that finishing also saves.
    EXPECT_NE(platform::Preferences::Instance().GetString("PIMO").find("\"tf\":true"), std::string::npos)
        << "saved at once";
    EXPECT_TRUE(hud()->layout().pauseButton->interactable());
    EXPECT_TRUE(Reported("tutorial_begin"));
    EXPECT_TRUE(Reported("tutorial_complete"));
    EXPECT_GT(hero().transform().position().z, start.y);

    // Within a second the triggers, the controller and the title go; the HUD comes in.
    platform::Scene& scene = w.game.world.scene();
    w.game.world.StepSeconds(1.1);
    EXPECT_EQ(controller(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<TutorialStepTrigger>(true), nullptr);
    EXPECT_FALSE(w.Shown(Paths::UI_TUTORIAL_TITLE));
    w.game.world.StepSeconds(1.5);
    // The HUD fades in through a canvas group above the button, so an alpha over 0.5 means it is
    // mostly visible by now.
    EXPECT_GT(hud()->layout().pauseButton->gameObject().GetComponentInParent<platform::CanvasGroup>()->alpha(), 0.5f);

    // The player steers again: an arrow key changes lane.
    const PlayerLanePosition lane = hero().lanePosition();
    // Picks a direction that is open: from the left lane only right is possible, and from the
    // other lanes left works.
    InputInjector::PressKey(lane == PlayerLanePosition::Left ? platform::KeyCode::RightArrow
                                                             : platform::KeyCode::LeftArrow);
    w.game.world.Step(30);
    EXPECT_NE(hero().lanePosition(), lane);

    // The next run is a normal one: steering is not locked at its start.
    w.run().RestartGame();
    ASSERT_GE(w.game.world.RunUntil([&] { return w.run().isRunning; }, 120), 0);
    // A lock left over from the tutorial would keep the player from steering in the new run.
    EXPECT_FALSE(dynamic_cast<CharacterControl&>(hero()).inputLocked);
    EXPECT_EQ(controller(), nullptr);
}

TEST_F(TutorialRun, WithoutASwipeTheRunCrawlsToTheNextTriggerAndStopsThereUntilTheSwipe) {
    w.StartRun();
    RunToStep(1);
    // No swipe is given after trigger 1, so the hero covers this stretch at a quarter of the
    // speed.
    RunToStep(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "reached before the left swipe";
    const float z = hero().transform().position().z;
    // Frames go on being stepped at time scale 0, so an unchanged position shows that the game
    // itself is halted.
    w.game.world.Step(120);
    EXPECT_FLOAT_EQ(hero().transform().position().z, z) << "the game stands still";
    EXPECT_TRUE(controller()->isWaitingForInput);
    // Input is still read while the game stands still; without that the player could not get out
    // of the stop.
    Swipe(-120.0f, 0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    w.game.world.Step(30);
    EXPECT_GT(hero().transform().position().z, z);
    EXPECT_EQ(hero().lanePosition(), PlayerLanePosition::Left);
}

TEST_F(TutorialRun, AControllerGoneMidPromptLeavesTheClocksAtNormalSpeed) {
    w.StartRun();
    RunToStep(2);
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // No frame follows, so the controller must restore both clocks while it is being destroyed. A
    // scale left at 0 would freeze whatever runs next.
    w.game.world.scene().DestroyImmediate(*controller());  // as a scene reload would
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.0167f);
}

TEST_F(TutorialRun, OnlyTheAskedSwipeOfMoreThanThirtyTwoPixelsCountsByTouchOrMouse) {
    // The run is not started here, and the controller's prompt fields are set by hand to test the
    // swipe rule by itself.
    TutorialController& c = *controller();
    struct Case {
        Vector2 move;
        SwipeInput asked;
        bool taken;
        const char* why;
    };
    // The longer axis decides the direction, and equal travel decides nothing. With (10, 50) the
    // vertical part wins and counts as up, while (40, 40) counts neither as right nor as up.
    const Case cases[] = {
        {{-32.0f, 0.0f}, SwipeInput::SWIPE_LEFT, false, "exactly 32 pixels is not a swipe"},
        {{-33.0f, 0.0f}, SwipeInput::SWIPE_LEFT, true, "33 pixels is"},
        {{40.0f, 40.0f}, SwipeInput::SWIPE_RIGHT, false, "a diagonal with equal travel is none"},
        {{40.0f, 40.0f}, SwipeInput::SWIPE_UP, false, "nor an up swipe"},
        {{10.0f, 50.0f}, SwipeInput::SWIPE_UP, true, "mostly up is up"},
        {{0.0f, -50.0f}, SwipeInput::SWIPE_DOWN, true, "down"},
        {{50.0f, 0.0f}, SwipeInput::SWIPE_LEFT, false, "right at a left prompt"},
    };
    const Vector2 from(500.0f, 900.0f);
    for (bool mouse : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(mouse ? "mouse: " : "touch: ") + k.why);
            // An accepted swipe ends the waiting, so the prompt is armed again for every case.
            c.isWaitingForInput = true;
            c.isInputEntered = false;
            c.requiredInput = k.asked;
            // Press, move and release are spread over separate frames, so that the drag is seen as
            // movement between them.
            if (mouse) {
                InputInjector::MouseMove(from);
                InputInjector::MouseDown();
                InputInjector::NextFrame();
                InputInjector::MouseMove(from + k.move);
                InputInjector::NextFrame();
                InputInjector::MouseUp();
            } else {
                InputInjector::Swipe(from, from + k.move);
            }
            w.game.world.Step(4);
            EXPECT_EQ(c.isInputEntered, k.taken);
            // A refused swipe must leave the prompt waiting, so that the player can try again.
            EXPECT_EQ(c.isWaitingForInput, !k.taken);
        }
    }
    // On the touch path the finger must be lifted before the next try.
    c.isWaitingForInput = true;
    c.isInputEntered = false;
    c.requiredInput = SwipeInput::SWIPE_LEFT;
    // One finger stays down through both moves. The wrong move to the right uses up the gesture,
    // so the later move to the left is ignored even though its travel of 60 pixels is long enough.
    const int finger = InputInjector::TouchDown(from);
    InputInjector::NextFrame();
    InputInjector::TouchMove(finger, from + Vector2(60.0f, 0.0f));  // wrong: right
    InputInjector::NextFrame();
    InputInjector::TouchMove(finger, from + Vector2(-60.0f, 0.0f));
    w.game.world.Step(3);
    EXPECT_FALSE(c.isInputEntered);
    InputInjector::TouchUp(finger);
    // Gives the controller frames in which to notice the lifted finger before the new swipe
    // begins.
    w.game.world.Step(2);
    Swipe(-60.0f, 0.0f);
    EXPECT_TRUE(c.isInputEntered);
}

TEST_F(TutorialRun, TheTitleBannerShowsOnlyWhileTheRunIsLive) {
    auto* title = w.game.ui().GetUI<TutorialUITitle>(Paths::UI_TUTORIAL_TITLE);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(w.Shown(Paths::UI_TUTORIAL_TITLE)) << "shown 3 s after the hero was made";
    // The screen is already open before the run, but its visible content is a separate group that
    // stays off until the run is live.
    EXPECT_FALSE(title->group->activeSelf());
    w.StartRun();
    // One frame is enough for the banner to follow the run's state, in both directions.
    w.game.world.Step();
    EXPECT_TRUE(title->group->activeSelf());
    EXPECT_EQ(title->titleText->text(), "Tutorial");
    w.run().isRunning = false;
    w.game.world.Step();
    EXPECT_FALSE(title->group->activeSelf());
}

TEST(TutorialFinished, APlayerPastTheTutorialGetsNoControllerNoPromptAndANormalRun) {
    // This test does not use the fixture, so it clears the shared flag itself. The check after the
    // start then shows that a normal run leaves it unset.
    WorldManager::tutorialChunkInitialized = false;
    RunWorld w(true);
    ICharacterControl& hero = *w.run().characterControl();
    // A finished tutorial leaves nothing behind to run: neither the controller on the hero, nor
    // the two screens, nor triggers on the track.
    EXPECT_EQ(hero.transform().gameObject().GetComponent<TutorialController>(), nullptr);
    EXPECT_FALSE(w.game.Registered(Paths::UI_TUTORIAL));
    EXPECT_FALSE(w.game.Registered(Paths::UI_TUTORIAL_TITLE));
    EXPECT_EQ(w.game.world.scene().FindObjectOfType<TutorialStepTrigger>(true), nullptr);
    w.StartRun();
    EXPECT_FALSE(WorldManager::tutorialChunkInitialized);
    const PlayerLanePosition lane = hero.lanePosition();
    InputInjector::PressKey(platform::KeyCode::LeftArrow);
    w.game.world.Step(30);
    EXPECT_NE(hero.lanePosition(), lane) << "the player steers from the start";
}

}  // namespace pimo
