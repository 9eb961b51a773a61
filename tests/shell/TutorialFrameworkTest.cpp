/*
 * Runs small tutorials inside a started game and checks how they drive the one dialogue overlay
 * they share. Activating a tutorial's object starts it, taps or a completed action move it from
 * step to step, and its last step hides the overlay and records its key in the session.
 * Deactivating the object midway drops the run without a record. A static flag keeps a second
 * tutorial from starting meanwhile, so it has to be cleared between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Paths.hpp"
#include "game/StartupWorld.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiEvents.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/OneTapTutorial.hpp"
#include "shell/Tutorial.hpp"
#include "shell/TutorialDialogueScreen.hpp"

namespace pimo {

using platform::InputInjector;
using platform::Vector2;

namespace {

// A tutorial whose steps and actions the test sets; it notes its callbacks.
class StepsTutorial final : public Tutorial {
public:
    PIMO_COMPONENT(StepsTutorial)
    std::vector<int> actionSteps;  // step indexes that wait for stepCompleted
    std::vector<std::string> calls;
    // Only the listed indexes get an action; the other steps end on a tap. The list is read when
    // this runs, so it must be filled before the object is activated, as Make does.
    void InitializeTutorialActions() override {
        for (int index : actionSteps) {
            TutorialAction action;
            // The callbacks write to calls through this, so they are good only while the component
            // lives.
            action.Start = [this](int i) { calls.push_back("start " + std::to_string(i)); };
            action.End = [this](int i) { calls.push_back("end " + std::to_string(i)); };
            TutorialActions[index] = std::move(action);
        }
    }
};

// Adds nothing of its own; it gives the one-tap behaviour a class name, under which its completion
// is recorded.
class TapTutorial final : public OneTapTutorial {
public:
    PIMO_COMPONENT(TapTutorial)
};

class TutorialFramework : public ::testing::Test {
protected:
    TutorialFramework() {
        game.Build();
        // Marked finished before start-up runs, so the game goes to the main menu that the next
        // lines wait for.
        game.session().SetTutorialFinished(true);
        EXPECT_TRUE(game.RunStartup());
        auto* menu = game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
        game.world.RunUntil([&] { return menu && menu->animationOpeningDone(); }, 900);  // the 2D layer takes taps
        overlay = game.ui().GetUI<TutorialDialogueScreen>(Paths::UI_TUTORIAL_DIALOGUE_SCREEN);
    }
    // The flag is static and outlives the fixture: left true by a failed test, it would make the
    // next test's tutorial be skipped. Injected input is cleared for the same reason.
    void TearDown() override {
        Tutorial::IsPerformingTutorial = false;
        InputInjector::Clear();
    }

    // An inactive object carrying a tutorial of `steps` tap steps.
    template <class T = StepsTutorial>
    T& Make(std::string name, int steps, std::vector<int> actionSteps = {}) {
        platform::GameObject& object = game.world.Create(std::move(name));
        // Deactivated before the component is added, so the tutorial cannot start until the test
        // has filled in its settings and activates it.
        object.SetActive(false);
        T& tutorial = object.AddComponent<T>();
        // Each new setting holds its defaults; a test changes just the fields it is about.
        tutorial.tutorialSettings.resize(static_cast<std::size_t>(steps));
        // Only StepsTutorial has actionSteps, so the assignment must be left out at compile time
        // for other types.
        if constexpr (std::is_same_v<T, StepsTutorial>) tutorial.actionSteps = std::move(actionSteps);
        return tutorial;
    }
    // The three frames give the overlay time to take the tap and lay out the next step before the
    // test looks.
    void TapAnywhere() {
        InputInjector::Tap(Vector2(540.0f, 1500.0f));
        game.world.Step(3);
    }
    // Exactly one entry is required, so a completion recorded twice fails just like a missing one.
    bool Completed(const std::string& key) {
        const auto& done = game.session().CompletedTutorials();
        return std::count(done.begin(), done.end(), key) == 1;
    }
    // Also false when the overlay was not found, so a test that relies on it being hidden should
    // first make sure that it exists.
    bool OverlayShown() const { return overlay && overlay->gameObject().activeSelf(); }

    test::StartupWorld game;
    TutorialDialogueScreen* overlay = nullptr;
};

}  // namespace

TEST_F(TutorialFramework, TapStepsRunOnceAndTheCompletionIsStoredUnderTheClassName) {
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(OverlayShown());
    StepsTutorial& t = Make("Taught", 2);
    InputInjector::Tap(Vector2(10.0f, 10.0f));  // a tap in the frame the screen opens...
    game.world.Step();
    t.gameObject().SetActive(true);
    // Checked straight after activation, with no frame between: the key, the overlay and the flag
    // are all set by then.
    EXPECT_EQ(t.sessionKey, "StepsTutorial");
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(Tutorial::IsPerformingTutorial);
    game.world.Step(3);
    EXPECT_TRUE(OverlayShown()) << "...does not count for its first step";
    // Two steps need two taps: the first leaves the overlay up for step 1, the second ends the
    // tutorial.
    TapAnywhere();
    EXPECT_TRUE(OverlayShown());
    TapAnywhere();
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Tutorial::IsPerformingTutorial);
    EXPECT_TRUE(Completed("StepsTutorial"));
    // Searches the raw saved text, so it proves that the completion reached storage, with this key
    // as the sole entry of the list.
    EXPECT_NE(platform::Preferences::Instance().GetString("PIMO").find("\"completedTutorials\":[\"StepsTutorial\"]"),
              std::string::npos)
        << "saved";

    // Off and on again is what reopening its screen does to a tutorial.
    t.gameObject().SetActive(false);
    t.gameObject().SetActive(true);
    EXPECT_FALSE(OverlayShown()) << "a completed tutorial never shows again";
    EXPECT_TRUE(Completed("StepsTutorial"));
}

TEST_F(TutorialFramework, AnActionStepWaitsForItsTutorialAndATutorialWithoutStepsStillCompletes) {
    // Step 0 ends on a tap and step 1 is an action, so the tap below brings "start 1" and then the
    // tutorial waits.
    StepsTutorial& t = Make("Taught", 2, {1});
    t.gameObject().SetActive(true);
    TapAnywhere();
    EXPECT_EQ(t.calls, (std::vector<std::string>{"start 1"}));
    for (int i = 0; i < 3; ++i) TapAnywhere();
    EXPECT_TRUE(OverlayShown()) << "taps do not end an action step";
    // The tutorial itself reports that its action is done; the following frames notice it, call
    // End and finish, as this was the last step.
    t.stepCompleted = true;
    game.world.Step(2);
    EXPECT_EQ(t.calls, (std::vector<std::string>{"start 1", "end 1"}));
    EXPECT_TRUE(Completed("StepsTutorial"));

    // With no steps there is nothing to tap, yet the key is still recorded, so an empty tutorial
    // does not come back each time.
    TapTutorial& empty = Make<TapTutorial>("Empty", 0);
    empty.gameObject().SetActive(true);
    EXPECT_FALSE(OverlayShown()) << "shown and hidden at once";
    EXPECT_TRUE(Completed("TapTutorial"));
}

TEST_F(TutorialFramework, OneTutorialAtATimeAndAnInterruptedOneStartsOverUnrecorded) {
    StepsTutorial& first = Make("First", 2);
    TapTutorial& second = Make<TapTutorial>("Second", 1);
    first.gameObject().SetActive(true);
    // Brings the first tutorial to its second and last step, so that the interruption below
    // happens midway.
    TapAnywhere();
    second.gameObject().SetActive(true);
    EXPECT_FALSE(second.isRunningSteps()) << "skipped while another runs";
    // Switched off so that it can be activated anew later; being skipped did not record it.
    second.gameObject().SetActive(false);

    first.gameObject().SetActive(false);  // its screen closes mid-way
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Tutorial::IsPerformingTutorial);
    EXPECT_FALSE(Completed("StepsTutorial"));
    EXPECT_FALSE(Completed("TapTutorial"));

    first.gameObject().SetActive(true);
    // Had it resumed at step 1, this tap would have ended it. The overlay still being up proves
    // the start from step 0.
    TapAnywhere();
    EXPECT_TRUE(OverlayShown()) << "from its first step again: two taps to go";
    TapAnywhere();
    EXPECT_TRUE(Completed("StepsTutorial"));

    // The one-tap step ends on the dimmer or the message panel, not on a tap beside them.
    second.tutorialSettings[0].dimmerBottomLeftOffset = Vector2(0.0f, 1200.0f);  // the upper part only
    second.gameObject().SetActive(true);
    // At y 100 the tap lies below the dimmer, whose lower edge was raised by 1200, so the step
    // must stay.
    InputInjector::Tap(Vector2(100.0f, 100.0f));
    game.world.Step(3);
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(platform::UiEvents::Instance().Click(*overlay->MessageRectButton()));
    game.world.Step(2);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(Completed("TapTutorial"));
    // The overlay is shared by all tutorials, so a listener left on its button would still fire
    // during the next one.
    EXPECT_EQ(overlay->DimmerRectButton()->onClick().listenerCount(), 0u);
}

TEST_F(TutorialFramework, EachStepLaysTheOverlayOutFromItsSetting) {
    StepsTutorial& t = Make("Taught", 2);
    // A reference into the settings vector, which must not be resized while it is in use.
    TutorialSetting& step = t.tutorialSettings[0];
    step.dialogueText = "LABEL_TUTORIAL_DIALOG_2";
    step.dialogueExpression = TutorialExpression::Smug;
    step.showGuideHand = true;
    step.guideHandInstruction = "LABEL_GENERAL_TAP";
    step.guideHandSize = Vector2(120.0f, 140.0f);
    step.guideHandPosition = Vector2(30.0f, -40.0f);
    step.guideHandDirection = Vector2(-1.0f, 0.5f);
    // Both anchors get the same point, so the panel hangs from the middle of the bottom edge.
    step.dialoguePanelTopRightAnchor = step.dialoguePanelBottomLeftAnchor = Vector2(0.5f, 0.0f);
    step.dialoguePanelPivot = Vector2(0.5f, 0.0f);
    step.dialoguePanelSize = Vector2(900.0f, 280.0f);
    step.dialoguePanelPosition = Vector2(0.0f, 150.0f);
    step.dimmerTopRightOffset = Vector2(-10.0f, -20.0f);
    step.dimmerBottomLeftOffset = Vector2(30.0f, 40.0f);
    // The second step sets only its text. Whatever else it shows comes from the defaults, which
    // makes leftovers of the first step visible.
    t.tutorialSettings[1].dialogueText = "LABEL_NOT_IN_THE_TABLE";
    t.gameObject().SetActive(true);

    // Read right after activation, so the first step must be laid out at once and not a frame
    // later.
    EXPECT_EQ(overlay->messageText->text(), "Swipe left or right to change lanes.");
    ASSERT_EQ(overlay->sprites().size(), 4u) << "the four tutorial faces of the pack";
    EXPECT_EQ(overlay->messageImage->sprite()->name, "pimo_expression_tutorial_smug");
    EXPECT_TRUE(overlay->GuideHandRect()->gameObject().activeSelf());
    EXPECT_EQ(overlay->GuideHandInstructionText()->text(), "Tap!");
    EXPECT_EQ(overlay->GuideHandRect()->sizeDelta(), Vector2(120.0f, 140.0f));
    EXPECT_EQ(overlay->GuideHandRect()->anchoredPosition(), Vector2(30.0f, -40.0f));
    // The hand's direction is passed on as the animator's two blend values, x to BlendX and y to
    // BlendY.
    EXPECT_FLOAT_EQ(overlay->guideHandAnimator()->GetFloat("BlendX"), -1.0f);
    EXPECT_FLOAT_EQ(overlay->guideHandAnimator()->GetFloat("BlendY"), 0.5f);
    platform::RectTransform& panel = *overlay->MessageRect();
    EXPECT_EQ(panel.anchorMin(), Vector2(0.5f, 0.0f));
    EXPECT_EQ(panel.pivot(), Vector2(0.5f, 0.0f));
    EXPECT_EQ(panel.sizeDelta(), Vector2(900.0f, 280.0f));
    EXPECT_EQ(panel.anchoredPosition(), Vector2(0.0f, 150.0f));
    // The top right offset becomes offsetMax and the bottom left one offsetMin; swapping them
    // would turn the dimmer's rectangle inside out.
    EXPECT_EQ(overlay->DimmerRect()->offsetMax(), Vector2(-10.0f, -20.0f));
    EXPECT_EQ(overlay->DimmerRect()->offsetMin(), Vector2(30.0f, 40.0f));

    TapAnywhere();
    // A key missing from the language table is shown with "_NOT_FOUND" appended, not as an empty
    // panel.
    EXPECT_EQ(overlay->messageText->text(), "LABEL_NOT_IN_THE_TABLE_NOT_FOUND");
    // The hand was shown for step 0, so each step has to hide it again when its own setting does
    // not ask for it.
    EXPECT_FALSE(overlay->GuideHandRect()->gameObject().activeSelf());
    EXPECT_EQ(overlay->messageImage->sprite()->name, "pimo_expression_tutorial_smile");
}

}  // namespace pimo
