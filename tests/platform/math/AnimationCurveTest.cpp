/*
 * Checks how a curve turns a time into a value from its sorted keys. Between two keys the value
 * follows a cubic Hermite segment built from their values and tangents; outside the keys it holds
 * the nearest end value. The tests go from empty and single-key curves to hand-computed points,
 * infinite tangents and edits of the key list.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/math/AnimationCurve.hpp"

namespace pimo::platform {
namespace {

TEST(AnimationCurve, AnEmptyCurveIsZeroAndASingleKeyIsFlat) {
    const AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(empty.KeyCount(), 0u);
    EXPECT_EQ(empty.FirstKeyTime(), 0.0f);

    // A key lists time, value, incoming tangent and outgoing tangent. The slopes of 3 must have no
    // effect, since a lone key has no segment.
    const AnimationCurve single({{2.0f, 7.0f, 3.0f, 3.0f}});
    EXPECT_EQ(single.Evaluate(-5.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(2.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(9.0f), 7.0f);
}

TEST(AnimationCurve, LinearKeysGiveLinearValuesAndHoldOutsideTheKeys) {
    const AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    struct Case {
        float t, expected;
        const char* why;
    } cases[] = {
        {1.0f, 10.0f, "first key"},
        {1.5f, 12.5f, "a quarter of the way"},
        {2.0f, 15.0f, "half way"},
        {2.9f, 19.5f, "near the end"},
        {3.0f, 20.0f, "last key"},
        {0.0f, 10.0f, "before the first key: its value"},
        {-100.0f, 10.0f, "far before"},
        {7.0f, 20.0f, "after the last key: its value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(line.Evaluate(c.t), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, EachSegmentUsesItsOwnKeysTangents) {
    // Up at slope 1 to (1, 1), then down at slope -2 to (2, -1).
    const AnimationCurve tent({{0, 0, 1, 1}, {1, 1, 1, -2}, {2, -1, -2, -2}});
    EXPECT_NEAR(tent.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(tent.Evaluate(1.0f), 1.0f, 1e-6f);
    // A quarter past the middle key the value is 1 + 0.25 * -2 = 0.5. Using that key's incoming
    // slope of 1 would give a different result.
    EXPECT_NEAR(tent.Evaluate(1.25f), 0.5f, 1e-6f);
}

TEST(AnimationCurve, HermiteTangentsShapeTheSegment) {
    // Zero tangents: smoothstep 3s^2 - 2s^3.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.75f), 0.84375f, 1e-6f);

    // Equal values, leaving at slope 1 over a two-second span: the bump is
    // h10(s) * span * slope, so tangents are per time unit, not per segment.
    const AnimationCurve bump({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});
    // At s = 0.5, h10 is 0.125 - 0.5 + 0.5 = 0.125, and times the span of 2 that is 0.25. Leaving
    // out the span would halve it.
    EXPECT_NEAR(bump.Evaluate(1.0f), 0.25f, 1e-6f);
    EXPECT_NEAR(bump.Evaluate(0.5f), 2.0f * (0.015625f - 0.125f + 0.25f), 1e-6f);

    // An infinite tangent is a step: hold the earlier value to the next key.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, inf, 0.0f}});
    // Exact comparison, because a step must not blend at all; the new value starts at the key's
    // own time.
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStaySortedAndReportTheirRange) {
    // The keys are passed in the wrong order, and the indexes AddKey returns below are positions
    // in the sorted list.
    AnimationCurve curve({{3.0f, 30.0f, 0, 0}, {1.0f, 10.0f, 0, 0}});
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 1u);
    EXPECT_EQ(curve.AddKey(0.5f, 5.0f), 0u);
    ASSERT_EQ(curve.KeyCount(), 4u);
    EXPECT_EQ(curve.FirstKeyTime(), 0.5f);
    EXPECT_EQ(curve.LastKeyTime(), 3.0f);
    EXPECT_EQ(curve.Key(2).value, 20.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 20.0f);
    curve.RemoveKey(0);
    // An index past the end is ignored, so four keys become three and not two.
    curve.RemoveKey(99);
    EXPECT_EQ(curve.KeyCount(), 3u);
    EXPECT_EQ(curve.FirstKeyTime(), 1.0f);
}

TEST(AnimationCurve, ConstantCurveIsFlatEverywhere) {
    const AnimationCurve flat = AnimationCurve::Constant(0.0f, 1.0f, 0.4f);
    for (const float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_FLOAT_EQ(flat.Evaluate(t), 0.4f) << t;
}

}  // namespace
}  // namespace pimo::platform
