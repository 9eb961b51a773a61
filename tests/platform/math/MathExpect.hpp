/*
 * Provides comparisons that return an AssertionResult, so a failed EXPECT_TRUE prints both values
 * instead of just false.
 */
#pragma once
// Tolerant comparisons for the math tests.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/MathTypes.hpp"

namespace pimo::test {

// The tolerance applies to each component separately, not to the distance, and a difference equal
// to it still passes. A NaN component fails, because comparisons with NaN are false.
inline ::testing::AssertionResult Near(const platform::Vector3& actual, const platform::Vector3& expected,
                                       float tolerance = 1e-5f) {
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), platform::Vector3(tolerance))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not near (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

// Same rotation, q and -q alike.
inline ::testing::AssertionResult SameRotation(const platform::Quaternion& actual,
                                               const platform::Quaternion& expected, float tolerance = 1e-5f) {
    const glm::vec4 a(actual.x, actual.y, actual.z, actual.w);
    const glm::vec4 e(expected.x, expected.y, expected.z, expected.w);
    const glm::vec4 limit(tolerance);
    // Negating all four components of a quaternion gives the same rotation, so either the
    // difference or the sum may be near zero. All components must agree on one sign; mixing them
    // is not accepted.
    if (glm::all(glm::lessThanEqual(glm::abs(a - e), limit)) || glm::all(glm::lessThanEqual(glm::abs(a + e), limit)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(w " << actual.w << ", " << actual.x << ", " << actual.y << ", "
                                         << actual.z << ") is not the rotation (w " << expected.w << ", "
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace pimo::test
