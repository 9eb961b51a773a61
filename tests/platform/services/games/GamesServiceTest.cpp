/*
 * Tests sign-in of the local games user, whose answers come through callbacks in the next frame,
 * so each request is followed by world.Step before its result is read. Sign-out, by contrast,
 * takes effect at once and also changes how later silent sign-ins answer.
 */
#include "platform/services/games/LocalGamesService.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/HeadlessScene.hpp"

using namespace pimo::platform;
using pimo::test::HeadlessScene;

TEST(GamesService, TheLocalUserSignsInInTheNextFrameAndShowsItsEmailOnlyWhenAskedFor) {
    HeadlessScene world;
    LocalGamesService games;
    std::optional<std::pair<bool, std::string>> answer;
    games.Authenticate([&](bool ok, const std::string& message) { answer.emplace(ok, message); });
    EXPECT_FALSE(answer);
    EXPECT_FALSE(games.isAuthenticated());
    world.Step();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->first);
    EXPECT_TRUE(games.isAuthenticated());
    EXPECT_EQ(games.userId(), "local-player");
    EXPECT_EQ(games.email(), "") << "the e-mail was not requested";
    // Changing the configuration after signing in is enough to reveal the address; no second
    // sign-in is needed.
    games.Configure({.requestEmail = true, .debugLog = true, .activateAsSocialPlatform = true});
    EXPECT_EQ(games.email(), "player@localhost");
}

TEST(GamesService, AfterASignOutOnlyAnInteractiveSignInSignsInAgain) {
    HeadlessScene world;
    LocalGamesService games;
    std::optional<bool> silent;
    games.SignInSilently([&](bool ok) { silent = ok; });
    world.Step();
    EXPECT_EQ(silent, true) << "the device remembers the local user";

    games.SignOut();
    EXPECT_EQ(games.userId(), "");
    // The variable still holds true from the first attempt, so reading false proves that this
    // callback ran.
    games.SignInSilently([&](bool ok) { silent = ok; });
    world.Step();
    EXPECT_EQ(silent, false);

    LocalGamesUser refusing;
    refusing.signInSucceeds = false;
    games.SetUser(refusing);
    std::optional<std::pair<bool, std::string>> answer;
    games.Authenticate([&](bool ok, const std::string& message) { answer.emplace(ok, message); });
    world.Step();
    // An optional without a value never equals a pair, so this also fails if no answer came.
    EXPECT_EQ(answer, std::make_pair(false, std::string("Sign-in cancelled")));
    EXPECT_FALSE(games.isAuthenticated());
}
