/*
 * Checks the rules of the flight, clone, coin blaster and magnet powers in a stepped pickup world.
 * Each test sets the power's level 1 duration, has the hero pick the item up through PickUp, then
 * steps time and looks at the track: trail coins, obstacles still spawned, parents of the item and
 * counted names. AddObstacle supplies targets on a layer of their own, which PickUp also gives to
 * the powers that attack, so the track's own colliders don't interfere.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "PickupTestWorld.hpp"
#include "hero/FriendshipPowerUpBrumo.hpp"
#include "hero/FriendshipPowerUpLulo.hpp"
#include "hero/FriendshipPowerUpZeph.hpp"
#include "hero/PowerMagnet.hpp"
#include "hero/ZephClone.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "track/ObstacleObject.hpp"

using namespace pimo;
using platform::Vector3;

namespace {

constexpr int kTargetLayer = 20;  // the test obstacles' layer, away from the track's walls

// Places the item on the hero and steps three times, so it is already picked up on return. Since
// those steps can start the power, anything it should meet at once has to be in place before the
// call.
template <class T>
T* PickUp(test::PickupWorld& w, std::string_view key) {
    auto* item = w.Place<T>(key, w.body->transform().position());
    EXPECT_NE(item, nullptr) << key;
    // Compiled only for item types that have this field, so the same helper serves powers that
    // attack nothing. The mask is set before the steps because the power may look for targets
    // during them.
    if constexpr (requires { item->attackTargetLayers; })
        item->attackTargetLayers = platform::LayerMask::FromLayers({kTargetLayer});
    w.world.Step(3);
    return item;
}

// A solid obstacle in play, bound to the pickups' manager like any track object.
ObstacleObject& AddObstacle(test::PickupWorld& w, const Vector3& at, float length = 1.0f, bool withObstacle = true) {
    platform::GameObject& root = w.world.Create("Obstacle");
    auto& obstacle = root.AddComponent<ObstacleObject>();
    obstacle.length = length;
    obstacle.type = ObstacleType::B1;  // coin pairs at 0 and 2 ahead
    // Without an obstacle the collider gets no parent, so searching upward from it finds no
    // ObstacleObject. It doesn't follow the root then either, which is why it is moved to its
    // place separately below.
    platform::GameObject& solid = w.world.Create(withObstacle ? "Solid" : "Stray", withObstacle ? &root.transform() : nullptr);
    solid.SetLayer(kTargetLayer);
    solid.AddComponent<platform::BoxCollider>(Vector3(1.0f, 1.0f, 1.0f));
    obstacle.SetTrackManager(w.pickups);
    obstacle.SetPosition(at, 1);
    if (!withObstacle) solid.transform().SetPosition(at);
    obstacle.Spawn();
    return obstacle;
}

// Collects the spawned coins above height 10, which leaves out those near the ground, up to the
// given z and ordered along the track. A huge limit takes in the whole trail.
std::vector<Vector3> TrailCoins(const test::PickupWorld& w, float upTo) {
    std::vector<Vector3> out;
    for (ITrackObject* obj : w.pickups->activeObjects())
        if (obj->Spawned() && dynamic_cast<Coin*>(obj) && obj->GetWorldPosition().y > 10.0f &&
            obj->GetWorldPosition().z <= upTo)
            out.push_back(obj->GetWorldPosition());
    std::sort(out.begin(), out.end(), [](const Vector3& a, const Vector3& b) { return a.z < b.z; });
    return out;
}

}  // namespace

TEST(FlightPower, TheLandingChunksAreKeptFreeAndTheTrailIsLaidAheadBetweenTheLanes) {
    struct Case {
        float speed;
        std::vector<int> restricted;  // relative to the newest chunk's index
        std::size_t firstPart;        // coins laid at once: 50, 52, ... below 0.9 of the flight
    };
    // At speed 20 a flight of 10 seconds covers 200 units, and 0.9 of that is 180: coins at 50,
    // 52, ... 178 make 65. At speed 25 it is 225 of 250 units: 50 to 224 make 88. The faster
    // flight also keeps one more chunk free.
    const Case cases[] = {{20.0f, {-1, 0}, 65}, {25.0f, {-1, 0, 1}, 88}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        test::PickupWorld w;
        w.mgm.table.GetLevel(PowerUpType::Brumo, 1)->duration = 10.0f;
        w.control->baseSpeed = c.speed;
        const int index = w.director->GetCurrentIndex();
        PickUp<FriendshipPowerUpBrumo>(w, "Jetpack");
        std::vector<int> expected;
        for (int r : c.restricted) expected.push_back(index + r);
        EXPECT_EQ(ATrackManager::RestrictedIndexes, expected);
        EXPECT_TRUE(w.control->isFlying());
        EXPECT_TRUE(w.pickups->RestrictM2());

        // The z of the last coin in the first part, 178 or 224; half a unit more includes it but
        // not a coin two units further on.
        const float last = 50.0f + 2.0f * static_cast<float>(c.firstPart - 1);
        const std::vector<Vector3> trail = TrailCoins(w, last + 0.5f);
        ASSERT_EQ(trail.size(), c.firstPart);
        EXPECT_FLOAT_EQ(trail.front().z, 50.0f);
        EXPECT_FLOAT_EQ(trail.front().y, 16.0f);
        EXPECT_NE(std::abs(trail.front().x), 1.4f);  // the first coin is never half-way
        for (std::size_t i = 1; i < trail.size(); ++i) {
            const float a = trail[i - 1].x, b = trail[i].x;
            // Half-way coins lie 1.4 to either side, between lanes at -2.8, 0 and 2.8. Neighbours
            // at 0, 1.4, 2.8 pass, since no two full-lane coins in a row differ; 0 followed
            // directly by 2.8 fails.
            const bool aFull = std::abs(std::abs(a) - 1.4f) > 0.01f, bFull = std::abs(std::abs(b) - 1.4f) > 0.01f;
            // A lane change always puts one coin half-way.
            if (aFull && bFull) {
                EXPECT_NEAR(a, b, 0.01f) << "coin " << i;
            }
        }
    }
}

TEST(FlightPower, ASecondJetpackLaysASecondTrailAndTheEndBringsTheHeroDown) {
    test::PickupWorld w;
    w.mgm.table.GetLevel(PowerUpType::Brumo, 1)->duration = 10.0f;
    auto* flight = PickUp<FriendshipPowerUpBrumo>(w, "Jetpack");
    w.world.StepSeconds(2.0);
    // Counted just before the second pickup, so the growth checked below comes from that pickup.
    const std::size_t first = TrailCoins(w, 1e9f).size();
    w.Place("Jetpack", w.body->transform().position());
    w.world.Step();
    EXPECT_TRUE(w.control->isFlying());
    EXPECT_GE(TrailCoins(w, 1e9f).size(), first + 65);  // a second first part, beside the first trail
    // The first item's time starts again at 10; the roughly 8 seconds it had left are not added on
    // top.
    EXPECT_NEAR(flight->remainingPowerUpDuration, 10.0f, 0.05f);
    w.world.StepSeconds(10.5);
    EXPECT_FALSE(flight->IsActivated);
    // The power ending and the hero landing are separate, so the descent gets three more seconds
    // before isFlying is checked.
    w.world.StepSeconds(3.0);
    EXPECT_FALSE(w.control->isFlying());
    EXPECT_FALSE(w.run->isBru);
    EXPECT_FALSE(w.pickups->RestrictM2AndM3());
}

TEST(ClonePower, EachCloneSmashesTheObstacleInItsLaneAndNothingElse) {
    test::PickupWorld w;
    w.mgm.table.GetLevel(PowerUpType::Zeph, 1)->duration = 30.0f;
    w.MoveHero(Vector3(0.0f, 0.0f, 300.0f));
    auto* zeph = PickUp<FriendshipPowerUpZeph>(w, "Gasing");
    ASSERT_EQ(zeph->clones.size(), 3u);
    w.world.Step();
    // Taken after the clones are out, so that only smashes are in the difference below.
    const int before = w.run->Count("powerup_zeph2");

    // Across the three lanes, 12 ahead: within reach of every clone (8, 7 and 6 ahead, reach 6).
    std::vector<ObstacleObject*> row;
    for (float x : {-2.8f, 0.0f, 2.8f}) row.push_back(&AddObstacle(w, Vector3(x, 0.5f, 312.0f)));
    // Its box spans heights 2.5 to 3.5, under the upper scan's start at 4. It stands nearer than
    // the row, so height alone spares it.
    ObstacleObject& tooHigh = AddObstacle(w, Vector3(2.8f, 3.0f, 311.0f));  // between the scans
    platform::GameObject* stray = nullptr;
    {
        AddObstacle(w, Vector3(-2.8f, 0.5f, 340.0f), 1.0f, false);  // a collider of no obstacle
        // AddObstacle returns the obstacle and not the collider's object, so the stray is looked
        // up by name.
        stray = w.world.scene().Find("Stray");
    }
    w.world.Step();
    for (ObstacleObject* o : row) EXPECT_FALSE(o->Spawned());
    EXPECT_EQ(w.run->Count("powerup_zeph2") - before, 3);
    EXPECT_TRUE(tooHigh.Spawned());

    // A long obstacle: the upper scan (4 to 5.8 up, 12 + reach) takes what stands behind it high up.
    ObstacleObject& longOne = AddObstacle(w, Vector3(0.0f, 0.5f, 313.0f), 3.0f);
    // Its box spans heights 4 to 5, inside the upper scan. At 20 ahead it is out of the clones'
    // ordinary reach, so only the long obstacle's extra scan can take it.
    ObstacleObject& behind = AddObstacle(w, Vector3(0.0f, 4.5f, 320.0f));
    w.world.Step();
    EXPECT_FALSE(longOne.Spawned());
    EXPECT_FALSE(behind.Spawned());

    // The stray collider in the left lane is met without harm.
    w.MoveHero(Vector3(0.0f, 0.0f, 328.0f));
    w.world.Step(2);
    ASSERT_NE(stray, nullptr);
    EXPECT_TRUE(zeph->IsActivated);

    // A crash puts the clones back under the item, hidden; the next use places them again.
    IGameplayManager::CharacterStopped.Raise(w.run);
    for (ZephClone* clone : zeph->clones) {
        EXPECT_FALSE(clone->gameObject().activeSelf());
        EXPECT_EQ(clone->transform().parent(), &zeph->transform());
    }
}

TEST(CoinBlasterPower, TheNearestObstacleAheadIsShotAndReplacedByCoins) {
    test::PickupWorld w;
    w.mgm.table.GetLevel(PowerUpType::Lulo, 1)->duration = 30.0f;
    w.MoveHero(Vector3(0.0f, 0.0f, 300.0f));
    // Both stand in the hero's lane before the item is picked up, so the power has a nearer and a
    // farther target to choose from.
    ObstacleObject& near = AddObstacle(w, Vector3(0.0f, 0.5f, 315.0f));
    ObstacleObject& far = AddObstacle(w, Vector3(0.0f, 0.5f, 322.0f));
    auto* lulo = PickUp<FriendshipPowerUpLulo>(w, "CoinBlaster");
    ASSERT_TRUE(lulo->IsActivated);
    w.world.Step();
    EXPECT_EQ(w.run->Count("powerup_lulo"), 1);
    // The shot is already counted while the obstacle still stands; it goes a moment later, within
    // the next quarter second.
    EXPECT_TRUE(near.Spawned());
    w.world.StepSeconds(0.25);
    EXPECT_FALSE(near.Spawned());
    EXPECT_EQ(w.run->Count("powerup_lulo_coin"), 1);
    std::vector<float> coinsAt;
    std::set<ITrackObject*> seen;  // the in-play list may name an object twice until it is cleaned
    for (ITrackObject* obj : w.pickups->activeObjects())
        if (seen.insert(obj).second && obj->Spawned() && dynamic_cast<Coin*>(obj) &&
            std::abs(obj->GetWorldPosition().z - 317.0f) < 3.0f)
            coinsAt.push_back(obj->GetWorldPosition().z);
    std::sort(coinsAt.begin(), coinsAt.end());
    EXPECT_EQ(coinsAt, (std::vector<float>{315.0f, 315.0f, 317.0f, 317.0f}));
    // The farther obstacle is shot once the nearer one no longer blocks the rays.
    w.world.StepSeconds(0.5);
    EXPECT_FALSE(far.Spawned());
    EXPECT_EQ(w.run->Count("powerup_lulo"), 2);
}

TEST(MagnetPower, TheItemRidesAboveTheHeroAndDropsOutOfSightAtTheEnd) {
    test::PickupWorld w;
    w.mgm.table.GetLevel(PowerUpType::Magnet, 1)->duration = 2.0f;
    auto* magnet = PickUp<PowerMagnet>(w, "Magnet");
    // The parent the item had before it was hung on the hero, and where it must return at the end.
    platform::Transform* pool = magnet->oriParent;
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(magnet->transform().parent(), &w.body->transform());
    EXPECT_EQ(magnet->transform().localPosition(), Vector3(0.0f, 2.0f, 0.0f));
    const Vector3 riding = magnet->GetWorldPosition();
    w.world.StepSeconds(1.9);
    // Read shortly before the 2 seconds are up, while the item still rides, as the base for the
    // 100-unit drop.
    const Vector3 last = magnet->GetWorldPosition();
    w.world.StepSeconds(0.5);
    EXPECT_EQ(magnet->transform().parent(), pool);
    EXPECT_NEAR(magnet->GetWorldPosition().y, last.y - 100.0f, 1e-3);
    EXPECT_EQ(riding.y, last.y);
    EXPECT_FALSE(w.run->isMagnet);
    EXPECT_FALSE(w.electric->isPlaying());
}
