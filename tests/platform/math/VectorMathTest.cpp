/*
 * Checks the vector helpers against small results worked out by hand, such as 3-4-5 triangles.
 * Zero and tiny vectors, factors outside 0 to 1 and normals that are not unit length are included,
 * since a plain formula would divide by zero or go wrong there.
 */
#include <gtest/gtest.h>

#include "MathExpect.hpp"
#include "platform/math/VectorMath.hpp"

namespace pimo::platform {
namespace {

using pimo::test::Near;

TEST(VectorMath, NormalizedGivesUnitLengthAndZeroForZero) {
    // The length is 5, so the components become 3 / 5 and 4 / 5.
    EXPECT_TRUE(Near(Normalized(Vector3(3.0f, 0.0f, 4.0f)), Vector3(0.6f, 0.0f, 0.8f)));
    EXPECT_TRUE(Near(Normalized(Vector3(0.0f)), Vector3(0.0f)));
    EXPECT_TRUE(Near(Normalized(Vector3(1e-7f, 0.0f, 0.0f)), Vector3(0.0f))) << "no blow-up on a tiny vector";
    const Vector2 flat = Normalized(Vector2(0.0f, -2.0f));
    EXPECT_FLOAT_EQ(flat.y, -1.0f);
}

TEST(VectorMath, LengthsAndDistances) {
    EXPECT_FLOAT_EQ(Magnitude(Vector3(1.0f, 2.0f, 2.0f)), 3.0f);
    EXPECT_FLOAT_EQ(SqrMagnitude(Vector3(1.0f, 2.0f, 2.0f)), 9.0f);
    // The points differ by (3, 4, 0), which gives 5, and 25 when squared.
    EXPECT_FLOAT_EQ(Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(4.0f, 5.0f, 1.0f)), 5.0f);
    EXPECT_FLOAT_EQ(SqrDistance(Vector3(1.0f, 1.0f, 1.0f), Vector3(4.0f, 5.0f, 1.0f)), 25.0f);
    EXPECT_FLOAT_EQ(Distance(Vector2(0.0f, 0.0f), Vector2(3.0f, 4.0f)), 5.0f);
}

TEST(VectorMath, MoveTowardsStepsAlongTheLineAndNeverOvershoots) {
    struct Case {
        Vector3 current, target;
        float maxDelta;
        Vector3 expected;
        const char* why;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 10}, 4.0f, {0, 0, 4}, "a full step"},
        {{0, 0, 0}, {3, 0, 4}, 2.5f, {1.5f, 0, 2}, "a step on a diagonal keeps the direction"},
        {{0, 0, 9}, {0, 0, 10}, 4.0f, {0, 0, 10}, "a step longer than the gap lands on the target"},
        {{1, 2, 3}, {1, 2, 3}, 4.0f, {1, 2, 3}, "already there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // On the diagonal the gap is 5, so a step of 2.5 goes half way, to (1.5, 0, 2). With no
        // gap there is no direction to divide out, and the target itself must come back.
        EXPECT_TRUE(Near(MoveTowards(c.current, c.target, c.maxDelta), c.expected));
    }
}

TEST(VectorMath, LerpClampsItsFactor) {
    const Vector3 a(0.0f, 10.0f, 0.0f);
    const Vector3 b(10.0f, 20.0f, -10.0f);
    EXPECT_TRUE(Near(Lerp(a, b, 0.5f), Vector3(5.0f, 15.0f, -5.0f)));
    EXPECT_TRUE(Near(Lerp(a, b, -3.0f), a));
    EXPECT_TRUE(Near(Lerp(a, b, 7.0f), b));
    // Without the clamp, factor 2 goes as far beyond b as b is from a.
    EXPECT_TRUE(Near(LerpUnclamped(a, b, 2.0f), Vector3(20.0f, 30.0f, -20.0f)));
}

TEST(VectorMath, CrossOfUpAndForwardIsTheRight) {
    EXPECT_TRUE(Near(Cross(Axis::Up, Axis::Forward), Axis::Right));
    const Vector3 forward = Normalized(Vector3(1.0f, 0.0f, 2.0f));
    // The order of the operands decides the side: up x forward is (z, 0, -x), and swapping them
    // would give the left.
    EXPECT_TRUE(Near(Cross(Axis::Up, forward), Vector3(forward.z, 0.0f, -forward.x)));
}

TEST(VectorMath, DotScaleAngleAndPlaneProjection) {
    EXPECT_FLOAT_EQ(Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
    EXPECT_TRUE(Near(Scale(Vector3(1, 2, 3), Vector3(2, 0, -1)), Vector3(2, 0, -3)));
    EXPECT_NEAR(Angle(Axis::Forward, Vector3(1, 0, 1)), 45.0f, 1e-4f);
    // A zero vector has no direction; the result is defined as 0 instead of a NaN from dividing by
    // its length.
    EXPECT_EQ(Angle(Vector3(0.0f), Axis::Up), 0.0f);
    // The normal has length 3, so its squared length 9 must be divided out. Leaving that out would
    // turn y into 5 - 15 x 3 = -40 instead of 0.
    EXPECT_TRUE(Near(ProjectOnPlane(Vector3(1, 5, 2), Vector3(0, 3, 0)), Vector3(1, 0, 2)));
}

}  // namespace
}  // namespace pimo::platform
