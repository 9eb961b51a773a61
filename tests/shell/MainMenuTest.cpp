/*
 * Starts the whole game for each test, waits until the main menu has opened, then drives the menu
 * by clicking its buttons or calling its methods. The fixture holds the world and a plain pointer
 * to the menu found in it, and each test reads results from the run, the session, the UI objects
 * and the sound players. Fades and delays are checked by stepping the world a known amount and
 * reading the state between steps. The seasonal-event tests follow the request from the network
 * check through the reply to the session that is stored on disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/AchievementProgressTracker.hpp"
#include "core/AudioSourceSoundManager.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "game/StartupWorld.hpp"
#include "net/ConnectionSettings.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/json/JsonValue.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiEvents.hpp"
#include "shell/CameraToWorldParticle.hpp"
#include "shell/MainMenuUI.hpp"

namespace pimo::test {
namespace {

// A started game whose home scene has finished its opening: the menu is usable.
class MainMenuTest : public ::testing::Test {
protected:
    // The order matters: the menu can be looked up only after the startup has built the UI, and
    // the tests click its buttons only after the opening animation is over. A failed ASSERT here
    // ends the setup, and GoogleTest then skips the test body, so no test runs with a null menu.
    void SetUp() override {
        game.Build();
        ASSERT_TRUE(game.RunStartup());
        menu = game.ui().GetUI<MainMenuUI>(Paths::UI_MAIN_MENU);
        ASSERT_NE(menu, nullptr);
        game.world.RunUntil([&] { return menu->animationOpeningDone(); }, 600);
        ASSERT_TRUE(menu->isActive());
    }

    // Interface players now sounding `key`.
    int Sounding(std::string_view key) const {
        AudioSourceSoundManager* sound = game.manager->soundManager();
        int count = 0;
        // A source counts only if it is playing and also holds the clip for this key. The clip
        // alone would not do, because a source can keep its clip after it has stopped.
        for (platform::AudioSource* source : sound->uiSources())
            if (source->isPlaying() && source->clip() == sound->UiClip(key)) ++count;
        return count;
    }

    StartupWorld game;
    MainMenuUI* menu = nullptr;
};

TEST_F(MainMenuTest, ThePlayButtonFadesTheMenuAndStartsARunInAmbrelTown) {
    // Fetched before the click because the same group is read through the whole fade, including
    // after the menu object has been switched off.
    auto* group = menu->gameObject().GetComponent<platform::CanvasGroup>();
    ASSERT_TRUE(platform::UiEvents::Instance().Click(*menu->layout().startButton));
    // The run is requested and the menu reported inactive within the click itself, with no step in
    // between, while the object stays on until the fade is over.
    EXPECT_EQ(game.run().runsStarted(), 1);
    EXPECT_EQ(game.run().lastStage(), "AmbrelTown");
    EXPECT_FALSE(menu->isActive());
    EXPECT_EQ(Sounding(Paths::SFX_UI_MAINMENU_PLAY), 1);
    EXPECT_FALSE(group->blocksRaycasts()) << "no second tap while it fades";

    // Three steps land in the middle of the fade: an alpha below 1 shows that it has begun, and
    // one above 0.05 that it was not applied in a single jump.
    game.world.Step(3);
    EXPECT_LT(group->alpha(), 1.0f);
    EXPECT_GT(group->alpha(), 0.05f);
    game.world.RunUntil([&] { return !menu->gameObject().activeSelf(); }, 120);
    // Repeats the condition of the wait, so a fade that outlasts the limit of 120 is reported here
    // and not passed over.
    EXPECT_FALSE(menu->gameObject().activeSelf());
    EXPECT_FALSE(game.Shown(Paths::UI_CURRENCY));
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "ready for the next time it shows";

    // The request was counted at the click, but isRunning and the play count are read only after
    // another 0.6 s.
    game.world.StepSeconds(0.6);
    EXPECT_TRUE(game.run().isRunning);
    EXPECT_EQ(game.session().PlayTimes(), 1);
}

TEST_F(MainMenuTest, TheAlbumButtonIsNotOffered) {
    // Its screen is never created: pressing it would leave an empty layer.
    EXPECT_FALSE(menu->layout().dioramaButton->gameObject().activeSelf());
    EXPECT_FALSE(platform::UiEvents::Instance().Click(*menu->layout().dioramaButton));
    EXPECT_TRUE(menu->gameObject().activeSelf());
}

TEST_F(MainMenuTest, OverlayScreensLeaveTheMenuShownWithItsButtonsOffUntilTheyClose) {
    ASSERT_TRUE(platform::UiEvents::Instance().Click(*menu->layout().settingsButton));
    EXPECT_TRUE(game.Shown(Paths::UI_SETTINGS));
    EXPECT_TRUE(menu->gameObject().activeSelf());
    // The settings screen lies over the menu, so the menu object stays on and its buttons are what
    // gets switched off. The shop, further down, takes the other path and hides the menu object.
    for (platform::Button* button : menu->layout().buttonList) EXPECT_FALSE(button->interactable());
    EXPECT_EQ(Sounding(Paths::SFX_UI_GENERAL_POP), 1);

    game.ui().HideUI(Paths::UI_SETTINGS);
    // Without the buttons being given back here, the shop click below would not be accepted.
    for (platform::Button* button : menu->layout().buttonList) EXPECT_TRUE(button->interactable());
    ASSERT_TRUE(platform::UiEvents::Instance().Click(*menu->layout().shopButton));
    EXPECT_FALSE(menu->gameObject().activeSelf()) << "the shop replaces the menu";
    EXPECT_TRUE(game.Shown(Paths::UI_SHOP));
}

TEST_F(MainMenuTest, TextsShowTheScoreTheMultiplierAndThePlayLabel) {
    // The label is not tied to the session value. It changes when UpdateHighScoreText is called,
    // and the digits are then grouped in threes from the right: 1234567 becomes "1 234 567".
    game.session().SetHighScore(1234567);
    menu->UpdateHighScoreText();
    EXPECT_EQ(menu->layout().highScoreText->text(), "1 234 567");
    menu->UpdateMultiplierText();
    EXPECT_EQ(menu->layout().multiplierText->text(), "1");
    EXPECT_FLOAT_EQ(menu->layout().multiplierText->fontSize(), 100.0f);
    EXPECT_EQ(menu->layout().playerLevelText->text(), "Level 1");
    EXPECT_EQ(menu->layout().playText->text(), game.manager->language().GetText("LABEL_MAIN_MENU_PLAY"));
    EXPECT_TRUE(menu->layout().highScorePanel->activeSelf());
}

TEST_F(MainMenuTest, OfflineTheSeasonalRequestIsSkippedAndTheCheckReleased) {
    // The check counts as released although nothing was sent and no date was stored, so an offline
    // start does not leave data_get false.
    EXPECT_TRUE(game.manager->data_get());
    EXPECT_EQ(game.session().LastDateCheckEvent(), "") << "the request goes out on the first show with a network";
    EXPECT_EQ(menu->eventRequestsSent(), 0);
}

TEST_F(MainMenuTest, TheSeasonalRequestGoesOutOncePerUtcDate) {
    // With a network; the request itself goes to a closed local port.
    ConnectionSettings::SetServerOverride("http://127.0.0.1:9/");
    platform::Application::SetInternetReachability(platform::NetworkReachability::ReachableViaLocalArea);
    // The startup show stored no date, so this one sends a request and records today's UTC date.
    // The next Show finds the same date and the count stays at 1.
    menu->Show();
    EXPECT_EQ(menu->eventRequestsSent(), 1);
    EXPECT_EQ(game.session().LastDateCheckEvent(), platform::Clocks::UtcNow().Date().ToString());
    menu->Show();
    EXPECT_EQ(menu->eventRequestsSent(), 1) << "the second show on that date only releases the check";
    EXPECT_TRUE(game.manager->data_get());
}

TEST_F(MainMenuTest, OnlyAReadableEventListReplacesTheStoredWindows) {
    using platform::json::JsonValue;
    const JsonValue window = {
        {"event_type", "xmas-vfx"}, {"start_date", "2020-12-20 00:00:00"}, {"end_date", "2021-01-05 23:59:59"}};
    struct Case {
        JsonValue payload;
        bool replaced;
        const char* why;
    };
    // The third payload mixes a good window with the number 7: one bad element rejects the whole
    // list, so the good window is not stored either. An empty list is still a readable list and
    // therefore replaces what was there.
    const Case cases[] = {
        {JsonValue{{"code", 1}}, false, "no \"event\" entry"},
        {JsonValue{{"event", "soon"}}, false, "\"event\" is not a list"},
        {JsonValue{{"event", JsonValue::array({window, 7})}}, false, "a list element is not an object"},
        {JsonValue{{"event", JsonValue::array()}}, true, "an empty list clears the windows"},
        {JsonValue{{"event", JsonValue::array({window, window})}}, true, "two windows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case starts from one known old window and an unreleased check. That way a kept list
        // can be told from a replaced one, and data_get can only be true afterwards because
        // OnEventReply set it, which it does for rejected payloads too.
        game.session().EventSessionsList() = {{"old", "2019-01-01 00:00:00", "2019-01-02 00:00:00"}};
        game.manager->SetDataGet(false);
        menu->OnEventReply(c.payload);
        EXPECT_TRUE(game.manager->data_get());
        const auto& stored = game.session().EventSessionsList();
        if (!c.replaced) {
            ASSERT_EQ(stored.size(), 1u);
            EXPECT_EQ(stored[0].event_type, "old");
            continue;
        }
        // The expected size comes from the payload: 0 for the empty list, where the loop below has
        // nothing to check, and 2 for the last case.
        ASSERT_EQ(stored.size(), c.payload["event"].size());
        for (const EventSession& e : stored) {
            EXPECT_EQ(e.event_type, "xmas-vfx");
            EXPECT_EQ(e.end_date, "2021-01-05 23:59:59");
        }
        // Reads the session back through PlayerSessionStorage, so this checks the stored copy and
        // not the object in memory.
        EXPECT_EQ(PlayerSessionStorage::LoadSession()->EventSessionsList().size(), stored.size()) << "saved";
    }
}

TEST_F(MainMenuTest, NewTiersToCollectFlyTheTrailToTheHero) {
    AchievementProgressTracker tracker;
    // Tier 2 is reached while tier 1 is still unrewarded, which makes one achievement collectable.
    tracker.currentTrackedTierIndex = 2;
    tracker.lastUnrewardedTierIndex = 1;
    game.session().AchievementProgressTrackers().push_back(tracker);
    auto* camera = game.world.scene().FindObjectOfType<CameraToWorldParticle>();
    ASSERT_NE(camera, nullptr);

    menu->EvaluateNudgeableIcons();
    EXPECT_EQ(menu->collectableAchievements(), 1);
    // 0.7 s falls short of the delay, and with the further 0.2 s the total of 0.9 s is past it.
    game.world.StepSeconds(0.7);
    EXPECT_EQ(camera->trail(), nullptr) << "the trail waits 0.8 s";
    game.world.StepSeconds(0.2);
    ASSERT_NE(camera->trail(), nullptr);

    // Nothing new: no trail.
    game.world.StepSeconds(8.0);
    // The 8 s above let the first trail end. The tracker has not changed since, so this second
    // evaluation finds nothing new, and the 1 s that follows is longer than the trail's delay, so
    // a trail started by mistake would show.
    menu->EvaluateNudgeableIcons();
    game.world.StepSeconds(1.0);
    EXPECT_EQ(camera->trail(), nullptr);
}

}  // namespace
}  // namespace pimo::test
