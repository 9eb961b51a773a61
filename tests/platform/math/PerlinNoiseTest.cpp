/*
 * Checks properties of PerlinNoise instead of a table of outputs: the range from 0 to 1,
 * repeatable results, a bounded change over a small step, and a period of 256 on both axes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/math/PerlinNoise.hpp"

namespace pimo::platform {
namespace {

TEST(PerlinNoise, StaysInZeroToOneAndUsesMostOfTheRange) {
    float lowest = 1.0f;
    float highest = 0.0f;
    // Covers about -34.6 to 34.4 in x and -26.2 to 26.1 in y, so negative input is included. The
    // fractional steps land between lattice points, where the noise can leave 0.5.
    for (int i = -200; i < 200; ++i) {
        for (int j = -200; j < 200; ++j) {
            const float n = PerlinNoise(i * 0.173f, j * 0.131f);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    }
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.8f);
    const float far = PerlinNoise(1e9f, -3e8f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 1.0f);
}

TEST(PerlinNoise, IsDeterministicAndSmooth) {
    EXPECT_EQ(PerlinNoise(12.34f, 56.78f), PerlinNoise(12.34f, 56.78f));
    EXPECT_EQ(PerlinNoise(3.0f, 7.0f), 0.5f) << "lattice points are neutral";
    EXPECT_NE(PerlinNoise(0.3f, 0.7f), PerlinNoise(0.7f, 0.3f));
    float worstJump = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float x = i * 0.01f;
        worstJump = std::max(worstJump, std::abs(PerlinNoise(x + 0.001f, 4.2f) - PerlinNoise(x, 4.2f)));
    }
    EXPECT_LT(worstJump, 0.01f) << "a small step in x moves the noise a little";
}

TEST(PerlinNoise, RepeatsEvery256Units) {
    // 257.25 and -253.5 are exact floats, so rounding of the input cannot cause a difference.
    EXPECT_FLOAT_EQ(PerlinNoise(1.25f, 2.5f), PerlinNoise(1.25f + 256.0f, 2.5f - 256.0f));
}

}  // namespace
}  // namespace pimo::platform
