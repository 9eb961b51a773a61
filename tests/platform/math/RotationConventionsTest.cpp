/*
 * Pins down the rotation convention: x is right, y is up, z is forward, and Euler angles are
 * degrees in the order pitch, yaw, roll. The first two tests fix the signs and the order of the
 * turns, and the last one fixes how angles are read back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathExpect.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {
namespace {

using pimo::test::Near;
using pimo::test::SameRotation;

const float kSin15 = std::sin(glm::radians(15.0f));
const float kCos15 = std::cos(glm::radians(15.0f));

TEST(RotationConventions, EulerAnglesTurnTheAxesAsTheFrameSays) {
    struct Case {
        Vector3 euler;
        Vector3 axis;
        Vector3 expected;
        const char* why;
    } cases[] = {
        {{0, 90, 0}, Axis::Forward, {1, 0, 0}, "yaw +90 turns forward (North) into East"},
        {{0, 180, 0}, Axis::Forward, {0, 0, -1}, "yaw 180 faces South"},
        {{0, 270, 0}, Axis::Forward, {-1, 0, 0}, "yaw 270 faces West"},
        {{15, 0, 0}, Axis::Forward, {0, -kSin15, kCos15}, "pitch +15 tilts forward downward"},
        {{-90, 0, 0}, Axis::Forward, {0, 1, 0}, "pitch -90 points forward straight up"},
        {{0, 0, 90}, Axis::Right, {0, 1, 0}, "roll +90 turns right into up"},
        {{15, 90, 0}, Axis::Forward, {kCos15, -kSin15, 0}, "pitch applies before yaw: tilted down, then turned East"},
        {{0, 90, 90}, Axis::Right, {0, 1, 0}, "roll applies first: right goes up, and yaw leaves up alone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Traced for (15, 90, 0): the pitch takes forward to (0, -0.259, 0.966), then the yaw
        // carries z over to x, giving (0.966, -0.259, 0).
        EXPECT_TRUE(Near(Euler(c.euler) * c.axis, c.expected));
    }
}

TEST(RotationConventions, EulerIsYawTimesPitchTimesRoll) {
    // The rightmost factor acts on a vector first, so this is roll, then pitch, then yaw.
    const Quaternion composed = AngleAxis(30, Axis::Up) * AngleAxis(20, Axis::Right) * AngleAxis(10, Axis::Forward);
    EXPECT_TRUE(SameRotation(Euler(20, 30, 10), composed));
}

TEST(RotationConventions, EulerReadBackLiesInZeroTo360AndRebuildsTheRotation) {
    struct Case {
        Vector3 euler;
        const char* why;
    } cases[] = {
        {{-90, 0, 0}, "negative pitch"},
        {{15, -45, 0}, "negative yaw"},
        {{30, 200, -10}, "all three axes"},
        {{0, 359.5f, 0}, "just below a full turn"},
        {{90, 40, 0}, "straight down, gimbal lock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Quaternion q = Euler(c.euler);
        const Vector3 back = EulerAngles(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Compares rotations, not angles, because one rotation has several Euler triples. At pitch
        // 90 yaw and roll turn about the same line, so the original pair cannot be recovered.
        EXPECT_TRUE(SameRotation(Euler(back), q, 1e-4f));
    }
    EXPECT_NEAR(EulerAngles(Euler(-90, 0, 0)).x, 270.0f, 1e-3f);
}

}  // namespace
}  // namespace pimo::platform
