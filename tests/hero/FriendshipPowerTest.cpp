/*
 * Takes power items, bikes and helmets in a pickup world and follows them from contact to end. A
 * test places an item by its key at or near the hero's body, steps the frames in which it is taken
 * and begins, then reads the effects in the run's flags, the recorded HUD and sound calls and the
 * static state shared by the powers. One power type is current at a time, so several tests turn on
 * what happens to the running power when another item, a crash or a boss fight comes in.
 */
#include <gtest/gtest.h>

#include "PickupTestWorld.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "hero/FriendshipPowerUpBrumo.hpp"
#include "hero/FriendshipPowerUpLulo.hpp"
#include "hero/FriendshipPowerUpNessa.hpp"
#include "hero/FriendshipPowerUpZeph.hpp"
#include "hero/PowerBike.hpp"
#include "hero/PowerHelmet.hpp"
#include "hero/PowerMagnet.hpp"

using namespace pimo;
using platform::Vector3;

namespace {

// Joins an item's key to the power type it activates and the run flag that is set meanwhile. The
// member pointer lets one loop check each power's own flag through `w.run->*power.flag`; keys and
// types differ in name, as with "Shoes" and Nessa.
struct Power {
    const char* key;
    PowerUpType type;
    bool IGameplayManager::*flag;
};
const Power kPowers[] = {
    {"Magnet", PowerUpType::Magnet, &IGameplayManager::isMagnet},
    {"Shoes", PowerUpType::Nessa, &IGameplayManager::isNessa},
    {"Jetpack", PowerUpType::Brumo, &IGameplayManager::isBru},
    {"Gasing", PowerUpType::Zeph, &IGameplayManager::isZeph},
    {"CoinBlaster", PowerUpType::Lulo, &IGameplayManager::isLu},
};

// Places the item at the hero's feet and steps the frame that takes it and
// the two in which the warm-up and the begin are awaited.
FriendshipPowerUp* PickUp(test::PickupWorld& w, std::string_view key) {
    auto* item = w.Place<FriendshipPowerUp>(key, w.body->transform().position());
    EXPECT_NE(item, nullptr) << key;
    w.world.Step(3);
    return item;
}

void SetDuration(test::PickupWorld& w, PowerUpType type, float seconds) {
    // Edits the level 1 record in place; the tests do this before the pickup, so the countdown
    // starts from the new value.
    w.mgm.table.GetLevel(type, 1)->duration = seconds;
}

}  // namespace

TEST(FriendshipPowers, EachPowerBeginsCountsDownWithItsWarningsAndEnds) {
    for (const Power& power : kPowers) {
        SCOPED_TRACE(power.key);
        // A new world for each power lets the recorders start empty and the usage count read 1
        // again after each pickup.
        test::PickupWorld w;
        SetDuration(w, power.type, 4.0f);
        int faster = 0, renewed = 0;
        // Subscribed before the pickup, so that a renewal raised during activation itself is
        // counted.
        auto s1 = FriendshipPowerUp::blinkBlinkFaster.Subscribe([&](FriendshipPowerUp*) { ++faster; });
        auto s2 = FriendshipPowerUp::continuePowerUp.Subscribe([&](FriendshipPowerUp*) { ++renewed; });

        FriendshipPowerUp* item = PickUp(w, power.key);
        EXPECT_EQ(FriendshipPowerUp::ActivatedPowerUpType, power.type);
        // Its own report renews it once; the flight reacts only once it is active.
        EXPECT_EQ(renewed, power.type == PowerUpType::Brumo ? 0 : 1);
        EXPECT_EQ(APickableTrackObject::SingleRunPowerUpUsage, 1);
        EXPECT_TRUE(item->IsActivated);
        EXPECT_TRUE(w.run->*power.flag);
        EXPECT_TRUE(w.hud.barShown);
        EXPECT_FALSE(w.hud.powUsable);
        EXPECT_TRUE(w.pickups->RestrictM4());

        w.world.StepSeconds(1.2);  // 2.8 s left: the first warning
        EXPECT_EQ(w.hud.blinksStarted, 1);
        EXPECT_EQ(w.mgm.sound.looped, std::vector<std::string>{"powerup_off_countdown"});
        EXPECT_EQ(faster, 0);
        // The faster blinking has not begun at 2.8 s left and has begun by 0.8 s, so its threshold
        // lies between the two.
        w.world.StepSeconds(2.0);  // 0.8 s left
        EXPECT_EQ(faster, 1);
        // The bar shows the share of the duration still left, about 0.8 / 4 = 0.2 here. Comparing
        // with the recorded seconds keeps the check independent of the exact frame in which the
        // countdown began.
        EXPECT_NEAR(w.hud.lastProgress, w.hud.lastSeconds / 4.0f, 1e-4);
        w.world.StepSeconds(2.0);  // the launcher slides back before the coin blaster ends
        EXPECT_FALSE(item->IsActivated);
        EXPECT_FALSE(w.run->*power.flag);
        EXPECT_FALSE(w.hud.barShown);
        EXPECT_TRUE(w.hud.powUsable);
        EXPECT_FALSE(w.pickups->RestrictM4());
        EXPECT_EQ(FriendshipPowerUp::ActivatedPowerUpType, PowerUpType::None);
        EXPECT_EQ(w.mgm.sound.stopped, std::vector<int>{1});
        EXPECT_EQ(faster, 1);
    }
}

TEST(FriendshipPowers, ASecondItemOfTheRunningPowerRenewsItWithoutASecondActivation) {
    test::PickupWorld w;
    SetDuration(w, PowerUpType::Nessa, 12.0f);
    FriendshipPowerUp* first = PickUp(w, "Shoes");
    w.world.StepSeconds(10.0);  // 2 s left: warned
    ASSERT_EQ(w.hud.blinksStarted, 1);
    int renewed = 0;
    auto sub = FriendshipPowerUp::continuePowerUp.Subscribe([&](FriendshipPowerUp*) { ++renewed; });
    // The first activation has already set icons, so only a change from this count would show a
    // second one.
    const int icons = w.hud.iconsSet;
    FriendshipPowerUp* second = PickUp(w, "Shoes");  // may be the first item again, from the pool
    EXPECT_EQ(renewed, 1);
    EXPECT_FALSE(second->Spawned());
    EXPECT_EQ(w.hud.iconsSet, icons);  // no second activation
    EXPECT_NEAR(first->remainingPowerUpDuration, 12.0f, 0.1f);
    // Renewed to 12 s, the power has about 1 s left after these 11 s. That is less than the 2 s at
    // which it had already warned, so the unchanged counts below show that renewal does not bring
    // the warnings back.
    w.world.StepSeconds(11.0);
    EXPECT_TRUE(first->IsActivated);
    EXPECT_EQ(w.hud.blinksStarted, 1);  // the warnings are not given again
    EXPECT_EQ(w.mgm.sound.looped.size(), 1u);
    w.world.StepSeconds(1.5);
    EXPECT_FALSE(first->IsActivated);
    EXPECT_EQ(w.control->jumpBonus(), 0.0f);
}

TEST(FriendshipPowers, AnotherPowerEndsTheRunningOneAndACrashStopsItWithoutItsEnd) {
    test::PickupWorld w;
    FriendshipPowerUp* magnet = PickUp(w, "Magnet");
    ASSERT_TRUE(w.run->isMagnet);
    ASSERT_TRUE(w.electric->isPlaying());
    FriendshipPowerUp* shoes = PickUp(w, "Shoes");
    EXPECT_EQ(FriendshipPowerUp::ActivatedPowerUpType, PowerUpType::Nessa);
    // The current type has already switched to the shoes; these frames leave time for the magnet's
    // own end steps before its state is read.
    w.world.Step(3);
    EXPECT_FALSE(magnet->IsActivated);
    EXPECT_FALSE(magnet->IsPickedUp);
    EXPECT_FALSE(w.run->isMagnet);
    EXPECT_FALSE(w.electric->isPlaying());
    EXPECT_TRUE(shoes->IsActivated);
    EXPECT_EQ(w.control->BikeSpeedBonus(), FriendshipPowerUpNessa::kSpeedBonus);
    // The bar was hidden by the ended power, then shown again by the new one.
    EXPECT_TRUE(w.hud.barShown);

    const std::size_t barChanges = w.hud.barChanges.size();
    IGameplayManager::CharacterStopped.Raise(w.run);
    // No frame is stepped between the event and these checks, so the power has to stop inside the
    // event call itself.
    EXPECT_FALSE(shoes->IsActivated);
    EXPECT_EQ(FriendshipPowerUp::ActivatedPowerUpType, PowerUpType::None);
    EXPECT_EQ(APickableTrackObject::SingleRunPowerUpUsage, 0);
    // A countdown or end step still waiting would change the bar during this time, and the count
    // taken before the crash would no longer match.
    w.world.StepSeconds(15.0);
    EXPECT_EQ(w.hud.barChanges.size(), barChanges);  // no end steps ran
    EXPECT_EQ(shoes->GetWorldPosition(), GameConfigs::HIDDEN);
}

TEST(FriendshipPowers, ABossFightEndsTheRunningPowerForGood) {
    test::PickupWorld w;
    FriendshipPowerUp* item = PickUp(w, "CoinBlaster");
    ASSERT_TRUE(w.run->isLu);
    // Set before the event is raised, so handlers running inside Raise already see the boss.
    w.run->bossSpawned = true;
    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::BossEncounter, 1.0f,
                                                 AchievementProgressionType::Accumulative);
    EXPECT_EQ(FriendshipPowerUp::ActivatedPowerUpType, PowerUpType::None);
    w.world.StepSeconds(20.0);
    EXPECT_FALSE(item->IsActivated);
    EXPECT_FALSE(w.run->isLu);
    // After a normal end this is true again; during a boss fight it stays false although the power
    // is gone.
    EXPECT_FALSE(w.hud.powUsable);
    EXPECT_FALSE(w.pickups->RestrictM4());
    EXPECT_EQ(w.hud.blinksStarted, 0);
}

TEST(FriendshipPowers, AnActivePowerIsNotRecycledAndAnItemWithoutATableRecordGivesNoPower) {
    test::PickupWorld w;
    FriendshipPowerUp* item = PickUp(w, "CoinBlaster");  // stays where it was taken
    // The item's object still drives the running power after being picked up, so cleaning has to
    // pass it over.
    w.pickups->CleanTrackObject(10);
    EXPECT_TRUE(item->Spawned());

    // The coin blaster has already begun and keeps running without the record. The shoes picked up
    // next are still used up, but they neither start nor displace the current power.
    w.mgm.session.FriendshipLevelList().clear();  // no level: no record
    FriendshipPowerUp* other = PickUp(w, "Shoes");
    EXPECT_FALSE(other->IsActivated);
    EXPECT_FALSE(other->Spawned());
    EXPECT_EQ(FriendshipPowerUp::ActivatedPowerUpType, PowerUpType::Lulo);
    EXPECT_TRUE(item->IsActivated);
}

TEST(BikeAndHelmet, TheBikeCountsEveryPickupButStartsOnceAndEndsAFriendshipPower) {
    test::PickupWorld w;
    FriendshipPowerUp* magnet = PickUp(w, "Magnet");
    std::vector<float> achievements;
    auto sub = PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [&](AchievementActionType type, float value, AchievementProgressionType) {
            if (type == AchievementActionType::FriendshipPowerUsed) achievements.push_back(value);
        });
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(w.Place("Potion", w.body->transform().position() + Vector3(0, 1, 0)), nullptr);
        w.world.Step();
    }
    EXPECT_EQ(w.run->bikesStarted, 1);
    // The magnet was the first use, before this subscription, so the two bikes report the running
    // totals 2 and 3. The second bike item raises the total without starting another bike.
    EXPECT_EQ(achievements, (std::vector<float>{2, 3}));
    EXPECT_EQ(FriendshipPowerUp::ActivatedPowerUpType, PowerUpType::Bike);
    w.world.Step(3);
    EXPECT_FALSE(magnet->IsActivated);
    EXPECT_FALSE(w.run->isMagnet);
}

TEST(BikeAndHelmet, TheHelmetIsTakenAtItsDistanceEvenPausedAndIsNotPlacedWhileOneIsOn) {
    test::PickupWorld w;
    const platform::GameObject* prefab = platform::Prefabs::Load(PickupPrefabs::Helmet);
    ASSERT_NE(prefab, nullptr);
    auto& helmet = *w.world.scene().Instantiate(*prefab).GetComponent<PowerHelmet>();
    // This helmet is instantiated straight from its prefab instead of through `w.Place`, so the
    // test hands it the track manager itself.
    helmet.SetTrackManager(w.pickups);
    w.run->isRunning = false;
    // With the run stopped and the time scale at zero, the pickup cannot rely on scaled time
    // moving on; being 3 units from the body has to be enough.
    platform::Time::SetTimeScale(0.0f);
    helmet.SetPosition(w.body->transform().position() + Vector3(0.0f, 3.0f, 0.0f), 1);
    helmet.Spawn();
    w.world.Step();
    EXPECT_EQ(w.run->helmsStarted, 1);
    EXPECT_FALSE(helmet.Spawned());
    helmet.Spawn();
    EXPECT_FALSE(helmet.Spawned());  // a helmet is on
    EXPECT_EQ(helmet.GetWorldPosition(), GameConfigs::HIDDEN);
}
