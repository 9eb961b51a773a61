/*
 * Checks the lookups that turn an obstacle kind into local coin positions and explosion points.
 * The first test walks a table of expected sizes, rebuilds the ground places from the coin pairs
 * and demands that the explosion points form the same set. The second pins exact values and their
 * order for a few kinds. Floats are compared exactly, which works because halves and small whole
 * numbers have exact float forms.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "track/ObstacleUtilities.hpp"

using namespace pimo;
using platform::Vector3;

namespace {

struct KindCounts {
    ObstacleType type;
    std::size_t coins;
    std::size_t explosions;
};

}  // namespace

TEST(ObstacleUtilities, EveryKindHasTheCountsOfItsGroup) {
    using O = ObstacleType;
    const KindCounts table[] = {
        {O::A1, 2, 1},   {O::A4, 2, 1},   {O::A2, 4, 1},   {O::A3, 4, 1},   {O::A5, 2, 1},   {O::B1, 4, 2},
        {O::D1, 4, 2},   {O::D3, 4, 2},   {O::E3, 4, 2},   {O::B2, 12, 6},  {O::B3, 16, 4},  {O::B4, 24, 6},
        {O::B4S, 24, 6}, {O::B5, 24, 6},  {O::E4, 24, 6},  {O::C1, 16, 4},  {O::E2, 16, 4},  {O::C2, 16, 4},
        {O::C3, 8, 2},   {O::D2, 8, 2},   {O::C4, 0, 0},   {O::C5, 0, 0},   {O::E1, 8, 4},
    };
    // A kind listed twice in the table would leave this set short of 23 at the end.
    std::set<ObstacleType> seen;
    for (const KindCounts& row : table) {
        SCOPED_TRACE(static_cast<int>(row.type));
        seen.insert(row.type);
        const auto coins = ObstacleUtilities::GetCoinPositions(row.type);
        const auto explosions = ObstacleUtilities::GetExplosionPositions(row.type);
        EXPECT_EQ(coins.size(), row.coins);
        EXPECT_EQ(explosions.size(), row.explosions);
        // The explosion points are the distinct places of the coin pairs, at height 0.
        std::set<std::pair<float, float>> places;
        // The middle of a pair is its first x minus 0.5. For A2 the four coins lie at heights 0
        // and 1, and both pairs give the place (0, 0), which matches its single explosion point.
        for (std::size_t i = 0; i + 1 < coins.size(); i += 2) {
            EXPECT_EQ(coins[i].x - coins[i + 1].x, 1.0f) << "a pair, +0.5 first";
            places.emplace(coins[i].x - 0.5f, coins[i].z);
        }
        std::set<std::pair<float, float>> blasts;
        for (const Vector3& e : explosions) {
            EXPECT_EQ(e.y, 0.0f);
            blasts.emplace(e.x, e.z);
        }
        // A set would swallow a doubled point, so its size is compared with the list's before the
        // two sets are.
        EXPECT_EQ(blasts.size(), explosions.size()) << "one point per place";
        EXPECT_EQ(blasts, places);
    }
    EXPECT_EQ(seen.size(), 23u);
    EXPECT_TRUE(ObstacleUtilities::GetCoinPositions(static_cast<ObstacleType>(23)).empty());
    EXPECT_TRUE(ObstacleUtilities::GetExplosionPositions(static_cast<ObstacleType>(99)).empty());
}

TEST(ObstacleUtilities, WorkedRowsComeInTheirOrderAndAreExactHalves) {
    using V = std::vector<Vector3>;
    EXPECT_EQ(ObstacleUtilities::GetCoinPositions(ObstacleType::A2),
              (V{{0.5f, 0, 0}, {-0.5f, 0, 0}, {0.5f, 1, 0}, {-0.5f, 1, 0}}));
    EXPECT_EQ(ObstacleUtilities::GetExplosionPositions(ObstacleType::A2), (V{{0, 0, 0}}));
    EXPECT_EQ(ObstacleUtilities::GetCoinPositions(ObstacleType::A5), (V{{0.5f, 0, 2}, {-0.5f, 0, 2}}));
    // The order is height first, then side (x 3 before -3), then z 0 before 2.
    EXPECT_EQ(ObstacleUtilities::GetCoinPositions(ObstacleType::C2),
              (V{{3.5f, 0, 0}, {2.5f, 0, 0}, {3.5f, 0, 2}, {2.5f, 0, 2}, {-2.5f, 0, 0}, {-3.5f, 0, 0},
                 {-2.5f, 0, 2}, {-3.5f, 0, 2}, {3.5f, 1, 0}, {2.5f, 1, 0}, {3.5f, 1, 2}, {2.5f, 1, 2},
                 {-2.5f, 1, 0}, {-3.5f, 1, 0}, {-2.5f, 1, 2}, {-3.5f, 1, 2}}));
    EXPECT_EQ(ObstacleUtilities::GetExplosionPositions(ObstacleType::C2),
              (V{{3, 0, 0}, {3, 0, 2}, {-3, 0, 0}, {-3, 0, 2}}));
    EXPECT_EQ(ObstacleUtilities::GetCoinPositions(ObstacleType::E1),
              (V{{0.5f, 0, 0}, {-0.5f, 0, 0}, {0.5f, 0, 2}, {-0.5f, 0, 2}, {-2.5f, 0, 0}, {-3.5f, 0, 0},
                 {-2.5f, 0, 2}, {-3.5f, 0, 2}}));
    const V b3 = ObstacleUtilities::GetCoinPositions(ObstacleType::B3);
    ASSERT_EQ(b3.size(), 16u);
    // B3 has 4 places with 2 coins each, so 8 coins make a layer: index 6 opens the place at z 6
    // and index 8 opens the upper layer.
    EXPECT_EQ(b3[6], Vector3(0.5f, 0, 6));
    EXPECT_EQ(b3[8], Vector3(0.5f, 1, 0));
    EXPECT_EQ(ObstacleUtilities::GetExplosionPositions(ObstacleType::B3), (V{{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}}));
}
