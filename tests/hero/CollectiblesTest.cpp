/*
 * Checks when coins and other items are taken, pulled by the magnet, refused or put away. A test
 * places items by name through PickupWorld, moves the hero or the item, and steps the world, which
 * is when pickups are tested. Place returns null when an item may not or cannot be placed.
 * Coin::main is shared static state: that coin stays in play even after it was counted, so the
 * tests treat it apart from the others.
 */
#include <gtest/gtest.h>

#include "core/IDailyTasksManager.hpp"

#include "PickupTestWorld.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "hero/DailyTaskItem.hpp"
#include "hero/GachaCoinItem.hpp"
#include "hero/LootBoxItem.hpp"

using namespace pimo;
using platform::Vector3;

namespace {

// The point pickups are measured from: one unit above the hero.
const Vector3 kHead{0.0f, 1.0f, 0.0f};

}  // namespace

TEST(Collectibles, ACoinIsTakenAtThePickupDistanceAndOnlyWhileTheRunRuns) {
    test::PickupWorld w;
    struct Case {
        float distance;
        bool running;
        bool taken;
    };
    // The limit itself counts: 2.0 is taken and 2.05 is not. At 0.5 the coin is well within reach,
    // but the run is not running.
    const Case cases[] = {{2.0f, true, true}, {2.05f, true, false}, {0.5f, false, false}};
    int expected = 0;
    for (const Case& c : cases) {
        w.run->isRunning = c.running;
        Coin* coin = w.Place<Coin>("Coin", kHead + Vector3(0.0f, 0.0f, c.distance));
        ASSERT_NE(coin, nullptr);
        w.world.Step();
        expected += c.taken;
        EXPECT_EQ(w.run->coins, expected) << c.distance;
        // The main coin stays spawned after being taken, so Spawned tells nothing about it.
        if (coin != Coin::main) {
            EXPECT_EQ(coin->Spawned(), !c.taken) << c.distance;
        }
        if (!c.taken) {
            // Within reach, it is taken in the first frame of running.
            w.run->isRunning = true;
            // Also clears the coin away, so it cannot be counted in a later case.
            coin->transform().SetPosition(kHead);
            w.world.Step();
            EXPECT_EQ(w.run->coins, ++expected);
        }
    }
}

TEST(Collectibles, ASteeredHeroCollectsTheCoinsInHisLaneOnAmbrelTownAndLeftBehindCoinsGoBackToThePool) {
    test::PickupWorld w;
    // The coins the chunk lists placed on the first straight stretch, and one he will pass by.
    std::vector<Coin*> ahead;
    // Only coins on the first straight are wanted. Their z stays below 270, and the run below
    // covers 280, so the hero passes them all.
    for (ITrackObject* obj : w.pickups->activeObjects())
        if (auto* coin = dynamic_cast<Coin*>(obj); coin && coin->compass() == Compass::North &&
                                                    coin->GetWorldPosition().z < 270.0f)
            ahead.push_back(coin);
    ASSERT_GE(ahead.size(), 10u) << "AmbrelTown's first chunks place coins";
    Coin* passed = w.Place<Coin>("Coin", Vector3(2.8f, 1.0f, 30.0f));
    // Read after the last coin is placed. Coins put away during the run must leave this count as
    // it is.
    const int pooledBefore = w.pickups->PooledObjectsCount();

    // Run at 20 units a second, steering into the lane of the next coin ahead.
    float x = 0.0f, z = 0.0f;
    // 14 seconds at 60 frames and 20 units a second make 280 units.
    for (int frame = 0; frame < 14 * 60; ++frame) {
        z += 20.0f / 60.0f;
        // Looks 6 units ahead, which is 18 frames. There is no break, so if several coins match,
        // the last one in the list sets the lane.
        for (Coin* coin : ahead)
            if (coin->Spawned() && coin != Coin::main && coin->GetWorldPosition().z > z &&
                coin->GetWorldPosition().z < z + 6.0f)
                x = coin->GetWorldPosition().x;
        w.MoveHero(Vector3(x, 0.0f, z));
        w.world.Step();
        if (frame == 60) {  // 10 units behind, not more
            EXPECT_TRUE(passed->Spawned());
        }
    }
    for (Coin* coin : ahead)
        if (coin != Coin::main) {
            EXPECT_FALSE(coin->Spawned()) << coin->GetWorldPosition().z;
        }
    EXPECT_EQ(w.run->coins, static_cast<int>(ahead.size()));
    EXPECT_FALSE(passed->Spawned());
    EXPECT_EQ(passed->GetWorldPosition(), GameConfigs::HIDDEN);
    EXPECT_EQ(w.run->coins, static_cast<int>(ahead.size()));  // the passed coin was not counted
    EXPECT_EQ(w.pickups->PooledObjectsCount(), pooledBefore);
}

TEST(Collectibles, TheMainCoinSpinsEveryCoinAndStaysInPlaySoAtMost399CanBePlaced) {
    test::PickupWorld w(false);  // nothing placed yet
    ASSERT_TRUE(w.Run(w.pickups->RestartGame()));
    // Far ahead of the hero, so the ten steps below cannot collect either coin.
    Coin* first = w.Place<Coin>("Coin", Vector3(0.0f, 1.0f, 500.0f));
    ASSERT_EQ(Coin::main, first);
    Coin* second = w.Place<Coin>("Coin", Vector3(0.0f, 1.0f, 501.0f));
    w.world.Step(10);
    EXPECT_GT(Coin::_rotationOffset, 0.0f);
    // Neighbouring coins of a row turn as one wave: their angles differ by the scroll offset.
    const float a = first->transform().eulerAngles().y, b = second->transform().eulerAngles().y;
    // Adding 720 keeps the difference positive when the second angle has wrapped: 350 and 5 would
    // give -345, then 375, then 15.
    EXPECT_NEAR(std::fmod(b - a + 720.0f, 360.0f), w.run->setting.coinRotationScrollOffset, 0.1f);

    first->transform().SetPosition(kHead);
    w.world.Step();
    EXPECT_EQ(w.run->coins, 1);
    EXPECT_TRUE(first->Spawned());  // the main coin never leaves play
    // Starts at 2 for the coins already placed. The x of 9 keeps the new ones out of the hero's
    // reach.
    int placed = 2;
    while (w.Place<Coin>("Coin", Vector3(9.0f, 1.0f, 600.0f + placed))) ++placed;
    EXPECT_EQ(placed, 400);  // the main coin and 399 others
}

TEST(Collectibles, TheMagnetPullsCoinsWithinItsDistanceAndAFlightFinishesOnlyWhileTimeRuns) {
    test::PickupWorld w;
    w.run->isMagnet = true;
    // Placed first so that near and far are ordinary coins, which leave play when taken.
    Coin* anchor = w.Place<Coin>("Coin", Vector3(0.0f, 1.0f, 900.0f));  // becomes the main coin
    (void)anchor;
    Coin* near = w.Place<Coin>("Coin", Vector3(0.0f, 0.0f, 9.0f));
    Coin* far = w.Place<Coin>("Coin", Vector3(0.0f, 0.0f, 11.0f));
    w.world.Step();
    EXPECT_TRUE(near->magnetized);
    EXPECT_FALSE(far->magnetized);
    // 40 per second: 1/40 s of flight, two frames at 60 per second.
    w.world.Step();
    EXPECT_FALSE(near->Spawned());
    EXPECT_EQ(w.run->coins, 1);

    platform::Time::SetTimeScale(0.0f);
    w.run->isRunning = false;
    // Brings the second coin to 9 units ahead, the distance at which the first was pulled. The
    // magnet catches it even though the run and game time are both stopped.
    w.MoveHero(Vector3(0.0f, 0.0f, 2.0f));
    w.world.Step();
    ASSERT_TRUE(far->magnetized);
    const Vector3 held = far->GetWorldPosition();
    w.world.Step(5);
    EXPECT_EQ(far->GetWorldPosition(), held);  // no game time, no flight
    platform::Time::SetTimeScale(1.0f);
    // Three frames make 0.05 second, more than the 0.025 second a flight needs.
    w.world.Step(3);
    EXPECT_EQ(w.run->coins, 2);  // taken at the flight's end although the run is not running
}

TEST(Collectibles, ARevivePutsAwayCoinsPlacedHighUpAndKeepsThoseOnTheGround) {
    test::PickupWorld w;
    Coin* main = w.Place<Coin>("Coin", Vector3(0.0f, 1.0f, 900.0f));
    (void)main;
    Coin* high = w.Place<Coin>("Coin", Vector3(0.0f, 16.0f, 60.0f));
    Coin* low = w.Place<Coin>("Coin", Vector3(2.8f, 1.0f, 60.0f));
    // No step follows, and both coins are 60 units ahead, so neither pickup nor being passed can
    // put one away.
    IGameplayManager::CharacterRevived.Raise(w.run);
    EXPECT_FALSE(high->Spawned());
    EXPECT_TRUE(low->Spawned());
}

TEST(Collectibles, GachaCoinsStopAddingAtTheCapAndLootBoxesAtFourHeld) {
    test::PickupWorld w(false);  // the track's own lists hold the only loot box
    ASSERT_TRUE(w.Run(w.pickups->RestartGame()));
    auto& wallet = w.world.Create("Wallet").AddComponent<CurrencyServerManager>();
    wallet.LoadLocalBalances(w.mgm.session);
    w.mgm.feature.maxGachaCoin = 10;
    int raised = 0;
    auto sub = GachaCoinItem::GachaCoinPickedUp.Subscribe([&](GachaCoinItem*) { ++raised; });
    // With the cap at 10, a wallet of 9 gains one coin and a wallet of 10 gains none.
    for (const auto& [held, after] : {std::pair{9, 10}, std::pair{10, 10}}) {
        wallet.SetGachaCoin(held);
        // Clears the coin added by the first case, which would otherwise spoil the sum in the
        // second.
        wallet.SetDeltaGachaCoin(0);
        ASSERT_NE(w.Place<GachaCoinItem>("GachaCoin", kHead), nullptr);
        w.world.Step();
        EXPECT_EQ(wallet.gachaCoin() + wallet.deltaGachaCoin(), after) << held;
    }
    // The event is raised for both coins, also for the one that added nothing.
    EXPECT_EQ(raised, 2);

    int picked = 0, full = 0;
    auto s1 = LootBoxItem::PickedUp.Subscribe([&](LootBoxItem*) { ++picked; });
    auto s2 = LootBoxItem::PickedUpFull.Subscribe([&](LootBoxItem*) { ++full; });
    // From 3 held, the first box makes 4 and raises PickedUp. The second finds four held and
    // raises PickedUpFull instead.
    w.mgm.session.LootBoxSession().lootBoxHeld = 3;
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(w.Place<LootBoxItem>("LootBox", kHead), nullptr);
        w.world.Step();
    }
    EXPECT_EQ(w.mgm.session.LootBoxSession().lootBoxHeld, 4);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(full, 1);
}

TEST(Collectibles, TheDailyTaskItemIsPlacedOnlyForTheFirstMatchingTaskWhileItIsOpen) {
    test::PickupWorld w;
    // Daily tasks are available once a server day was checked.
    struct Available {
        // The flag is static, so the destructor clears it even when a failed ASSERT leaves the
        // test early.
        Available() { IDailyTasksManager::isAvailable = true; }
        ~Available() { IDailyTasksManager::isAvailable = false; }
    } available;
    auto task = [](const char* type, float value, float requirement) {
        DailyTaskMissionProgressTracker tracker;
        tracker.task = *platform::json::FromJson<DailyTaskMissionData>(std::string(R"({"type":")") + type + "\"}");
        tracker.currentValue = value;
        tracker.requirement = requirement;
        return tracker;
    };
    auto& trackers = w.mgm.session.CurrentDailyTaskTracker().missionProgressTrackers;
    // CoinCollected is no item and is passed over. ItemGoggle is the first match and is already
    // complete at 3 of 3, so nothing is placed, although ItemBowl is still open.
    trackers = {task("CoinCollected", 0, 10), task("ItemGoggle", 3, 3), task("ItemBowl", 0, 2)};
    EXPECT_EQ(w.Place<DailyTaskItem>("DailyTaskItem", kHead + Vector3(0, 0, 30)), nullptr) << "first match complete";

    // 1 of 3 opens the goggle task again, and the same call now places an item.
    trackers[1].currentValue = 1;
    DailyTaskItem* item = w.Place<DailyTaskItem>("DailyTaskItem", kHead);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type, DailyTaskType::ItemGoggle);
    for (const DailyTaskItemModel& model : item->itemModels)
        EXPECT_EQ(model.modelObject->activeSelf(), model.type == DailyTaskType::ItemGoggle);
    std::vector<DailyTaskType> reported;
    auto sub = PimoEventCallbacks::OnDailyTaskMissionEvent.Subscribe(
        [&](DailyTaskType type, float, bool, bool) { reported.push_back(type); });
    w.world.Step();
    EXPECT_EQ(reported, std::vector<DailyTaskType>{DailyTaskType::ItemGoggle});
    EXPECT_EQ(w.run->Count("playscreen_getdailytask"), 1);
}
