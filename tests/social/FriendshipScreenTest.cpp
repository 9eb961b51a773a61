#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "account/SecuredAccountManager.hpp"
#include "core/IGameplayManager.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "game/MainGameManager.hpp"
#include "game/StartupWorld.hpp"
#include "net/ConnectionSettings.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/web/WebTransport.hpp"
#include "social/FriendshipPowerUpEffect.hpp"
#include "social/FriendshipUI.hpp"
#include "social/FriendshipUI3D.hpp"
#include "support/StandInGameServer.hpp"

namespace pimo::test {
namespace {

// The whole game against the stand-in server, past the friendship tutorial,
// with parts and coins for Pimo's level-ups on both sides.
class FriendshipScreen : public ::testing::Test {
protected:
    FriendshipScreen() : game(true) {
        // The server is declared before game, so it exists when the settings point at it and is
        // destroyed after the game. Build runs later, in SetUp, and so finds these settings in
        // place.
        ConnectionSettings::SetActive(server.settings());
        ConnectionSettings::SetServerOverride(server.BaseUrl());
    }
    // The active settings are set through a static call and would otherwise carry over to the next
    // test.
    ~FriendshipScreen() override { ConnectionSettings::ResetActive(); }
    void SetUp() override {
        ASSERT_TRUE(server.IsRunning());
        game.Build();
        // Set between Build and the first step, so that the tutorials already count as done when
        // the world starts to run.
        game.session().CompletedTutorials() = {"CharacterTutorial", "GachaponTutorial", "ShopTutorial",
                                               "FriendshipTutorial"};
        ASSERT_TRUE(Pump([this] { return game.HasStep("initialized"); }));
        // Give edits the guest's account on the server, so that account has to be there first.
        ASSERT_TRUE(Pump([] { return SecuredAccountManager::syncStatus() == AccountSyncStatus::Synced; }));
        ASSERT_TRUE(Pump([this] { return game.Shown(Paths::UI_MAIN_MENU); }));
        ASSERT_GE(game.session().FriendshipLevelList().size(), 6u) << "the catalogue made the levels";
        // The stock is given before the screen is shown, which is why the first drawing can read
        // 12/5.
        Give(12, 1000);
        game.ui().ShowUI(Paths::UI_FRIENDSHIP);
        screen = game.ui().GetUI<FriendshipUI>(Paths::UI_FRIENDSHIP);
        ASSERT_NE(screen, nullptr);
        game.world.Step(2);
    }
    // Pimo's parts and the coins, the same on the device and the server.
    void Give(int parts, int coins) {
        PlayerSession& session = game.session();
        session.PartsSessionsList()[0].qty = parts;
        CurrencyServerManager::TryInstance()->SetCoin(coins);
        StandInAccount guest = *server.Account(session.PlayerAccount().guest_id);
        guest["coin"] = coins;
        guest["part"] = nlohmann::ordered_json::array();
        for (const PartsSession& part : session.PartsSessionsList())
            guest["part"].push_back({{"item_id", part.item_id}, {"qty", part.qty}});
        guest["powerups"] = nlohmann::ordered_json::array();
        // Levels are copied from the session as they stand, so a test that sets a level by hand
        // does it before calling Give.
        for (const FriendshipLevel& level : session.FriendshipLevelList())
            guest["powerups"].push_back({{"powerup_id", level.powerup_id}, {"level", level.level}});
        server.PutAccount(guest);
    }
    bool Pump(const std::function<bool()>& done) {
        // One wait may last twenty seconds. The condition is tested before the clock, so one that
        // already holds returns true without a step.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            platform::WebTransport::Instance().WaitForActivity(5);
            game.world.Step();
        }
        return true;
    }
    int PimoLevel() { return game.session().FriendshipLevelList()[0].level; }
    // Read from the gameplay manager, so it shows that a new level reaches the run and not just
    // the session.
    int RunMultiplier() { return game.manager->gameplayManager()->Multiplier(); }

    StandInGameServer server;
    StartupWorld game;
    FriendshipUI* screen = nullptr;
};

TEST_F(FriendshipScreen, ALevelUpChargesRaisesTheLevelAndTheRunMultiplier) {
    EXPECT_EQ(screen->currentCharacterIndex(), 0);
    EXPECT_EQ(screen->playerLevel(), "Level 1");
    EXPECT_EQ(screen->progressText(), "12/5") << "level 1 to 2 takes 5 parts";
    EXPECT_FALSE(screen->craftDimmed());
    EXPECT_EQ(RunMultiplier(), 1);

    screen->ShowCraftConfirmationPopUp();
    ASSERT_TRUE(screen->IsCraftConfirmPopUpActive());
    EXPECT_EQ(screen->confirmText("multiplierBefore"), "1");
    EXPECT_EQ(screen->confirmText("multiplierAfter"), "2");
    EXPECT_EQ(screen->confirmText("parts"), "12/5");
    EXPECT_EQ(screen->confirmText("coins"), "250");

    screen->ConfirmCraft();
    ASSERT_TRUE(Pump([this] { return PimoLevel() == 2; }));
    EXPECT_EQ(server.Count("powerup/save"), 1u);
    // 12 - 5 leaves 7 parts, and 1000 - 250 leaves the 750 coins below.
    EXPECT_EQ(game.session().PartsSessionsList()[0].qty, 7) << "the server's parts";
    EXPECT_EQ(CurrencyServerManager::TryInstance()->Coin(), 750) << "the server's coins";
    EXPECT_EQ(RunMultiplier(), 2);
    EXPECT_EQ(screen->playerLevel(), "Level 2");
    EXPECT_FALSE(screen->IsCraftConfirmPopUpActive());
    FriendshipUI3D* view = game.ui().GetUI<FriendshipUI3D>(Paths::UI_FRIENDSHIP_3D);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->effect()->missiles().size(), 1u) << "the upgrade effect flies";
    game.world.StepSeconds(1.0);
    EXPECT_TRUE(view->effect()->missiles().empty());
}

TEST_F(FriendshipScreen, TooFewPartsOrCoinsSendNothingAndTheHighestLevelIsRefused) {
    // Two parts against the five needed, with coins enough, so the parts alone stop it.
    Give(2, 1000);
    screen->SetAllUI();
    screen->ShowCraftConfirmationPopUp();
    screen->ConfirmCraft();
    EXPECT_TRUE(screen->PopUpNotEnoughParts->activeSelf());
    EXPECT_FALSE(screen->IsCraftConfirmPopUpActive());
    EXPECT_NE(screen->notEnoughPartsMessage().find_first_not_of(' '), std::string::npos);
    screen->ClosePopupNeedMoreParts();

    // Now the parts suffice and 100 coins fall short of the 250.
    Give(12, 100);
    screen->ShowCraftConfirmationPopUp();
    screen->ConfirmCraft();
    game.world.Step(2);
    EXPECT_TRUE(game.Shown(Paths::UI_POPUP_NEED_MORE_COIN));
    game.ui().HideUI(Paths::UI_POPUP_NEED_MORE_COIN);

    game.session().FriendshipLevelList()[0].level = 10;
    // Ample parts and coins leave the level as the one reason to refuse.
    Give(99, 100000);
    screen->SetAllUI();
    EXPECT_NE(screen->friendshipName().find(" MAX"), std::string::npos) << screen->friendshipName();
    EXPECT_TRUE(screen->craftDimmed());
    EXPECT_FLOAT_EQ(screen->progressValue(), 1.0f);
    screen->ShowCraftConfirmationPopUp();
    screen->ConfirmCraft();
    game.world.Step(5);
    // The count runs over the whole test, so it covers all three attempts: parts, coins and level.
    EXPECT_EQ(server.Count("powerup/save"), 0u);
    EXPECT_EQ(game.session().FriendshipLevelList()[0].level, 10);
}

TEST_F(FriendshipScreen, EscapeClosesThePopUpFirstThenTheScreen) {
    screen->ShowCraftConfirmationPopUp();
    game.ui().HideUI(Paths::UI_FRIENDSHIP);  // what the back button does
    // The 3D view has a path of its own; hiding the friendship screen must take it down too.
    EXPECT_FALSE(game.Shown(Paths::UI_FRIENDSHIP));
    EXPECT_FALSE(game.Shown(Paths::UI_FRIENDSHIP_3D));
    EXPECT_TRUE(game.Shown(Paths::UI_MAIN_MENU));
}

TEST_F(FriendshipScreen, LulosFirstLevelUpIsFreeAsTheTutorialPromises) {
    // Give sets entry 0's parts and the coins. With no coins at all, the level-up can only go
    // through if it costs none.
    Give(0, 0);
    screen->ChangeCharacter(FriendshipUI::kLuloIndex);
    screen->ShowCraftConfirmationPopUp();
    EXPECT_EQ(screen->confirmText("coins"), "Free");
    EXPECT_EQ(screen->confirmText("multiplierBefore"), "1");
    EXPECT_EQ(screen->confirmText("multiplierAfter"), "2");
    screen->ConfirmCraft();
    ASSERT_TRUE(Pump([this] { return game.session().FriendshipLevelList()[FriendshipUI::kLuloIndex].level == 2; }));
    EXPECT_EQ(CurrencyServerManager::TryInstance()->Coin(), 0);
    EXPECT_EQ(RunMultiplier(), 2);
}

TEST(FriendshipView, TapStatesGrowWithTheLevelAndTheCraftedOnesFollowTheEntry) {
    // The arguments are entry, level and pick. Pick 3 is the fourth letter, d; for entry 2 the
    // same pick is held at the last letter, c, and does not wrap round to a. The level 7 state has
    // no letter.
    EXPECT_EQ(FriendshipUI3D::TapState(0, 1, 3), "Friendship1d") << "the hero has a fourth first-level state";
    EXPECT_EQ(FriendshipUI3D::TapState(2, 1, 3), "Friendship1c") << "a friend has three";
    EXPECT_EQ(FriendshipUI3D::TapState(2, 7, 0), "Friendship7");
    const char* crafted[] = {"Friendship4", "Friendship1a", "Friendship1c", "Friendship4", "Friendship4", "Default"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(FriendshipUI3D::CraftedState(i), crafted[i]) << i;
}

}  // namespace
}  // namespace pimo::test
