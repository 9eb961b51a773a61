// The application version check against the newest version an account sync reports.
#include <gtest/gtest.h>

#include <string>

#include "core/AppConfigs.hpp"
#include "core/Paths.hpp"
#include "platform/app/Application.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/input/InputInjector.hpp"
#include "platform/ui/RectTransform.hpp"
#include "shell/Popup.hpp"
#include "StartupWorld.hpp"

namespace pimo::test {
namespace {

// The sync's reply asks for the check with `newest` a few frames into the start-up.
void AnswerSyncWith(const std::string& newest) {
    // Has to be called after the StartupWorld is made, since its constructor resets the starter,
    // and before the start-up runs.
    MainGameManager::SetAccountSyncStarter([newest](MainGameManager& manager) {
        // The inner lambda captures nothing and takes the version as a parameter by value.
        // Parameters are kept in the coroutine's own frame, whereas captures would be gone with
        // the temporary lambda once the routine first waits.
        manager.StartRoutine([](MainGameManager& m, std::string version) -> platform::Routine {
            co_await platform::NextFrame();
            co_await m.CheckApplicationVersion(std::move(version));
        }(manager, newest));
    });
}

// Confirmed lets the start-up go on. Forced and Offered both show the update popup, and only an
// offer can be declined.
enum class Outcome { Confirmed, Forced, Offered };

// A newer major or minor number forces the update, a newer patch alone offers it, and an equal or
// older version passes. Against 1.0.0, 1.1.0 is forced and 1.0.1 offered. Text that is not three
// plain numbers passes too, with a warning in the log, so a malformed reply does not lock the
// player out.
TEST(VersionCheck, TheNewestVersionDecidesBetweenGoingOnAForcedUpdateAndAnOffer) {
    // The table below is written against this version, so another one would make its outcomes
    // meaningless.
    ASSERT_EQ(platform::Application::version(), "1.0.0");
    struct Case {
        const char* newest;
        Outcome outcome;
        bool logged;  // the text could not be compared
    };
    const Case cases[] = {
        {"2.0.0", Outcome::Forced, false},     {"1.1.0", Outcome::Forced, false},
        {"1.0.1", Outcome::Offered, false},    {"1.0.0", Outcome::Confirmed, false},
        {"0.9.9", Outcome::Confirmed, false},  {"0.0.5", Outcome::Confirmed, false},  // major higher, patch lower
        {"1.0", Outcome::Confirmed, true},     {"1.0.1.2", Outcome::Confirmed, true},
        {"1.x.0", Outcome::Confirmed, true},   {"", Outcome::Confirmed, true},
        {"v1.0.1", Outcome::Confirmed, true},  {"1.0.-1", Outcome::Confirmed, true},
        {"1..1", Outcome::Confirmed, true},    {"9.0.0 ", Outcome::Confirmed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("newest \"") + c.newest + "\"");
        // A new world per case, because a confirmation or a popup from the case before would
        // decide this one.
        StartupWorld game(/*online=*/true);
        AnswerSyncWith(c.newest);
        game.Build();
        // Ends at whichever comes first, the confirmation or the popup. The switch below then
        // tells which of them it was.
        game.world.RunUntil(
            [&] { return game.manager->confirmCheckVersion() || game.Shown(Paths::UI_POPUP_VERSION_UPDATE); }, 1200);
        const auto* offer = game.ui().GetUI<Popup>(Paths::UI_POPUP_VERSION_UPDATE);
        ASSERT_NE(offer, nullptr);
        switch (c.outcome) {
            case Outcome::Confirmed:
                EXPECT_TRUE(game.manager->confirmCheckVersion());
                EXPECT_FALSE(game.Shown(Paths::UI_POPUP_VERSION_UPDATE));
                break;
            case Outcome::Forced:
            case Outcome::Offered:
                EXPECT_FALSE(game.manager->confirmCheckVersion());
                ASSERT_TRUE(game.Shown(Paths::UI_POPUP_VERSION_UPDATE));
                // The negative button is the way to decline, so it is active for an offer and
                // hidden for a forced update.
                EXPECT_EQ(offer->layout().negativeButtonObject->activeSelf(), c.outcome == Outcome::Offered);
                break;
        }
        EXPECT_EQ(game.log.Contains(platform::LogLevel::Warning, "The version check cannot compare"), c.logged);
        if (c.outcome == Outcome::Confirmed) EXPECT_TRUE(game.RunStartup()) << "the gate does not hold the start-up";
    }
}

TEST(VersionCheck, TheForcedUpdatePopupIsOnTopOfTheLoadingScreenAndTakesTheTap) {
    StartupWorld game(/*online=*/true);
    AnswerSyncWith("99.0.0");
    game.Build();
    game.world.StepSeconds(6.0);
    ASSERT_TRUE(game.Shown(Paths::UI_LOADING_SCREEN));
    auto* offer = game.ui().GetUI<Popup>(Paths::UI_POPUP_VERSION_UPDATE);
    ASSERT_TRUE(offer && game.Shown(Paths::UI_POPUP_VERSION_UPDATE));
    const auto* button = offer->layout().positiveButtonObject->GetComponent<platform::RectTransform>();
    // A tap at a screen position goes to whatever is on top there. If the loading screen lay over
    // the popup, the store button would not get it.
    platform::InputInjector::Tap(button->screenRect().center());
    game.world.Step(3);
    EXPECT_TRUE(game.log.Contains(std::string(AppConfigs::GooglePlayLink))) << "the tap reached the store button";
}

TEST(VersionCheck, AfterTheStartUpANewerPatchOffersNothingAndConfirmsNothing) {
    StartupWorld game(/*online=*/true);
    // The start-up's own check gets an equal version, so it confirms and leaves the flag that is
    // read at the end.
    AnswerSyncWith("1.0.0");
    game.Build();
    ASSERT_TRUE(game.RunStartup());
    StartupWorld* world = &game;
    bool ended = false;
    game.manager->StartRoutine([](StartupWorld& g, bool& done) -> platform::Routine {
        // The same 1.0.1 is offered during the start-up, as the table above shows. Here the check
        // must finish without a popup.
        co_await g.manager->CheckApplicationVersion("1.0.1");
        done = true;
    }(*world, ended));
    // Waits at most 60 frames, so a check that hangs shows up as `ended` still being false.
    game.world.RunUntil([&] { return ended; }, 60);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(game.Shown(Paths::UI_POPUP_VERSION_UPDATE));
    EXPECT_TRUE(game.manager->confirmCheckVersion()) << "kept from the start-up's check";
}

}  // namespace
}  // namespace pimo::test
