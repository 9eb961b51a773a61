/*
 * Drives the game's start-up from the first scene to the main menu and checks the order of its
 * steps, the services it starts and what it leaves in the stored session. Most tests prepare
 * preferences or an account sync first, then call Build, then run frames until a named step
 * appears in the start-up log. That order matters, because Build already reads the stored data and
 * raises the first events. StandInSync plays the server's part in the version check. The last test
 * runs the game's own binary twice on one data folder and reads the files it wrote.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AdsManager.hpp"
#include "core/AppConfigs.hpp"
#include "core/DeviceLanguage.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "core/ServiceSettings.hpp"
#include "platform/app/Application.hpp"
#include "platform/services/ads/LocalAdService.hpp"
#include "platform/services/push/LocalPushNotifications.hpp"
#include "platform/time/Clocks.hpp"
#include "shell/MainMenuUI.hpp"
#include "shell/Popup.hpp"
#include "social/AchievementsManager.hpp"
#include "social/DailyTasksManager.hpp"
#include "StartupWorld.hpp"

namespace pimo::test {
namespace {

namespace fs = std::filesystem;

// The services in the order the chain creates them.
const std::vector<std::string> kServiceOrder = {"friendship", "inventory", "achievements", "leaderboard", "daily tasks",
                                                "shop",       "gacha",     "news",         "messages"};

TEST(StartUp, AnOfflineStartRunsTheWholeChainToTheMainMenu) {
    StartupWorld game;
    game.Build();
    bool initializingDuringStepTwo = false;
    // The condition doubles as a probe: it is asked as the frames go by, and the |= keeps a true
    // seen once between step2 and step3. After the run the flag is down again and could not be
    // checked.
    game.world.RunUntil([&] {
        if (game.HasStep("step2") && !game.HasStep("step3"))
            initializingDuringStepTwo |= game.manager->isInitializing();
        return game.HasStep("initialized");
    });
    ASSERT_TRUE(game.HasStep("initialized"));
    EXPECT_TRUE(initializingDuringStepTwo);
    EXPECT_FALSE(game.manager->isInitializing());

    // The steps in their order; every service at least a frame after the one before.
    const std::vector<std::string> order = {"step1",        "bind",         "sound", "friendship", "inventory",
                                            "achievements", "version gate", "step2", "track",      "power-ups",
                                            "leaderboard",  "daily tasks",  "shop",  "gacha",      "news",
                                            "messages",     "screens",      "step3", "step4",      "initialized"};
    EXPECT_EQ(game.manager->startupLog(), order);
    // Starts at 1 because each service is compared with the one before it. Strictly greater means
    // that no two of them are created in the same frame.
    for (std::size_t i = 1; i < kServiceOrder.size(); ++i) {
        SCOPED_TRACE(kServiceOrder[i]);
        EXPECT_GT(game.FrameOf(kServiceOrder[i]), game.FrameOf(kServiceOrder[i - 1]));
    }
    EXPECT_NE(game.manager->friendshipManager(), nullptr);
    EXPECT_NE(game.manager->messagesManager(), nullptr);
    EXPECT_NE(game.manager->powerUpData(), nullptr);

    EXPECT_TRUE(game.Shown(Paths::UI_MAIN_MENU));
    EXPECT_TRUE(game.Shown(Paths::UI_CURRENCY));
    EXPECT_FALSE(game.Registered(Paths::UI_LOADING_SCREEN));
    EXPECT_EQ(game.world.scene().Find("Splash"), nullptr);
    EXPECT_EQ(game.world.scene().Find("WaitScreen"), nullptr);
    // The temporary canvas goes a frame later than the splash and the wait screen, which are
    // already gone here.
    game.world.Step();
    EXPECT_EQ(game.world.scene().Find("TempCanvas"), nullptr);
    EXPECT_TRUE(game.session().AnalyticalFormFilled());

    // The prologue passed by itself and was counted in the stored session.
    const auto stored = nlohmann::json::parse(platform::Preferences::Instance().GetString(AppConfigs::SessionFilename));
    EXPECT_EQ(stored["timesOpened"], 1);
}

TEST(StartUp, ThePrologueIsDestroyedFiveSecondsAfterTheMenuShows) {
    StartupWorld game;
    game.Build();
    ASSERT_TRUE(game.RunStartup());
    // step4 marks the frame in which the menu shows, and the five seconds are counted from it.
    const std::int64_t menuFrame = game.FrameOf("step4");
    game.world.RunUntil([&] { return !game.Registered(Paths::UI_PROLOGUE_ANIMATION); }, 600);
    EXPECT_FALSE(game.Registered(Paths::UI_PROLOGUE_ANIMATION));
    // The world runs 60 frames a second. Expected are about 300 frames, and the tolerance of 0.05
    // s allows three either way.
    const double seconds = static_cast<double>(platform::Time::frameCount() - menuFrame) / 60.0;
    EXPECT_NEAR(seconds, 5.0, 0.05);
    EXPECT_TRUE(game.HasStep("prologue destroyed"));
}

TEST(StartUp, AFirstStartRaisesSessionResetBeforeAnyListeningServiceExists) {
    StartupWorld game;
    int resets = 0;
    bool dailyTasksExisted = true;
    // Subscribed before Build, since the event is raised during it. The subscription lasts as long
    // as this object.
    platform::Subscription counting = MainGameManager::SessionReset.Subscribe([&] {
        ++resets;
        // The manager may not be set yet when the event comes, so it is tested before it is asked
        // for a service.
        dailyTasksExisted = game.manager && game.manager->dailyTasks();
    });
    game.Build();
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(dailyTasksExisted);
    ASSERT_TRUE(game.RunStartup());
    ASSERT_NE(game.manager->dailyTasks(), nullptr);
    // The services came too late for the first reset; what counts is that they listen for the
    // later ones.
    EXPECT_TRUE(game.manager->dailyTasks()->listening());
    EXPECT_TRUE(game.manager->achievements()->listening());
}

TEST(StartUp, ServicesStartWithTheirIdsAndAdsTestModeFollowsTheDevelopmentFlag) {
    StartupWorld game;
    game.Build();
    ASSERT_TRUE(game.RunStartup());
    // The cast gives null if another ad service is installed, which the next line reports before
    // the pointer is used.
    auto* ads = dynamic_cast<platform::LocalAdService*>(&platform::Services::ads());
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->gameId(), ServiceSettings::Active().adsGameId);
    EXPECT_EQ(ads->testMode(), platform::Application::isDevelopmentBuild);
    auto* push = dynamic_cast<platform::LocalPushNotifications*>(&platform::Services::push());
    ASSERT_NE(push, nullptr);
    EXPECT_TRUE(push->started());
    EXPECT_EQ(push->appId(), ServiceSettings::Active().pushAppId);
    EXPECT_TRUE(AdsManager::instance()->initialized());
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
}

TEST(StartUp, TheLanguageComesFromTheSessionOrTheDevice) {
    // One start: the code in the session, the device's language, the table that should be shown
    // and the code that should remain stored. The last two differ for "FR", which shows English
    // and yet is kept.
    struct Case {
        std::string stored;
        SystemLanguage device;
        std::string table;
        std::string kept;
        const char* why;
    };
    const Case cases[] = {
        {"FR", SystemLanguage::Korean, "EN", "FR", "an unknown code shows English and stays in the session"},
        {"", SystemLanguage::Korean, "KR", "KR", "an empty code takes the device language"},
        {"ID", SystemLanguage::Other, "ID", "ID", "a stored code wins over the device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StartupWorld game;
        // The device language and the session have to be in place before Build. Running to "bind"
        // is enough, as the language is settled by then.
        DeviceLanguage::Set(c.device);
        PlayerSession stored;
        stored.SetLanguageCode(c.stored);
        PlayerSessionStorage::SaveSession(stored);
        game.Build();
        game.world.RunUntil([&] { return game.HasStep("bind"); });
        EXPECT_EQ(game.manager->language().Code(), c.table);
        EXPECT_EQ(game.session().LanguageCode(), c.kept);
        // The device language is shared by the process and would carry over into the next case or
        // test.
        DeviceLanguage::Reset();
    }
}

// A stand-in for the account sync: `delayFrames` after the start-up starts
// it, its reply asks for the version check with `newest`.
struct StandInSync {
    // The object's settings are read while frames are stepped, so it has to stay alive for as long
    // as the world runs.
    int delayFrames = 30;
    std::string newest;
    // Stays at -1 until the check has been asked for, which tells a sync that did not run from one
    // that ran early.
    std::int64_t askedAt = -1;

    void Install() {
        // The starter begins Reply as a routine of the manager, so the delay is counted in the
        // same frames as the start-up.
        MainGameManager::SetAccountSyncStarter(
            [this](MainGameManager& manager) { manager.StartRoutine(Reply(manager)); });
    }
    platform::Routine Reply(MainGameManager& manager) {
        for (int i = 0; i < delayFrames; ++i) co_await platform::NextFrame();
        // Noted before the check is awaited, so that the time the check itself takes is not hidden
        // from the test.
        askedAt = platform::Time::frameCount();
        co_await manager.CheckApplicationVersion(newest);
    }
};

TEST(StartUp, WithAServerTheChainWaitsUntilTheSyncAsksForTheVersionCheck) {
    StartupWorld game(/*online=*/true);
    // The newest version is the game's own, so no update is offered and the chain can go on by
    // itself.
    StandInSync sync{.delayFrames = 120, .newest = platform::Application::version()};
    sync.Install();
    game.Build();
    // 100 frames are fewer than the sync's delay of 120, so the chain must still be waiting here.
    game.world.Step(100);
    EXPECT_FALSE(game.HasStep("step2")) << "no version check asked for yet";
    EXPECT_FALSE(game.manager->checkVersion());

    game.world.RunUntil([&] { return game.HasStep("step2"); }, 1000);
    ASSERT_GE(sync.askedAt, 0);
    EXPECT_TRUE(game.manager->checkVersion());
    // The logo holds two more seconds after the ask, then marks the check ready.
    EXPECT_NEAR(static_cast<double>(game.FrameOf("step2") - sync.askedAt) / 60.0, 2.0, 0.1);
    EXPECT_TRUE(game.HasStep("version check wait"));
    ASSERT_TRUE(game.RunStartup());
    EXPECT_TRUE(game.manager->confirmCheckVersion());
}

TEST(StartUp, AForcedUpdateHoldsTheStartUpOnTheLoadingScreen) {
    StartupWorld game(/*online=*/true);
    // A higher first number makes the update a forced one.
    StandInSync sync{.delayFrames = 1, .newest = "99.0.0"};
    sync.Install();
    game.Build();
    // Ten seconds are far more than the two the logo holds, so a chain that was merely slow would
    // have passed the wait by now.
    game.world.StepSeconds(10.0);
    EXPECT_TRUE(game.HasStep("version check wait"));
    EXPECT_FALSE(game.HasStep("track"));
    EXPECT_TRUE(game.Shown(Paths::UI_LOADING_SCREEN));
    EXPECT_TRUE(game.Shown(Paths::UI_POPUP_VERSION_UPDATE));
    auto* offer = game.ui().GetUI<Popup>(Paths::UI_POPUP_VERSION_UPDATE);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->layout().negativeButtonObject->activeSelf()) << "there is no declining";
    // Going to the store does not count as an answer: the popup stays and the check remains
    // unconfirmed, so the start-up cannot slip past.
    offer->ClickBtnPositive();
    EXPECT_TRUE(game.Shown(Paths::UI_POPUP_VERSION_UPDATE)) << "the store button keeps it open";
    EXPECT_FALSE(game.manager->confirmCheckVersion());
}

TEST(StartUp, AnOfferedUpdateCanBeDeclinedWhileStarting) {
    StartupWorld game(/*online=*/true);
    const std::string own = platform::Application::version();
    // Keeps everything up to and including the last dot and puts 99 behind it: "1.2.3" would
    // become "1.2.99". A difference in the last number alone makes an offer that can be declined.
    StandInSync sync{.delayFrames = 1, .newest = own.substr(0, own.rfind('.') + 1) + "99"};
    sync.Install();
    game.Build();
    game.world.RunUntil([&] { return game.Shown(Paths::UI_POPUP_VERSION_UPDATE); }, 1000);
    auto* offer = game.ui().GetUI<Popup>(Paths::UI_POPUP_VERSION_UPDATE);
    ASSERT_NE(offer, nullptr);
    // Declining opens a second popup, and its positive button is what confirms the check and lets
    // the chain go on.
    offer->ClickBtnNegative();
    ASSERT_TRUE(game.Shown(Paths::UI_POPUP_VERSION_UPDATE_SECOND));
    game.ui().GetUI<Popup>(Paths::UI_POPUP_VERSION_UPDATE_SECOND)->ClickBtnPositive();
    EXPECT_TRUE(game.manager->confirmCheckVersion());
    EXPECT_TRUE(game.RunStartup());
}

TEST(StartUp, ASeasonalWindowAroundNowSwitchesTheSnowOn) {
    StartupWorld game;
    const platform::DateTime now = platform::Clocks::LocalNow();
    PlayerSession stored;
    // The effects' window runs from yesterday to tomorrow and so holds the present moment. The
    // music's window below opens tomorrow, so one start shows both answers.
    stored.EventSessionsList().push_back({"xmas-vfx", (now - platform::TimeSpan::FromDays(1)).ToString(),
                                          (now + platform::TimeSpan::FromDays(1)).ToString()});
    stored.EventSessionsList().push_back({"xmas-bgm", (now + platform::TimeSpan::FromDays(1)).ToString(),
                                          (now + platform::TimeSpan::FromDays(2)).ToString()});
    PlayerSessionStorage::SaveSession(stored);
    game.Build();
    ASSERT_TRUE(game.RunStartup());
    EXPECT_TRUE(game.manager->data_get()) << "offline the menu does not ask the server";
    // The windows are looked at once the menu has faded in, so the flags are read after that and
    // not straight after the start-up.
    game.world.StepSeconds(4.0);
    EXPECT_TRUE(game.manager->hascheck());
    EXPECT_TRUE(game.manager->snowOn());
    EXPECT_FALSE(game.manager->xmas_bgm()) << "that window has not begun";
    platform::Transform* snow = game.world.scene().Find("QuillonHouse")->transform().Find("Xmas_VFX");
    ASSERT_NE(snow, nullptr);
    EXPECT_TRUE(snow->gameObject().activeSelf()) << "switched on when the menu had faded in";
}

TEST(StartUp, TheDayTimerNoticesTheFirstDayAndStoresIt) {
    StartupWorld game;
    int changes = 0;
    platform::Subscription counting = MainGameManager::DayChanged.Subscribe([&](const void*) { ++changes; });
    game.Build();
    ASSERT_TRUE(game.RunStartup());
    // The timer gets one frame after the start-up to notice the day.
    game.world.Step();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(game.session().LastGameActiveDate(), platform::Clocks::LocalNow().Date());
    EXPECT_GT(MainGameManager::SecondsToNextDay, 0);
    // Further frames on the same date must not raise the event again, now that the day is stored.
    game.world.StepSeconds(3.0);
    EXPECT_EQ(changes, 1) << "the same day is not announced again";
}

TEST(StartUp, ARestartWipesTheStoredDataAndRunsTheStartUpAgain) {
    // The score given to RestartGame picks what is stored afterwards: nothing at 0, a fresh
    // session with the tutorial done at 1200.
    struct Case {
        float highScore;
        bool sessionStored;
        const char* why;
    };
    const Case cases[] = {
        {0.0f, false, "nothing is stored: the next start makes a new session"},
        {1200.0f, true, "a fresh session with the tutorial finished is stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StartupWorld game;
        // The scene is registered and loaded through the engine here instead of by Build, so that
        // the restart can load it once more.
        game.world.engine().RegisterScene(0, MainSceneBuilder::kSceneName, MainSceneBuilder::Build);
        game.world.engine().LoadScene(0);
        game.manager = game.world.scene().FindObjectOfType<MainGameManager>(true);
        ASSERT_TRUE(game.RunStartup());
        // These values exist to be wiped: a score in the session and a preference outside it,
        // which shows that the restart clears more than the session.
        game.session().SetHighScore(999);
        game.manager->SaveSession();
        platform::Preferences::Instance().SetString("orvel_id", "partner");

        game.manager->RestartGame(c.highScore);
        EXPECT_EQ(platform::Preferences::Instance().GetString("orvel_id"), "");
        // Read before the next frame, while the new start has not yet written a session of its
        // own.
        const std::string stored = platform::Preferences::Instance().GetString(AppConfigs::SessionFilename);
        EXPECT_EQ(!stored.empty(), c.sessionStored);
        if (c.sessionStored) {
            const auto session = nlohmann::json::parse(stored);
            EXPECT_EQ(session["tf"], true);
            EXPECT_EQ(session["highScore"], 0) << "the given score itself is not kept";
        }

        // The scene is rebuilt in this frame. The old manager pointer is of no use afterwards and
        // has to be looked up again.
        game.world.Step();
        game.manager = game.world.scene().FindObjectOfType<MainGameManager>(true);
        ASSERT_NE(game.manager, nullptr);
        EXPECT_FALSE(game.HasStep("initialized")) << "the scene was built anew";
        ASSERT_TRUE(game.RunStartup());
        EXPECT_EQ(game.session().TutorialFinished(), c.sessionStored);
        // Counted from nothing in both cases: the first start's count was wiped with the rest.
        EXPECT_EQ(game.session().TimesOpened(), 1);
    }
}

// --- the game binary ---

fs::path MakeTempFolder() {
    // mkdtemp replaces the six X characters in place and creates the folder, so it needs a buffer
    // it may write to and gives a new folder for each call.
    std::string pattern = (fs::temp_directory_path() / "pimo-startup-XXXXXX").string();
    return fs::path(mkdtemp(pattern.data()));
}

// Answers with the program's exit code, or -1 if it did not end by itself, for example by a
// signal. The arguments go to the shell unquoted, so a blank separates them and a path must not
// contain one.
int RunPimo(const std::string& arguments) {
    const std::string command = std::string(PIMO_BINARY) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The session is JSON inside JSON: the file holds an object whose "PIMO" entry is itself a text to
// parse.
nlohmann::json StoredSession(const fs::path& dir) {
    std::ifstream file(dir / "prefs.json");
    std::stringstream text;
    text << file.rdbuf();
    // Parsing without exceptions turns a missing or broken file into a value that is not an
    // object. The result is then null, and the caller's comparison fails instead of the test being
    // thrown out of.
    const auto prefs = nlohmann::json::parse(text.str(), nullptr, false);
    if (!prefs.is_object() || !prefs.contains("PIMO")) return {};
    return nlohmann::json::parse(prefs["PIMO"].get<std::string>(), nullptr, false);
}

TEST(StartUpBinary, EveryHeadlessStartPassesThePrologueAndCountsIt) {
    const fs::path root = MakeTempFolder();
    // A folder that does not exist yet, so the first run also has to create it.
    const fs::path dir = root / "data";
    ASSERT_EQ(RunPimo("--headless --seconds 30 --data-dir " + dir.string()), 0);
    EXPECT_EQ(StoredSession(dir)["timesOpened"], 1);
    // The second run uses the same folder, so the count has to go from 1 to 2 through the stored
    // file.
    ASSERT_EQ(RunPimo("--headless --seconds 30 --data-dir " + dir.string()), 0);
    EXPECT_EQ(StoredSession(dir)["timesOpened"], 2);

    std::ifstream analytics(dir / "analytics.jsonl");
    std::string line;
    int menus = 0;
    // Both runs write to the same log, so one menu line from each makes two. A log started afresh
    // by the second run would give one.
    while (std::getline(analytics, line))
        if (line.find("\"screen_mainMenu\"") != std::string::npos) ++menus;
    EXPECT_EQ(menus, 2) << "each run reached the usable main menu";
    fs::remove_all(root);
}

}  // namespace
}  // namespace pimo::test
