// The back key (Escape) and the ways out of every screen the main menu opens.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/ICharacterControl.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "gacha/GachaponUI.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "shell/Tutorial.hpp"
#include "shell/MainMenuUI.hpp"
#include "economy/CharacterSelectUI.hpp"
#include "StartupWorld.hpp"

namespace pimo::test {
namespace {

using platform::GameObject;
using platform::InputInjector;
using platform::KeyCode;

// A started game whose menu has faded in and takes taps, for a player past
// the screens' tutorials (their overlay holds the back key while it shows).
class BackKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Build();
        // The tutorials are marked done before start-up runs, so that no screen opened later
        // starts one and holds the key.
        game.session().CompletedTutorials() = {"CharacterTutorial", "GachaponTutorial", "ShopTutorial",
                                               "FriendshipTutorial"};
        ASSERT_TRUE(game.RunStartup());
        // RunUntil gives a negative result when the condition has not come true within the limit
        // of 600.
        ASSERT_GE(game.world.RunUntil([this] { return menu().animationOpeningDone(); }, 600), 0);
        game.world.StepSeconds(0.5);
    }
    // The flag is static and would leak into the next test if a test left early while it was set.
    void TearDown() override { Tutorial::IsPerformingTutorial = false; }

    MainMenuUI& menu() { return *game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU); }
    GameObject& Screen(std::string_view path) { return *IChangeUI::ObjectOf(game.ui().FindUI(path)); }

    void PressBack() {
        InputInjector::PressKey(KeyCode::Escape);
        // The steps give the game frames in which to read the key and act on it before the caller
        // checks anything.
        game.world.Step(2);
    }
    // The first object named `name` anywhere below `root`, depth first.
    static platform::Transform* FindDeep(platform::Transform& root, std::string_view name) {
        for (int i = 0; i < root.childCount(); ++i) {
            platform::Transform* child = root.GetChild(i);
            // A child is compared before its own descendants and before its next sibling. The root
            // itself is not compared.
            if (child->gameObject().name() == name) return child;
            if (platform::Transform* found = FindDeep(*child, name)) return found;
        }
        return nullptr;
    }
    // A tap on the centre of the named control below `root` (a path, or a name at any depth).
    void Tap(GameObject& root, std::string_view name) {
        // An exact path wins over the search by name. A plain name such as "Hide" is first tried
        // as a direct path and then looked for at any depth, while "Panel/CloseButton" is meant
        // for the path lookup.
        platform::Transform* control = root.transform().Find(name);
        if (!control) control = FindDeep(root.transform(), name);
        // A failed assert ends Tap alone; the calling test carries on with its own checks.
        ASSERT_NE(control, nullptr) << name;
        // The click is injected at a screen position and not invoked on the button, so it takes
        // the input route of a player's tap.
        const platform::Vector2 at = platform::RectTransform::Ensure(control->gameObject()).screenRect().center();
        InputInjector::MouseClick(at);
        game.world.Step(3);
    }
    // An interface player sounds the clip `name`.
    bool Sounding(std::string_view name) {
        // The source must still be playing at the moment of the call, so ask soon after the tap.
        // The clip is tested for null before its name is read.
        for (platform::AudioSource* source : game.manager->soundManager()->uiSources())
            if (source->isPlaying() && source->clip() && source->clip()->name() == name) return true;
        return false;
    }
    // Every menu button takes taps again.
    bool MenuUsable() {
        // A single button that takes no taps makes the menu count as unusable, which catches a
        // screen that closes without handing input back.
        for (platform::Button* button : menu().layout().buttonList)
            if (!button->interactable()) return false;
        return game.Shown(Paths::UI_MAIN_MENU) && menu().isActive();
    }

    StartupWorld game;
};

// The screen is the path given to Shown and Screen, while button and back are given to Tap, which
// takes a path or a bare name.
struct MenuExit {
    const char* button;
    std::string_view screen;
    const char* sound;                       // the interface sound its tap plays
    const char* back = "Panel/CloseButton";  // the screen's own back button
};

constexpr const char* kPop = "general_pop_button";
constexpr const char* kPopMenu = "general_pop_menu_button";
// The super car, shop and gacha screens open with the menu sound, the other seven with the plain
// pop. Each row names its own back button, as the spelling and nesting differ from screen to
// screen.
const MenuExit kMenuExits[] = {
    {"SettingsButton", Paths::UI_SETTINGS, kPop, "Hide"},        {"NewsButton", Paths::UI_MAILBOX, kPop, "CloseButton"},
    {"LeaderboardButton", Paths::UI_LEADERBOARD, kPop, "closeButton"},    {"MissionsButton", Paths::UI_MISSIONS, kPop, "closeButton"},
    {"SuperCarButton", Paths::UI_SUPER_CAR, kPopMenu, "Panel/backButton"},         {"ShopButton", Paths::UI_SHOP, kPopMenu, "BackButton"},
    {"GachaButton", Paths::UI_GACHAPON, kPopMenu, "backButton"},         {"FriendsButton", Paths::UI_FRIENDSHIP, kPop, "backButton"},
    {"CostumeButton", Paths::UI_CHARACTER_SELECT, kPop, "Panel/_backButton"},   {"InventoryButton", Paths::UI_INVENTORY, kPop, "Panel/backButton"},
};

TEST_F(BackKeyTest, EveryMenuButtonOpensAScreenThatEscapeAndItsBackButtonClose) {
    game.session().SetTutorialFinished(true);  // the super car button shows from then on
    // The flag above changes after the menu has already opened, so the menu is shown again to take
    // it into account.
    menu().Show();
    game.world.Step();
    for (const MenuExit& exit : kMenuExits) {
        SCOPED_TRACE(exit.button);
        // Each screen is opened twice, once for each way out, which makes twenty openings. The
        // second one also shows that the first close left the menu working.
        for (const char* way : {"escape", "back button"}) {
            SCOPED_TRACE(way);
            game.world.StepSeconds(1.0);  // earlier sounds have ended
            Tap(Screen(Paths::UI_MAIN_MENU), exit.button);
            ASSERT_TRUE(game.Shown(exit.screen));
            EXPECT_TRUE(Sounding(exit.sound));
            // The string_view makes this a comparison of characters; two const char pointers would
            // compare addresses.
            if (std::string_view(way) == "escape") {
                PressBack();
            } else {
                Tap(Screen(exit.screen), exit.back);
                EXPECT_TRUE(Sounding("general_close_button"));
            }
            EXPECT_FALSE(game.Shown(exit.screen));
            EXPECT_TRUE(MenuUsable());
            EXPECT_FALSE(game.Shown(Paths::UI_POPUP_QUIT)) << "one press closes one screen";
        }
    }
}

TEST_F(BackKeyTest, OnTheMenuAloneEscapeOffersToQuitAndNothingElse) {
    PressBack();
    EXPECT_TRUE(game.Shown(Paths::UI_POPUP_QUIT));
    EXPECT_TRUE(game.Shown(Paths::UI_MAIN_MENU));
    game.world.StepSeconds(1.0);  // the question's sound has ended
    PressBack();
    EXPECT_FALSE(game.Shown(Paths::UI_POPUP_QUIT)) << "a second press answers No";
    EXPECT_TRUE(Sounding("general_close_button"));
    EXPECT_TRUE(MenuUsable());
    PressBack();
    EXPECT_TRUE(game.Shown(Paths::UI_POPUP_QUIT)) << "and the menu asks again";
}

TEST_F(BackKeyTest, DuringARunNoQuitIsOfferedButAnOpenPopupCloses) {
    ICharacterControl& hero = *game.run().characterControl();
    // The running flag alone stands in for a real run; nothing else of a run is started here.
    hero.SetIsRunning(true);
    PressBack();
    EXPECT_FALSE(game.Shown(Paths::UI_POPUP_QUIT));
    game.ui().ShowUI(Paths::UI_POPUP_GENERIC);
    game.world.Step();
    // The hero is still marked as running, so the run holds back the quit question but not the
    // closing of a popup.
    PressBack();
    EXPECT_FALSE(game.Shown(Paths::UI_POPUP_GENERIC));
    hero.SetIsRunning(false);
}

TEST_F(BackKeyTest, BlockingPopupsATutorialAndTheRedeemPopupHoldTheKey) {
    // Settings lies at the bottom throughout this test and shows whether a press got through. Each
    // holder is put over it in turn and removed again, so that one cause is tested at a time.
    game.ui().ShowUI(Paths::UI_SETTINGS);
    game.ui().ShowUI(Paths::UI_POPUP_REDEEM);
    game.world.Step();
    PressBack();
    EXPECT_TRUE(game.Shown(Paths::UI_POPUP_REDEEM)) << "the redeem popup holds the key";
    EXPECT_TRUE(game.Shown(Paths::UI_SETTINGS)) << "nor to what lies below";
    game.ui().HideUI(Paths::UI_POPUP_REDEEM);

    game.ui().ShowUI(Paths::UI_BLOCKER_SCREEN);
    PressBack();
    EXPECT_TRUE(game.Shown(Paths::UI_SETTINGS)) << "the input blocker holds the key";
    game.ui().HideUI(Paths::UI_BLOCKER_SCREEN);

    // Setting the flag by itself is enough to hold the key; no tutorial overlay is opened.
    Tutorial::IsPerformingTutorial = true;
    PressBack();
    EXPECT_TRUE(game.Shown(Paths::UI_SETTINGS)) << "so does a screen tutorial";
    Tutorial::IsPerformingTutorial = false;
    // With the holders gone the same press closes the screen, which proves that the earlier
    // presses were held and not simply lost.
    PressBack();
    EXPECT_FALSE(game.Shown(Paths::UI_SETTINGS));
}

TEST_F(BackKeyTest, AWindowOfTheSettingsScreenClosesBeforeTheScreen) {
    game.ui().ShowUI(Paths::UI_SETTINGS);
    // The screen's own name editor, with its confirmation open.
    platform::Transform* editor = Screen(Paths::UI_SETTINGS).transform().Find("NameChangeUI");
    ASSERT_NE(editor, nullptr);
    GameObject& name = editor->gameObject();
    // The confirmation is a child of the editor, and both are plain objects inside the settings
    // screen. They are therefore switched with SetActive and checked with activeSelf, not with
    // Shown.
    GameObject& confirm = name.transform().Find("NameChangeConfirmationUI")->gameObject();
    name.SetActive(true);
    confirm.SetActive(true);
    game.world.Step();
    // Three presses undo three levels from the inside out: the confirmation, the editor, then the
    // screen.
    PressBack();
    EXPECT_FALSE(confirm.activeSelf());
    EXPECT_TRUE(name.activeSelf()) << "the confirmation first";
    PressBack();
    EXPECT_FALSE(name.activeSelf());
    EXPECT_TRUE(game.Shown(Paths::UI_SETTINGS));
    PressBack();
    EXPECT_FALSE(game.Shown(Paths::UI_SETTINGS));
}

TEST_F(BackKeyTest, ScreensOverTheGachaScreenCloseWithItOrAlone) {
    auto& gacha = *game.ui().GetUI<GachaponUI>(Paths::UI_GACHAPON);
    // Screens are opened directly here and not by a menu tap, so the menu is hidden by hand first.
    menu().Hide();
    game.ui().ShowUI(Paths::UI_GACHAPON);

    // The friendship screen over the gacha screen: one press closes both.
    game.ui().ShowUI(Paths::UI_FRIENDSHIP);
    PressBack();
    EXPECT_FALSE(game.Shown(Paths::UI_FRIENDSHIP));
    EXPECT_FALSE(game.Shown(Paths::UI_GACHAPON));
    // The menu was hidden at the start of this case, so the press has also brought it back.
    EXPECT_TRUE(game.Shown(Paths::UI_MAIN_MENU));

    // The costume screen with the shop over it: only the shop.
    menu().Hide();
    game.ui().ShowUI(Paths::UI_CHARACTER_SELECT);
    game.ui().ShowUI(Paths::UI_SHOP);
    PressBack();
    EXPECT_FALSE(game.Shown(Paths::UI_SHOP));
    EXPECT_TRUE(game.Shown(Paths::UI_CHARACTER_SELECT));
    // The costume screen outlived the press and would lie under the next case if it stayed open.
    game.ui().HideUI(Paths::UI_CHARACTER_SELECT);

    // A machine close-up: the zoom back button leaves it; once the knob is
    // swiped (zoom back hidden) the key does nothing.
    menu().Hide();
    game.ui().ShowUI(Paths::UI_GACHAPON);
    // This call enters the close-up state, in which the zoom back button shows; the assert below
    // makes sure of that before the key is pressed.
    gacha.DisableGachaUI();
    ASSERT_TRUE(gacha.BackButtonZoomShown());
    PressBack();
    EXPECT_FALSE(gacha.BackButtonZoomShown());
    // The key restores the gacha screen's normal controls, and the screen itself stays open: one
    // press goes back one level.
    EXPECT_FALSE(gacha.disableGachaUI());
    EXPECT_TRUE(game.Shown(Paths::UI_GACHAPON));
    gacha.DisableGachaUI();
    // Hiding the button by hand gives the state after a swipe without having to spin the machine.
    gacha.BackButtonZoom()->gameObject().SetActive(false);
    PressBack();
    EXPECT_TRUE(game.Shown(Paths::UI_GACHAPON)) << "spinning: nothing happens";
    // Leaving the close-up makes the key close the screen again, so the state held it and not the
    // screen.
    gacha.EnableGachaUI();
    PressBack();
    EXPECT_FALSE(game.Shown(Paths::UI_GACHAPON));
    EXPECT_TRUE(MenuUsable());
}

TEST(BackKeyStartUp, WhileStartingOnlyTheProfileEditorsClose) {
    StartupWorld game;
    game.Build();
    // The start-up is stopped part of the way, at "step2", with the loading screen still up. The
    // fixture above cannot serve for this because its SetUp runs the start-up to its end.
    ASSERT_GE(game.world.RunUntil([&] { return game.HasStep("step2"); }), 0);
    ASSERT_TRUE(game.Shown(Paths::UI_LOADING_SCREEN));
    game.ui().ShowUI(Paths::UI_ANALYTICAL);
    GameObject& form = *IChangeUI::ObjectOf(game.ui().FindUI(Paths::UI_ANALYTICAL));
    // The group editor is a window inside the form, so its own active flag tells whether the key
    // closed it.
    GameObject& group = form.transform().Find("Container/GroupChangeUI")->gameObject();
    group.SetActive(true);
    InputInjector::PressKey(KeyCode::Escape);
    game.world.Step(2);
    EXPECT_FALSE(group.activeSelf());
    EXPECT_TRUE(game.Shown(Paths::UI_LOADING_SCREEN)) << "the loading screen stays";
    EXPECT_FALSE(game.Shown(Paths::UI_POPUP_QUIT));
}

TEST(SeasonalCheck, AnUnreadableDateEndsTheCheckAndKeepsTheFlagsBeforeIt) {
    StartupWorld game;
    const platform::DateTime now = platform::Clocks::LocalNow();
    PlayerSession stored;
    // The window runs from a day before now to a day after, so the event is in season whenever the
    // test runs.
    stored.EventSessionsList().push_back({"xmas-vfx", (now - platform::TimeSpan::FromDays(1)).ToString(),
                                          (now + platform::TimeSpan::FromDays(1)).ToString()});
    // Only the start is unreadable; the end is a proper date, so the failure comes from that one
    // field.
    stored.EventSessionsList().push_back({"xmas-bgm", "the first of never", (now + platform::TimeSpan::FromDays(1)).ToString()});
    // The session is stored before Build so that the start-up finds these events.
    PlayerSessionStorage::SaveSession(stored);
    game.Build();
    ASSERT_TRUE(game.RunStartup());
    game.world.StepSeconds(1.0);
    EXPECT_TRUE(game.manager->hascheck()) << "done, not started again every frame";
    // The list is worked through in order: the first entry turns the snow on, the second fails to
    // parse, and the music flag stays off.
    EXPECT_TRUE(game.manager->snowOn());
    EXPECT_FALSE(game.manager->xmas_bgm());
    EXPECT_TRUE(game.log.Contains("cannot be read"));
}

}  // namespace
}  // namespace pimo::test
