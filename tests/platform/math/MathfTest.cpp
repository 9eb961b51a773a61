/*
 * Checks the scalar helpers of Mathf against hand-computed values, with weight on the edges:
 * factors outside 0 to 1, empty ranges, midpoints, negative input and values too large for an int.
 * All calls are static, and SmoothDamp is the one that keeps state between calls, in a velocity
 * variable owned by the caller.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/math/Mathf.hpp"

using pimo::platform::Mathf;

TEST(Mathf, LerpClampsItsFactorWhileLerpUnclampedExtrapolates) {
    // The unclamped result is 10 + 40 * t, so -1 gives -30 and 2 gives 90.
    struct Case {
        float t, clamped, unclamped;
        const char* why;
    } cases[] = {
        {0.25f, 20.0f, 20.0f, "inside the range both agree"},
        {-1.0f, 10.0f, -30.0f, "below 0 the clamped lerp stays on a"},
        {2.0f, 50.0f, 90.0f, "above 1 the clamped lerp stays on b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 50.0f, c.t), c.clamped);
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 50.0f, c.t), c.unclamped);
    }
}

TEST(Mathf, InverseLerpIsClampedAndZeroForAnEmptyRange) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    // A descending range works too: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 0.0f), 0.0f);
    // Both ends are equal, so a plain division would be 0 / 0; the result has to be 0 instead of
    // NaN.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

TEST(Mathf, MoveTowardsStepsByTheLimitAndNeverOvershoots) {
    struct Case {
        float current, target, maxDelta, expected;
        const char* why;
    } cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f, "a full step up"},
        {10.0f, 0.0f, 3.0f, 7.0f, "a full step down"},
        {9.0f, 10.0f, 3.0f, 10.0f, "a step longer than the gap lands on the target"},
        {-9.0f, -10.0f, 3.0f, -10.0f, "the same going down"},
        {4.0f, 4.0f, 1.0f, 4.0f, "already there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    }
}

TEST(Mathf, RoundingSendsMidpointsToTheEvenNeighbour) {
    // Rounding halves away from zero would fail on 0.5, 2.5 and their negatives. 8388609 is 2^23 +
    // 1, where floats have no fraction bits left, so adding 0.5 before a floor could move it to a
    // neighbour.
    struct Case {
        float value, expected;
        const char* why;
    } cases[] = {
        {0.5f, 0.0f, "midpoint to even zero"},
        {1.5f, 2.0f, "midpoint up to even"},
        {2.5f, 2.0f, "midpoint down to even"},
        {-0.5f, 0.0f, "negative midpoint to zero"},
        {-1.5f, -2.0f, "negative midpoint to even"},
        {-2.5f, -2.0f, "negative midpoint toward zero when that is even"},
        {2.4999f, 2.0f, "below the midpoint"},
        {2.5001f, 3.0f, "above the midpoint"},
        {-2.7f, -3.0f, "ordinary negative"},
        {8388609.0f, 8388609.0f, "large whole numbers stay put"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A result of -0.0 also passes for -0.5, since it compares equal to 0.0.
        EXPECT_EQ(Mathf::RoundHalfToEven(c.value), c.expected);
        EXPECT_EQ(Mathf::RoundHalfToEven(static_cast<double>(c.value)), static_cast<double>(c.expected));
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.expected));
    }
}

TEST(Mathf, IntConversionsRoundTheirOwnWayAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::TruncateToInt(-1.7f), -1);
    EXPECT_EQ(Mathf::TruncateToInt(1.7f), 1);
    // Converting an out-of-range float or a NaN to int is undefined behaviour in C++, so these
    // results depend on explicit handling: the nearest int limit, or 0 for NaN.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, RepeatPingPongAndDeltaAngleWrap) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 5.0f), 2.5f);
    // Wraps upward to -1 + 5 = 4, whereas std::fmod would keep the sign and give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 5.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    // The wave repeats every 4 units, twice the length, so 5 falls on the same point as 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 2.0f), 1.0f);
    // The raw difference is -340; adding a full turn gives the shorter way, 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // 540 is one and a half turns, and the half turn left over is reported as 180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
}

TEST(Mathf, ApproximatelyIsRelativeWithAFloorNearZero) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-7f));
    // The gap is a whole unit but only one ten-millionth of the values, so a fixed small tolerance
    // would refuse it.
    EXPECT_TRUE(Mathf::Approximately(1e7f, 1e7f + 1.0f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-4f));
}

TEST(Mathf, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(Mathf, SmoothDampSettlesOnTheTargetWithoutOvershootAndHonoursMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity is updated by the call and must be handed back on the next frame. 120
        // frames of 1/60 s make two seconds, well beyond the smoothing time of 0.3.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f) << "frame " << frame;
        ASSERT_GE(value, previous) << "frame " << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);

    float limited = 0.0f;
    float limitedVelocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
        limited = Mathf::SmoothDamp(limited, 100.0f, limitedVelocity, 0.1f, 1.0f / 60.0f, 5.0f);
    // 60 steps of 1/60 s at a maximum speed of 5 can cover at most 5 units; the lower bound shows
    // that the limit is nearly reached.
    EXPECT_LE(limited, 5.0f + 1e-3f) << "one second at 5 units/s";
    EXPECT_GT(limited, 4.0f);

    // A huge step lands on the target instead of past it.
    float jump = 0.0f;
    // A high starting speed towards the target makes overshooting likely in a single ten-second
    // step.
    float jumpVelocity = 50.0f;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(jump, 1.0f, jumpVelocity, 0.1f, 10.0f), 1.0f);
}
