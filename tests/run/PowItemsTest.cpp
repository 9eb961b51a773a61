// The pre-run offer's purchase and the POW item buttons on the HUD: what a
// purchase places and pays, and what each guard refuses.
#include <gtest/gtest.h>

#include "core/FriendshipLevel.hpp"
#include "core/PartsType.hpp"
#include "core/PowerUpData.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "hero/CharacterControl.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "run/BossFightWorld.hpp"
#include "run/GameplayUI.hpp"
#include "run/PowerUpOfferUI.hpp"
#include "track/ATrackManager.hpp"
#include "track/ITrackObject.hpp"
#include "track/ITreadmillManager.hpp"

namespace pimo {
namespace {

// Every test starts in a live run. SetUp borrows raw pointers to the HUD, the offer on the HUD's
// own object and the wallet, and asserts each one, so a missing piece stops the set-up before it
// is used.
class PowItems : public ::testing::Test {
protected:
    void SetUp() override {
        // Friendship level 1 with every friend whose power the offer can sell.
        for (PowerUpType id : {PowerUpType::Bike, PowerUpType::Zeph, PowerUpType::Nessa, PowerUpType::Lulo,
                               PowerUpType::Magnet}) {
            // The records go into the session before StartRun, so the run begins with these levels
            // already in place.
            FriendshipLevel level;
            level.powerup_id = static_cast<int>(id);
            level.level = 1;
            w.game.session().FriendshipLevelList().push_back(level);
        }
        w.StartRun();
        hud = dynamic_cast<GameplayUI*>(w.run().gameplayUI());
        ASSERT_NE(hud, nullptr);
        offer = hud->gameObject().GetComponent<PowerUpOfferUI>();
        ASSERT_NE(offer, nullptr);
        wallet = CurrencyServerManager::TryInstance();
        ASSERT_NE(wallet, nullptr);
        // A purchase takes 500, so 1000 coins also cover the test that buys twice.
        wallet->AddDeltaCoin(1000);
    }
    // Returns a pointer into the power-up table. A test can read duration through the same pointer
    // before and after a purchase and see the entry change in place.
    PowerUpLevelModel* Level(PowerUpType type) {
        return w.game.manager->powerUpData()->GetPowerUp(type, w.game.session());
    }
    // The copies of a pickup in play.
    int InPlay(std::string_view name) {
        // A name without a pool counts as 0 copies in play, the same as a pool with nothing
        // spawned.
        const auto* pool = w.run().treadmillManager()->GetPowerUpManager()->Pool(name);
        int n = 0;
        if (pool)
            for (const ITrackObject* o : *pool) n += o->Spawned();
        return n;
    }

    test::BossFightWorld w;
    GameplayUI* hud = nullptr;
    PowerUpOfferUI* offer = nullptr;
    CurrencyServerManager* wallet = nullptr;
};

TEST_F(PowItems, APurchasePlacesThePowersPickupAtTheHerosBodyAndPaysFiveHundredUnsyncedCoins) {
    auto& hero = dynamic_cast<CharacterControl&>(w.hero());
    // Leaving the middle lane makes the position check meaningful: a pickup placed in the middle
    // would lie more than 0.01 from the body. The second that follows lets the lane change play
    // out before the position is read.
    hero.TryMoveLeft();
    w.game.world.StepSeconds(1.0);
    const platform::Vector3 body = hero.mainCharacter()->transform().position();
    const int coins = wallet->Coin();
    // Setting the flag by hand opens the offer without waiting for the game to make it.
    offer->buyPowerUpActive = true;
    offer->OnBuyBikeClicked();
    // The bike power's pickup lives in the pool named Potion.
    const auto* pool = w.run().treadmillManager()->GetPowerUpManager()->Pool("Potion");
    ASSERT_NE(pool, nullptr);
    const ITrackObject* placed = nullptr;
    for (const ITrackObject* o : *pool)
        if (o->Spawned()) placed = o;
    ASSERT_NE(placed, nullptr);
    EXPECT_LT(platform::Distance(placed->GetWorldPosition(), body), 0.01f) << "in the hero's lane, not the middle";
    EXPECT_EQ(wallet->Coin(), coins - 500);
    EXPECT_FALSE(offer->buyPowerUpActive);
    // A click after the offer ended does nothing.
    offer->OnBuyBikeClicked();
    EXPECT_EQ(wallet->Coin(), coins - 500);
}

TEST_F(PowItems, WithNoFreePickupNothingIsPaidAndTheTableKeepsItsDuration) {
    // The loop below takes free Shoes copies, parking them 50 units down, until CheckObject finds
    // no more. Nessa's purchase then has nothing to place.
    ATrackManager* pickups = w.run().treadmillManager()->GetPowerUpManager();
    while (pickups->CheckObject("Shoes")) pickups->SpawnObjectInstantly("Shoes", platform::Vector3(0.0f, -50.0f, 0.0f), 0);
    PowerUpLevelModel* level = Level(PowerUpType::Nessa);
    ASSERT_NE(level, nullptr);
    const float duration = level->duration;
    const int coins = wallet->Coin();
    offer->buyPowerUpActive = true;
    offer->OnBuyNessa();
    EXPECT_EQ(wallet->Coin(), coins);
    EXPECT_EQ(level->duration, duration);
    EXPECT_TRUE(offer->buyPowerUpActive) << "the offer is still open";
}

TEST_F(PowItems, TheOffersDurationComesBackEvenWhenTheHudHidesWithinATenthOfASecond) {
    PowerUpLevelModel* level = Level(PowerUpType::Zeph);
    ASSERT_NE(level, nullptr);
    const float duration = level->duration;
    offer->buyPowerUpActive = true;
    offer->OnBuyZeph();
    // The purchase overwrites the shared table entry, so the normal duration has to be put back
    // afterwards.
    EXPECT_EQ(level->duration, w.run().gameplaySetting().buyPowerUpDuration) << "the picked power runs 60 s";
    // No frame is stepped between the purchase and the hide, so the hide itself must restore the
    // duration.
    w.game.ui().HideUI(Paths::UI_GAMEPLAY);  // a pause at that moment stops the HUD's routines
    EXPECT_EQ(level->duration, duration);
    w.game.ui().ShowUI(Paths::UI_GAMEPLAY);
    // The second purchase takes the ordinary path: the HUD stays up and 0.2 s passes, longer than
    // the tenth of a second the restore needs.
    offer->buyPowerUpActive = true;
    offer->OnBuyZeph();
    w.game.world.StepSeconds(0.2);
    EXPECT_EQ(level->duration, duration);
}

TEST_F(PowItems, APowButtonRefusesOfflineWithoutAnItemAndDuringABoss) {
    // Taken by reference, so the quantities written below are the session's own.
    auto& parts = w.game.session().PartsSessionsList();
    const auto magnet = static_cast<std::size_t>(PartsType::TansyPowerUp);
    if (parts.size() <= magnet) parts.resize(magnet + 1);  // a session without the inventory's catalogue
    // Offline (no server reply yet): nothing is placed or spent.
    parts[magnet].qty = 2;
    // Two items are in stock here, so an empty inventory cannot be the reason for the refusal.
    offer->OnPowMagnetClick();
    EXPECT_EQ(parts[magnet].qty, 2);
    EXPECT_EQ(InPlay("Magnet"), 0);
    // No item, or a boss fight on: nothing either.
    parts[magnet].qty = 0;
    offer->OnPowMagnetClick();
    EXPECT_EQ(parts[magnet].qty, 0);
    w.run().OnBossSpawn("BossAmbrel");
    parts[magnet].qty = 2;
    // The handler is called directly, which bypasses the button's disabled state; that state is
    // checked separately below.
    offer->OnPowMagnetClick();
    EXPECT_EQ(parts[magnet].qty, 2);
    EXPECT_FALSE(hud->layout().powMagnetButton->interactable());
}

}  // namespace
}  // namespace pimo
