// Where the screen tutorials put their message and hand on the game's own
// screens: clear of the screen's title and back button and of the widget a
// step asks for, the hand a hand beside the texts, and nothing left over the
// list while a step asks for it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Paths.hpp"
#include "game/StartupWorld.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/Tutorial.hpp"
#include "shell/TutorialDialogueScreen.hpp"
#include "social/FriendshipTutorial.hpp"
#include "social/FriendshipUI.hpp"
#include "support/ScreenLayout.hpp"

namespace pimo::test {
namespace {

using platform::GameObject;
using platform::UiRect;

platform::Transform* FindDeep(platform::Transform& root, std::string_view name) {
    return ScreenLayout::FindDeep(root, name);
}

// A missing name records a failure without ending the test and gives back an empty rect. The
// caller therefore goes on without a null dereference, and the test still fails here even if the
// check made with the empty rect passes.
UiRect RectOf(GameObject& root, std::string_view name) {
    platform::Transform* found = FindDeep(root.transform(), name);
    EXPECT_NE(found, nullptr) << name;
    return found ? platform::RectTransform::Ensure(found->gameObject()).worldRect() : UiRect{};
}

bool Meet(const UiRect& a, const UiRect& b) { return ScreenLayout::Meet(a, b); }

// The shown text of `root` that reads `shown`.
const platform::Text* TextReading(GameObject& root, const std::string& shown) {
    // The whole text must match, and the first match wins. Null means no text under `root` reads
    // that way, so callers have to check before they measure.
    for (const platform::Text* text : root.GetComponentsInChildren<platform::Text>())
        if (text->text() == shown) return text;
    return nullptr;
}

// Brings a headless game through its start-up to the main menu before a test body runs, so that
// screens can be opened with clicks as a player would open them. `overlay` points into the scene
// that `game` holds, and both are new for each test.
class TutorialLayout : public ::testing::Test {
protected:
    void SetUp() override {
        game.Build();
        // The session is reached through the manager that Build finds, so this has to follow
        // Build. It comes before RunStartup so that the flag is already set when the start-up
        // frames run.
        game.session().SetTutorialFinished(true);
        ASSERT_TRUE(game.RunStartup());
        auto* menu = game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
        // RunUntil gives a negative number when the condition was not met within the frame limit,
        // here 900, so `>= 0` means that the opening animation ended.
        ASSERT_GE(game.world.RunUntil([&] { return menu->animationOpeningDone(); }, 900), 0);
        game.world.StepSeconds(1.0);
        overlay = game.ui().GetUI<TutorialDialogueScreen>(Paths::UI_TUTORIAL_DIALOGUE_SCREEN);
        ASSERT_NE(overlay, nullptr);
    }
    void TearDown() override {
        // This flag is class-wide and ResetStartupStatics does not put it back. A test that ends
        // in the middle of a tutorial would otherwise leave it set for the next one.
        Tutorial::IsPerformingTutorial = false;
        platform::InputInjector::Clear();
    }
    GameObject& Screen(std::string_view path) { return *IChangeUI::ObjectOf(game.ui().FindUI(path)); }
    // Clicks the centre of the button's screen rect instead of calling the screen directly, so the
    // main menu has to be showing. The three frames let the click through, and the extra second
    // lets the opened screen settle before anything is measured.
    void Open(const char* button) {
        platform::Transform* control = FindDeep(Screen(Paths::UI_MAIN_MENU).transform(), button);
        ASSERT_NE(control, nullptr);
        platform::InputInjector::MouseClick(platform::RectTransform::Ensure(control->gameObject()).screenRect().center());
        game.world.Step(3);
        game.world.StepSeconds(1.0);
    }
    // Measured anew on each call, because the message moves from step to step.
    UiRect Message() { return RectOf(overlay->gameObject(), "messageRectButton"); }
    // The message stands clear of the screen's title and its way back.
    void ExpectTitleAndBackClear(GameObject& screen, std::string_view titleKey, std::string_view back) {
        const platform::Text* title = TextReading(screen, game.manager->language().GetText(titleKey));
        ASSERT_NE(title, nullptr) << titleKey;
        EXPECT_FALSE(Meet(Message(), title->rectTransform()->worldRect())) << "over the title";
        EXPECT_FALSE(Meet(Message(), RectOf(screen, back))) << "over the back button";
    }

    StartupWorld game;
    TutorialDialogueScreen* overlay = nullptr;
};

TEST_F(TutorialLayout, TheOneTapMessagesLeaveEachScreensTitleAndBackButtonInSight) {
    struct Case {
        const char* button;
        std::string_view path;
        std::string_view title;
        const char* back;
    };
    // The back buttons are spelled differently from screen to screen, so each case carries its own
    // name. The title is a language key, which is looked up before the shown texts are searched.
    for (const Case& c : {Case{"ShopButton", Paths::UI_SHOP, "LABEL_SHOP", "BackButton"},
                          Case{"GachaButton", Paths::UI_GACHAPON, "LABEL_GACHAPOOL", "backButton"},
                          Case{"CostumeButton", Paths::UI_CHARACTER_SELECT, "LABEL_CHARACTER", "_backButton"}}) {
        SCOPED_TRACE(c.button);
        Open(c.button);
        ASSERT_TRUE(overlay->gameObject().activeSelf());
        ExpectTitleAndBackClear(Screen(c.path), c.title, c.back);
        // A single tap on the message has to end the tutorial. If the overlay stayed, the
        // assertion below would stop the test before the next screen is judged with the old
        // message still up.
        platform::InputInjector::Tap(Message().center());
        game.world.Step(3);
        ASSERT_FALSE(overlay->gameObject().activeSelf());
        // Goes back to the main menu, where the next case looks for its button.
        platform::InputInjector::PressKey(platform::KeyCode::Escape);
        game.world.Step(3);
        game.world.StepSeconds(1.0);
    }
}

TEST_F(TutorialLayout, TheFriendshipStepsKeepTheirWidgetInSightAndTheHandBesideTheTexts) {
    Open("FriendsButton");
    GameObject& screen = Screen(Paths::UI_FRIENDSHIP);
    auto* tutorial = screen.GetComponent<FriendshipTutorial>();
    auto* friendship = screen.GetComponent<FriendshipUI>();
    // The pointers come first in the condition, so isRunningSteps is not called when a component
    // is missing.
    ASSERT_TRUE(tutorial && friendship && tutorial->isRunningSteps());

    // The swipe: the message over the friend's picture, the hand on the list and no text under it.
    ExpectTitleAndBackClear(screen, "LABEL_POWERUP", "backButton");
    const UiRect list = RectOf(screen, "friendshipScrollRect");
    EXPECT_FALSE(Meet(Message(), list));
    GameObject& hand = FindDeep(overlay->gameObject().transform(), "guideHandRect")->gameObject();
    ASSERT_TRUE(hand.activeInHierarchy());
    EXPECT_EQ(FindDeep(hand.transform(), "GuideHand")->gameObject().GetComponent<platform::Image>()->shape(),
              platform::ImageShape::Hand);
    // `hand` is the parent of both the picture and its line of instructions. The two are measured
    // apart, so that a failure tells which of them covers something.
    const UiRect pointer = RectOf(hand, "GuideHand");
    EXPECT_TRUE(Meet(pointer, list)) << "it points at the list";
    const UiRect instruction = RectOf(hand, "guideHandInstructionText");
    for (const platform::Text* text : screen.GetComponentsInChildren<platform::Text>()) {
        // A disabled or empty text draws nothing, so an overlap with its rect would be a false
        // alarm.
        if (!text->isActiveAndEnabled() || text->text().empty()) continue;
        SCOPED_TRACE(text->text());
        EXPECT_FALSE(Meet(pointer, text->rectTransform()->worldRect())) << "the hand covers a text";
        EXPECT_FALSE(Meet(instruction, text->rectTransform()->worldRect())) << "its line covers a text";
    }

    // Nothing opened while the list is asked for stays over it, and the level-up button waits.
    auto* craft = FindDeep(screen.transform(), "friendshipCraftButton")->gameObject().GetComponent<platform::Button>();
    EXPECT_FALSE(craft->interactable()) << "its popups would cover the list";
    // Opened by hand to play a popup left over from the list step. The check after the step change
    // shows that the tutorial closes it.
    friendship->PopUpNotEnoughParts->SetActive(true);
    tutorial->stepCompleted = true;  // the swipe is done: on to "Tap him!"
    game.world.Step(3);
    EXPECT_FALSE(friendship->PopUpNotEnoughParts->activeSelf()) << "the pick step closes what covers the list";
    EXPECT_FALSE(Meet(Message(), list));
    ExpectTitleAndBackClear(screen, "LABEL_POWERUP", "backButton");

    // The level-up step and the confirmation step, laid out as they come.
    tutorial->InitializeTutorialUIElements(2);
    game.world.Step();
    EXPECT_FALSE(Meet(Message(), RectOf(screen, "friendshipCraftButton")));
    ExpectTitleAndBackClear(screen, "LABEL_POWERUP", "backButton");
    // The popup is opened before step 3 is laid out, so that its window is on screen when the
    // message's place is compared with it.
    friendship->ShowCraftConfirmationPopUp();
    tutorial->InitializeTutorialUIElements(3);
    game.world.Step();
    GameObject& confirmation = FindDeep(screen.transform(), "craftConfirmationPopUp")->gameObject();
    EXPECT_FALSE(Meet(Message(), RectOf(confirmation, "Window"))) << "the confirmation stays readable";
    EXPECT_FALSE(Meet(Message(), RectOf(screen, "friendshipConfirmCraftButton")));
}

}  // namespace
}  // namespace pimo::test
