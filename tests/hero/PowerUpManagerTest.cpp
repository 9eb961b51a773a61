/*
 * Checks how the pickup manager makes its pools, lays pickups for a chunk, clears them with smoke
 * and reports when special modes must wait. ChunkWithCoins builds the layouts, and the manager's
 * routines are run to their end through the pickup world. Pools are finite and made once, so
 * spawning takes free copies from them and a restart empties the track between cases.
 */
#include <gtest/gtest.h>

#include "PickupTestWorld.hpp"
#include "core/Identifiers.hpp"
#include "core/PimoDebugger.hpp"
#include "track/AreaData.hpp"

using namespace pimo;
using platform::Vector3;

namespace {

// Coins stand 4 units apart from the chunk's origin: a count of 5 gives z offsets 0, 4, 8, 12 and
// 16.
GridCourseScriptable ChunkWithCoins(int count) {
    GridCourseScriptable chunk;
    for (int i = 0; i < count; ++i) {
        ItemData item;
        item.name = "Coin";
        item.l.z = 4.0f * static_cast<float>(i);
        chunk.pickup.push_back(item);
    }
    return chunk;
}

}  // namespace

TEST(PickupManager, TenPoolsOf425CopiesAreMadeOnceWhateverTheArea) {
    test::PickupWorld w(false);
    EXPECT_EQ(w.pickups->PoolSize(), 425);
    EXPECT_EQ(w.pickups->PooledObjectsCount(), 425);
    EXPECT_EQ(w.pickups->PoolCount(), 10u);
    for (const char* key : {"Coin", "LootBox", "Potion", "Magnet", "Shoes", "Gasing", "Jetpack", "CoinBlaster",
                            "DailyTaskItem", "GachaCoin"})
        EXPECT_NE(w.pickups->Pool(key), nullptr) << key;
    // Coins take 400 of the 425 copies, which leaves 25 for the other nine pools.
    EXPECT_EQ(w.pickups->Pool("Coin")->size(), 400u);

    // A second area makes nothing new.
    AreaData other;
    other.res = "BrackelCave";
    ASSERT_TRUE(w.Run(w.pickups->PoolTrackObject(other, w.laneManager->transform(), 1, 0.0f)));
    EXPECT_EQ(w.pickups->PooledObjectsCount(), 425);
}

TEST(PickupManager, ARestrictedChunkGetsNoPickupsAndAnEmptyPoolSkipsTheExtraCoins) {
    test::PickupWorld w(false);
    ASSERT_TRUE(w.Run(w.pickups->RestartGame()));
    // The same static list that the flight power fills to keep its landing chunks free.
    ATrackManager::RestrictedIndexes = {7};
    ASSERT_TRUE(w.Run(w.pickups->SpawnTrackObjects({}, ChunkWithCoins(5), 7, Vector3(0, 1, 100), Compass::North)));
    EXPECT_TRUE(w.pickups->activeObjects().empty());

    // Turned with its chunk: East turns the list about the chunk origin.
    ASSERT_TRUE(w.Run(w.pickups->SpawnTrackObjects({}, ChunkWithCoins(2), 8, Vector3(0, 1, 100), Compass::East)));
    ASSERT_EQ(w.pickups->activeObjects().size(), 2u);
    // The second coin's offset of 4 along z becomes 4 along x, while its z stays at the chunk's
    // 100.
    const Vector3 turned = w.pickups->activeObjects()[1]->GetWorldPosition();
    EXPECT_NEAR(turned.x, 4.0f, 1e-4);
    EXPECT_NEAR(turned.z, 100.0f, 1e-4);
    EXPECT_EQ(w.pickups->activeObjects()[1]->compass(), Compass::East);

    std::vector<std::string> silent;
    auto previous = PimoDebugger::SetSink([&](PimoDebugger::Level, std::string_view m) { silent.emplace_back(m); });
    // Two of the 400 coins are still in play from chunk 8, so only 398 of the 400 asked for can be
    // laid. The rest are skipped with a log line and the routine still completes.
    ASSERT_TRUE(w.Run(w.pickups->SpawnTrackObjects({}, ChunkWithCoins(400), 9, Vector3(0, 1, 300), Compass::North)));
    // The sink writes to a local vector, so the previous one has to be back before this test ends.
    PimoDebugger::SetSink(std::move(previous));
    EXPECT_EQ(w.pickups->activeObjects().size(), 400u);
    ASSERT_FALSE(silent.empty());
    EXPECT_EQ(silent.back(), "There is no free Coin in pool!");
}

TEST(PickupManager, SmokeMarksClearedPickupsOnTheGroundAndHighUpOnlyNearTheHero) {
    test::PickupWorld w(false);
    ASSERT_TRUE(w.Run(w.pickups->RestartGame()));
    w.MoveHero(Vector3(0.0f, 0.0f, 100.0f));
    struct Case {
        Vector3 at;
        bool smoke;
        float smokeHeight;
    };
    // With the hero at 100, the ground coin smokes even 40 behind, while a high one smokes at 10
    // ahead but not at 60.
    const Case cases[] = {
        {{0.0f, 0.2f, 60.0f}, true, 1.0f},    // below 1: at height 1
        {{0.0f, 16.0f, 110.0f}, true, 16.0f},  // a trail coin near the hero
        {{0.0f, 16.0f, 160.0f}, false, 0.0f},  // a trail coin far ahead
    };
    for (const Case& c : cases) {
        // Emptied for each case; an exact count then also shows that coins cleared earlier give no
        // second smoke.
        w.effects.requests.clear();
        w.pickups->SpawnObject("Coin", c.at, 1, Compass::North, c.at);
        w.pickups->CleanTrackObjectWithSmokeParticle(5);
        ASSERT_EQ(w.effects.requests.size(), c.smoke ? 1u : 0u) << c.at.z;
        if (c.smoke) {
            EXPECT_EQ(w.effects.requests[0].hash, Identifiers::PowerUpSmokePoolIdentifierHash);
            EXPECT_FLOAT_EQ(w.effects.requests[0].position.y, c.smokeHeight);
        }
    }
}

TEST(PickupManager, AnUntakenFlightOrCloneItemHoldsTheSpecialModesBack) {
    test::PickupWorld w(false);
    ASSERT_TRUE(w.Run(w.pickups->RestartGame()));
    EXPECT_FALSE(w.pickups->RestrictM2());
    for (const char* key : {"Jetpack", "Gasing"}) {
        // The restart takes the previous item out of play, so each key has to cause the
        // restriction by itself.
        ASSERT_TRUE(w.Run(w.pickups->RestartGame()));
        w.pickups->SpawnObject(key, Vector3(0.0f, 1.0f, 500.0f), 6, Compass::North, Vector3(0.0f));
        EXPECT_TRUE(w.pickups->RestrictM2()) << key;
    }
    // Without this restart the Gasing item would still be in play and hold the mode back, hiding
    // that Shoes do not.
    ASSERT_TRUE(w.Run(w.pickups->RestartGame()));
    w.pickups->SpawnObject("Shoes", Vector3(0.0f, 1.0f, 500.0f), 6, Compass::North, Vector3(0.0f));
    EXPECT_FALSE(w.pickups->RestrictM2());
}
