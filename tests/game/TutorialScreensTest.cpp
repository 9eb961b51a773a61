/*
 * Plays the screen tutorials in a started game: how they begin when a screen is shown, how they
 * end, and that a finished one is recorded once and does not return. The costume, gacha and shop
 * screens are opened through the UI manager, while the friendship steps run mostly on a small
 * hand-built screen whose widgets the tests can reach directly. Progress is read from the shared
 * overlay, from the session's list of completed tutorials and from where the buttons hang in the
 * scene tree. Friend levels in the session decide whether the friendship tutorial runs and when
 * its last step is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Paths.hpp"
#include "economy/CharacterTutorial.hpp"
#include "game/StartupWorld.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiEvents.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/Tutorial.hpp"
#include "shell/TutorialDialogueScreen.hpp"
#include "economy/CharacterSelectUI.hpp"
#include "social/FriendshipTutorial.hpp"

namespace pimo {

using platform::Button;
using platform::GameObject;
using platform::InputInjector;
using platform::UiEvents;
using platform::Vector2;

namespace {

// Gives each test a game past its start-up, with six friends at level 1. The tutorial flag is
// class-wide and the injected input is shared, so TearDown clears both.
class TutorialScreens : public ::testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, which return from the function they stand in, so
    // a failed start-up is recorded with EXPECT and the set-up goes on.
    TutorialScreens() {
        game.Build();
        game.session().SetTutorialFinished(true);
        EXPECT_TRUE(game.RunStartup());
        auto* menu = game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
        game.world.RunUntil([&] { return menu && menu->animationOpeningDone(); }, 900);
        overlay = game.ui().GetUI<TutorialDialogueScreen>(Paths::UI_TUTORIAL_DIALOGUE_SCREEN);
        // Six friends at level 1, by entry index.
        auto& levels = game.session().FriendshipLevelList();
        // Cleared first so that list position and entry index agree: the tests change entries 2
        // and 5 by position. All start at level 1, because a friend past it would mark the
        // friendship tutorial as done.
        levels.clear();
        for (int i = 0; i < 6; ++i) levels.push_back({i, 0, "friend" + std::to_string(i), 1});
    }
    void TearDown() override {
        Tutorial::IsPerformingTutorial = false;
        InputInjector::Clear();
    }
    bool Completed(const std::string& key) {
        const auto& done = game.session().CompletedTutorials();
        // Exactly one entry is wanted, so a tutorial recorded twice fails just as one that was not
        // recorded.
        return std::count(done.begin(), done.end(), key) == 1;
    }
    bool OverlayShown() const { return overlay->gameObject().activeSelf(); }

    test::StartupWorld game;
    TutorialDialogueScreen* overlay = nullptr;
};

}  // namespace

TEST_F(TutorialScreens, TheCostumeGachaAndShopTutorialsRunOnceEndingOnATapOnTheirMessage) {
    struct Case {
        std::string_view path;
        const char* key;
        const char* message;
    };
    const Case cases[] = {
        {Paths::UI_CHARACTER_SELECT, "CharacterTutorial", "These are my costumes!"},
        {Paths::UI_GACHAPON, "GachaponTutorial", "Spin the gacha machines"},
        {Paths::UI_SHOP, "ShopTutorial", "Buy coin packs with diamonds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        game.ui().ShowUI(c.path);
        game.world.Step();
        ASSERT_TRUE(OverlayShown());
        EXPECT_TRUE(Tutorial::IsPerformingTutorial);
        // With a start position of 0, rfind looks at the very beginning alone, so this is a prefix
        // test. The rest of the message may change without breaking it.
        EXPECT_EQ(overlay->messageText->text().rfind(c.message, 0), 0u) << overlay->messageText->text();
        // The tap lands beside the message, which shows that the whole dimmed area ends these
        // tutorials.
        InputInjector::Tap(Vector2(540.0f, 1500.0f));  // on the dimmer
        game.world.Step(3);
        EXPECT_FALSE(OverlayShown());
        EXPECT_TRUE(Completed(c.key));
        game.ui().HideUI(c.path);
        // Shown a second time in the same session: the completed key has to keep the overlay away.
        game.ui().ShowUI(c.path);
        game.world.Step(2);
        EXPECT_FALSE(OverlayShown()) << "once per player";
        game.ui().HideUI(c.path);
    }
    // The costume screen came first in the loop, and its row target still holds what the tap set
    // there.
    ASSERT_NE(CharacterSelectUI::instance(), nullptr);
    EXPECT_FLOAT_EQ(CharacterSelectUI::instance()->_v3CharListParentTarget.x, CharacterTutorial::kRowEnd)
        << "the tap sends the costume row to its end";
}

// Uses the screen the game itself builds, to show that the tutorial's fields are wired to the
// widgets of the same names. The tests below wire those fields by hand.
TEST_F(TutorialScreens, TheFriendshipScreenGetsItsTutorialOnItsOwnWidgets) {
    platform::GameObject* screen = IChangeUI::ObjectOf(game.ui().FindUI(Paths::UI_FRIENDSHIP));
    ASSERT_NE(screen, nullptr);
    auto* tutorial = screen->GetComponent<FriendshipTutorial>();
    ASSERT_NE(tutorial, nullptr) << "the screen has the list, Lulo's entry, the level-up and its confirmation";
    EXPECT_EQ(tutorial->friendshipLuloButton->gameObject().name(), "friendshipLuloButton");
    EXPECT_EQ(tutorial->friendshipCraftButton->gameObject().name(), "friendshipCraftButton");
    EXPECT_EQ(tutorial->friendshipConfirmCraftButton->gameObject().name(), "friendshipConfirmCraftButton");
    game.ui().ShowUI(Paths::UI_FRIENDSHIP);
    game.world.Step(2);
    EXPECT_TRUE(OverlayShown()) << "a new player is walked through the first level-up";
}

namespace {

// A friendship screen as its tutorial sees it: a friend list of six entries
// in a scroll view, the level-up button and its confirmation.
struct FriendshipStandIn {
    // Builds the widgets and then fills in the tutorial's fields. The root stays inactive all the
    // while, and the steps begin when a test activates it, by which time each field is set.
    explicit FriendshipStandIn(GameObject& uiRoot) {
        root = &uiRoot.AddChild("FriendshipStandIn");
        ScreenTemplates::Stretch(*root);
        root->SetActive(false);
        GameObject& view = root->AddChild("friendshipScrollRect");
        auto& viewRect = ScreenTemplates::Place(view, Vector2(0.0f, 300.0f), Vector2(900.0f, 400.0f));
        list = &view.AddComponent<platform::ScrollRect>();
        GameObject& content = view.AddChild("Content");
        auto& contentRect = platform::RectTransform::Ensure(content);
        contentRect.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
        contentRect.SetPivot(Vector2(0.0f, 0.5f));
        // The content is 2400 wide in a view of 900, which leaves 1500 to scroll. Without that
        // excess the swipe step would have nothing to glide through.
        contentRect.SetSizeDelta(Vector2(2400.0f, 400.0f));
        list->SetContent(&contentRect);
        list->SetViewport(&viewRect);
        list->SetVertical(false);
        for (int i = 0; i < 6; ++i) {
            platform::Text* label = nullptr;
            // The offsets run from -1000 in steps of 400 up to 1000, so entries 300 wide stand 100
            // apart. Lulo's is the last one, which is out of sight until the list has been
            // scrolled.
            Button& entry = ScreenTemplates::AddButton(content, i == 5 ? "friendshipLuloButton" : "Entry",
                                                       Vector2(-1000.0f + 400.0f * i, 0.0f), Vector2(300.0f, 300.0f),
                                                       label);
            entries.push_back(&entry);
        }
        platform::Text* label = nullptr;
        craft = &ScreenTemplates::AddButton(*root, "friendshipCraftButton", Vector2(0.0f, -300.0f),
                                            Vector2(400.0f, 150.0f), label);
        confirm = &ScreenTemplates::AddButton(*root, "friendshipConfirmCraftButton", Vector2(0.0f, -500.0f),
                                              Vector2(400.0f, 150.0f), label);
        tutorial = &root->AddComponent<FriendshipTutorial>();
        // Sized by hand, since no scene data fills the settings in here.
        tutorial->tutorialSettings.resize(5);
        tutorial->friendshipScrollRect = list;
        tutorial->friendshipCraftButton = craft;
        tutorial->friendshipConfirmCraftButton = confirm;
        tutorial->friendshipLuloButton = entries[5];
    }
    GameObject* root = nullptr;
    platform::ScrollRect* list = nullptr;
    std::vector<Button*> entries;
    Button* craft = nullptr;
    Button* confirm = nullptr;
    FriendshipTutorial* tutorial = nullptr;
};

}  // namespace

TEST_F(TutorialScreens, TheFriendshipTutorialScrollsPicksLuloLevelsHimUpAndPutsTheButtonsBack) {
    FriendshipStandIn screen(game.ui().GetTransform().gameObject());
    // Noted before the tutorial starts, because the steps hang the button under the dimmer and
    // later have to return it to this parent and this place among its siblings.
    platform::Transform* craftParent = screen.craft->transform().parent();
    const int craftSibling = screen.craft->transform().GetSiblingIndex();
    screen.root->SetActive(true);
    ASSERT_TRUE(OverlayShown());

    // Step 0: only Lulo's entry can be pressed; a drag toward the end glides there.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(screen.entries[i]->interactable(), i == 5) << i;
    // A negative horizontal velocity moves the content left, toward the end of the list. It plays
    // the player's swipe without any pointer input.
    screen.list->SetVelocity(Vector2(-400.0f, 0.0f));
    game.world.Step();
    EXPECT_FALSE(screen.list->horizontal()) << "the glide takes over the list";
    // Long enough for the glide to end. A normalized position of 1 is the far end of the list.
    game.world.StepSeconds(4.0);
    EXPECT_GE(screen.list->horizontalNormalizedPosition(), 1.0f);

    // Step 1: pick Lulo; every entry works again.
    game.world.Step(2);
    // Click is handed the button itself and not a screen position, so this checks what the press
    // does and not where the button lies.
    ASSERT_TRUE(UiEvents::Instance().Click(*screen.entries[5]));
    game.world.Step(2);
    for (Button* entry : screen.entries) EXPECT_TRUE(entry->interactable());
    EXPECT_TRUE(screen.list->horizontal());

    // Step 2: the level-up button is lifted above the dimmer.
    EXPECT_EQ(screen.craft->transform().parent(), &overlay->DimmerRect()->transform());
    ASSERT_TRUE(UiEvents::Instance().Click(*screen.craft));
    game.world.Step(2);
    // Pressing the button ends step 2, which has to give it back. A wrong sibling index would
    // change the order in which the screen draws its widgets.
    EXPECT_EQ(screen.craft->transform().parent(), craftParent);
    EXPECT_EQ(screen.craft->transform().GetSiblingIndex(), craftSibling);

    // Step 3: confirm, and wait for the entry with index 5 to pass level 1.
    EXPECT_EQ(screen.confirm->transform().parent(), &overlay->DimmerRect()->transform());
    ASSERT_TRUE(UiEvents::Instance().Click(*screen.confirm));
    // The press alone does not finish the step. Nothing has raised the level yet, so the overlay
    // still has to be there ten frames later.
    game.world.Step(10);
    EXPECT_TRUE(OverlayShown()) << "until the server's level-up arrives";
    // Written straight into the session in place of the server's reply.
    game.session().FriendshipLevelList()[5].level = 2;
    game.world.Step(3);
    EXPECT_NE(screen.confirm->transform().parent(), &overlay->DimmerRect()->transform());
    // The confirm button has already left the dimmer at this point, and this tap closes the
    // closing message and records the tutorial.
    InputInjector::Tap(Vector2(540.0f, 1500.0f));
    game.world.Step(3);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(Completed("FriendshipTutorial"));
}

// Stops the tutorial at step 3 and then at step 0 by hiding the screen. Both times the borrowed
// widgets have to be usable again, and nothing may be recorded as completed.
TEST_F(TutorialScreens, ClosingTheFriendshipScreenMidWayPutsItsButtonsBackAndItStartsOverNextTime) {
    FriendshipStandIn screen(game.ui().GetTransform().gameObject());
    platform::Transform* confirmParent = screen.confirm->transform().parent();
    const int confirmSibling = screen.confirm->transform().GetSiblingIndex();
    screen.root->SetActive(true);
    // Setting the flag ends a step without playing it, and the frames after it let the next step
    // lay itself out.
    screen.tutorial->stepCompleted = true;  // past the scroll
    game.world.Step(3);
    screen.tutorial->stepCompleted = true;  // past the pick
    game.world.Step(3);
    ASSERT_TRUE(UiEvents::Instance().Click(*screen.craft));
    game.world.Step(3);
    ASSERT_EQ(screen.confirm->transform().parent(), &overlay->DimmerRect()->transform()) << "at step 3";

    // Hiding the screen is the interruption: the clean-up has to be done by the time this call
    // returns, as no frame is stepped before the checks.
    screen.root->SetActive(false);
    EXPECT_EQ(screen.confirm->transform().parent(), confirmParent);
    EXPECT_EQ(screen.confirm->transform().GetSiblingIndex(), confirmSibling);
    // A listener left behind would answer along with the one the next run adds.
    EXPECT_EQ(screen.confirm->onClick().listenerCount(), 0u);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Completed("FriendshipTutorial"));

    screen.root->SetActive(true);
    EXPECT_TRUE(OverlayShown());
    EXPECT_FALSE(screen.entries[0]->interactable()) << "from step 0 again";
    screen.root->SetActive(false);
    EXPECT_TRUE(screen.entries[0]->interactable()) << "an interrupted step 0 leaves the list usable";
}

TEST_F(TutorialScreens, APlayerWithAFriendPastLevelOneNeverSeesTheFriendshipTutorial) {
    // Raised before the screen opens, and on a friend other than Lulo: the tutorial is skipped
    // although entry 5 is still at level 1.
    game.session().FriendshipLevelList()[2].level = 2;  // the score multiplier is 2
    FriendshipStandIn screen(game.ui().GetTransform().gameObject());
    // Opened twice because Completed wants exactly one entry: the second opening must not record
    // the tutorial again.
    for (int open = 0; open < 2; ++open) {
        screen.root->SetActive(true);
        game.world.Step(2);
        EXPECT_FALSE(OverlayShown());
        screen.root->SetActive(false);
    }
    EXPECT_TRUE(Completed("FriendshipTutorial")) << "marked once, in memory";
}

}  // namespace pimo
