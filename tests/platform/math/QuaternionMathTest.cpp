/*
 * Checks the quaternion helpers by what their results do to vectors and by comparison with Euler
 * rotations. Cases that have more than one valid answer, such as a half turn or a forward parallel
 * to the up hint, are checked only for the properties that are fixed. Zero vectors, flipped signs
 * and factors outside 0 to 1 each have a defined result here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathExpect.hpp"
#include "platform/math/QuaternionMath.hpp"
#include "platform/math/VectorMath.hpp"

namespace pimo::platform {
namespace {

using pimo::test::Near;
using pimo::test::SameRotation;

TEST(QuaternionMath, LookRotationFacesForwardAndKeepsUpUpward) {
    struct Case {
        Vector3 forward;
        Quaternion expected;
        const char* why;
    } cases[] = {
        {{0, 0, 1}, kIdentity, "forward is no turn"},
        {{5, 0, 0}, Euler(0, 90, 0), "East is yaw 90, whatever the length"},
        {{0, 0, -1}, Euler(0, 180, 0), "South is yaw 180"},
        {{0, -std::sin(glm::radians(15.0f)), std::cos(glm::radians(15.0f))}, Euler(15, 0, 0),
         "looking slightly down is a positive pitch"},
        {{-1, -1, 0}, Euler(45, 270, 0), "down and West"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Quaternion q = LookRotation(c.forward);
        EXPECT_TRUE(SameRotation(q, c.expected));
        EXPECT_TRUE(Near(q * Axis::Forward, Normalized(c.forward)));
        // The forward direction leaves the roll open, so this rules out a result that hangs upside
        // down. For the "down and West" case the turned up axis has y = cos 45, about 0.71.
        EXPECT_GE((q * Axis::Up).y, 0.0f);
    }
}

TEST(QuaternionMath, LookRotationOfZeroGivesTheFallback) {
    const Quaternion current = Euler(0, 37, 0);
    // A yaw of 37 differs from the identity, so the result has to come from the third argument.
    // Without that argument the fallback is the identity.
    EXPECT_TRUE(SameRotation(LookRotation(Vector3(0.0f), Axis::Up, current), current));
    EXPECT_TRUE(SameRotation(LookRotation(Vector3(0.0f)), kIdentity));
}

TEST(QuaternionMath, LookRotationHonoursAnUpHintAndSurvivesAParallelOne) {
    const Quaternion rolled = LookRotation(Axis::Forward, Axis::Right);
    EXPECT_TRUE(Near(rolled * Axis::Up, Axis::Right));
    EXPECT_TRUE(Near(rolled * Axis::Forward, Axis::Forward));

    // Forward and hint lie on one line, so their cross product is zero and gives no sideways axis.
    // The roll is then arbitrary, and just the forward direction is checked.
    const Quaternion down = LookRotation(Vector3(0, -2, 0), Axis::Up);
    EXPECT_TRUE(Near(down * Axis::Forward, Vector3(0, -1, 0)));
}

TEST(QuaternionMath, FromToRotationTakesTheShortestTurn) {
    struct Case {
        Vector3 from, to;
        float degrees;
        const char* why;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}, 90.0f, "forward onto right"},
        {{0, 2, 0}, {0, 0, 3}, 90.0f, "lengths do not matter"},
        {{1, 1, 0}, {1, 1, 0}, 0.0f, "same direction"},
        {{0, 1, 0}, {0, -1, 0}, 180.0f, "opposite directions"},
        {{1, 0, 0}, {-1, 0, 0}, 180.0f, "opposite along x"},
        {{0, 1, 0}, {0.3f, 1, 0.1f}, 17.5484f, "a slight tilt, as onto a slope's normal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Quaternion q = FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * Normalized(c.from), Normalized(c.to)));
        // Reaching the target would still allow an extra twist about it; the angle excludes that.
        // For the slope case it is atan(sqrt(0.3² + 0.1²) / 1) = 17.5484 degrees. For opposite
        // directions the axis is not unique, so it is not checked.
        EXPECT_NEAR(Angle(kIdentity, q), c.degrees, 1e-3f);
    }
    EXPECT_TRUE(SameRotation(FromToRotation(Axis::Forward, Axis::Right), Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(FromToRotation(Vector3(0.0f), Axis::Up), kIdentity));
}

TEST(QuaternionMath, NlerpAndSlerpTakeTheShortestPath) {
    const Quaternion yaw90 = Euler(0, 90, 0);
    const Quaternion yaw45 = Euler(0, 45, 0);
    struct Case {
        Quaternion to;
        const char* why;
    } cases[] = {
        {yaw90, "plain target"},
        {-yaw90, "the same rotation with flipped sign must not go the long way round"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // At factor 0.5 both methods meet at the same halfway rotation by symmetry, so one
        // expected value serves for both.
        EXPECT_TRUE(SameRotation(Nlerp(kIdentity, c.to, 0.5f), yaw45));
        EXPECT_TRUE(SameRotation(Slerp(kIdentity, c.to, 0.5f), yaw45));
        EXPECT_TRUE(SameRotation(Nlerp(kIdentity, c.to, 3.0f), yaw90)) << "factor clamped";
        EXPECT_TRUE(SameRotation(Slerp(kIdentity, c.to, -1.0f), kIdentity)) << "factor clamped";
    }
    // Away from the middle the two differ: Slerp turns evenly, 0.25 x 160 = 40 degrees, where
    // Nlerp would give about 34.5.
    EXPECT_NEAR(Angle(kIdentity, Slerp(kIdentity, Euler(0, 160, 0), 0.25f)), 40.0f, 1e-3f);
    const Quaternion n = Nlerp(Euler(10, 20, 30), Euler(-40, 100, 5), 0.3f);
    // Blending the components alone gives a quaternion shorter than 1, which would no longer be a
    // pure rotation, so Nlerp has to normalise its result.
    EXPECT_NEAR(glm::length(glm::vec4(n.x, n.y, n.z, n.w)), 1.0f, 1e-6f);
}

TEST(QuaternionMath, AngleInverseAndRotateVector) {
    const Quaternion yaw90 = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(kIdentity, yaw90), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(kIdentity, -yaw90), 90.0f, 1e-4f) << "sign of the quaternion does not matter";
    EXPECT_NEAR(Angle(Euler(0, 350, 0), Euler(0, 10, 0)), 20.0f, 1e-3f);
    // The cosine of half this angle is 1 - 3.8e-9, which rounds to 1 in a float. An angle taken
    // from the dot product through acos would come out as 0 and miss the tolerance.
    EXPECT_NEAR(Angle(Euler(0, 0.01f, 0), kIdentity), 0.01f, 1e-4f) << "small angles stay exact";
    EXPECT_EQ(Angle(yaw90, yaw90), 0.0f);

    const Quaternion q = Euler(20, 75, -30);
    EXPECT_TRUE(SameRotation(q * Inverse(q), kIdentity));
    // Three different components make a swapped axis or a flipped sign visible after the round
    // trip.
    EXPECT_TRUE(Near(RotateVector(Inverse(q), RotateVector(q, Vector3(1, 2, 3))), Vector3(1, 2, 3), 1e-5f));
    EXPECT_TRUE(Near(RotateVector(yaw90, Axis::Forward), Axis::Right));
}

}  // namespace
}  // namespace pimo::platform
