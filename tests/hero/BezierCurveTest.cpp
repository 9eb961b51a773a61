/*
 * Checks the track's curve: its segment formula, its measured lengths, the lookup of points and
 * directions by distance, and the preparation of the control vectors. Most tests build a curve
 * from a list of points through one helper, which runs the update that the lookups depend on.
 * Expected values are worked out by hand on simple shapes, such as a corner of 40 and 30 units,
 * with a small tolerance for rounding. Degenerate and out-of-range input has its own cases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/math/VectorMath.hpp"
#include "support/HeadlessScene.hpp"
#include "track/BezierCurve.hpp"

using namespace pimo;
using platform::Vector3;

namespace {

// The update comes after the points and the loop flag are set, as it works out the lengths and
// controls from them. The curve belongs to `world`, so the reference is good as long as the world
// is.
BezierCurve& Curve(test::HeadlessScene& world, const std::vector<BezierPoint>& points, bool loop = false) {
    BezierCurve& curve = world.Create("Curve").AddComponent<BezierCurve>();
    curve.points = points;
    curve.loop = loop;
    curve.UpdateCurve();
    return curve;
}

// The controls are offsets from the point and not positions. With both left at zero, the segments
// between such points are straight.
BezierPoint P(float x, float z, const Vector3& prev = Vector3(0.0f), const Vector3& next = Vector3(0.0f)) {
    return BezierPoint(Vector3(x, 0.0f, z), prev, next);
}

void ExpectNear(const Vector3& got, const Vector3& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

}  // namespace

TEST(BezierCurve, TheSegmentFormulaBulgesByBothControlsNotTheTextbookCubic) {
    test::HeadlessScene world;
    // Controls pull sideways: at t the bulge is t(1 - t)(P.next + Q.prev).
    BezierCurve& curve = Curve(world, {P(0, 0, Vector3(-4, 0, 0), Vector3(4, 0, 0)), P(0, 10, Vector3(4, 0, 0), Vector3(-4, 0, 0))});
    ExpectNear(curve.SegmentPoint(0, 0.0f), Vector3(0, 0, 0));
    ExpectNear(curve.SegmentPoint(0, 1.0f), Vector3(0, 0, 10));
    // The controls that face each other add up to 4 + 4 = 8, so the bulge at the middle is 0.25 *
    // 8 = 2. A textbook cubic with the same controls would reach 3.
    ExpectNear(curve.SegmentPoint(0, 0.5f), Vector3(0.25f * 8.0f, 0, 5));
    ExpectNear(curve.SegmentPoint(0, 0.25f), Vector3(0.1875f * 8.0f, 0, 2.5f));
}

TEST(BezierCurve, LengthsAreTenSampleSumsPerSegment) {
    test::HeadlessScene world;
    // Three points on an open curve make two segments, 40 and 30 long.
    BezierCurve& straight = Curve(world, {P(0, 0), P(0, 40), P(30, 40)});
    ASSERT_EQ(straight.CurveLengths.size(), 2u);
    EXPECT_FLOAT_EQ(straight.CurveLengths[0], 40.0f) << "a straight segment measures its chord";
    EXPECT_FLOAT_EQ(straight.CurveLengths[1], 30.0f);
    EXPECT_FLOAT_EQ(straight.TotalCurveLength, 70.0f);

    BezierCurve& bent = Curve(world, {P(0, 0, Vector3(-4, 0, 0), Vector3(4, 0, 0)), P(0, 10, Vector3(4, 0, 0), Vector3(-4, 0, 0))});
    float sum = 0.0f;
    Vector3 previous(0.0f);
    // Repeats the measurement: ten chords between samples at t = 0.1, 0.2 and so on up to 1,
    // starting from the first point. The sum is the expected length, not the exact arc length, so
    // another sample count would break the equality.
    for (int b = 1; b <= 10; ++b) {
        const Vector3 sample = bent.SegmentPoint(0, b / 10.0f);
        sum += platform::Distance(sample, previous);
        previous = sample;
    }
    EXPECT_FLOAT_EQ(bent.TotalCurveLength, sum);
    EXPECT_GT(bent.TotalCurveLength, 10.0f);

    BezierCurve& loop = Curve(world, {P(0, 0), P(0, 10), P(10, 10)}, true);
    ASSERT_EQ(loop.CurveLengths.size(), 3u) << "a loop has as many segments as points";
    // From (10, 10) back to (0, 0) is the square root of 100 + 100.
    EXPECT_NEAR(loop.CurveLengths[2], std::sqrt(200.0f), 1e-4f) << "the last segment ends at point 0";
}

TEST(BezierCurve, PointsAndDirectionsByDistance) {
    test::HeadlessScene world;
    BezierCurve& curve = Curve(world, {P(0, 0), P(0, 40), P(30, 40)});
    // Directions come from two samples this far apart, a thousandth of the curve: 70 / 1000 = 0.07
    // here. The second sample normally lies behind the given distance, but ahead of it when the
    // distance is under one step.
    const float step = curve.TotalCurveLength / 1000.0f;
    struct Case {
        float distance;
        Vector3 point;
        Vector3 direction;
        const char* why;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 0}, {0, 0, 1}, "the start looks forward"},
        {20.0f, {0, 0, 20}, {0, 0, 1}, "inside the first segment"},
        {40.0f, {0, 0, 40}, {0, 0, 1}, "the corner: the first segment's end, looking back"},
        {55.0f, {15, 0, 40}, {1, 0, 0}, "inside the second segment"},
        {70.0f, {30, 0, 40}, {1, 0, 0}, "the end"},
        {500.0f, {30, 0, 40}, {0, 0, 0}, "beyond the end both samples coincide"},
        {-5.0f, {0, 0, -5}, {0, 0, 1}, "a negative distance extrapolates the first segment"},
        {0.5f * step, {0, 0, 0.5f * step}, {0, 0, 1}, "below one step the direction looks ahead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ExpectNear(curve.GetPointByDistance(c.distance), c.point);
        ExpectNear(curve.GetDirectionByDistance(c.distance), c.direction);
    }
    // Progress is a share of the total length: 0.5 * 70 = 35, still on the first segment of 40.
    ExpectNear(curve.GetPointByProgress(0.5f), Vector3(0, 0, 35));
    ExpectNear(curve.GetDirectionByProgress(1.0f), Vector3(1, 0, 0));
}

// Repeated points make segments of length zero, where the share of the way along a segment would
// be 0 / 0. The walk has to skip them or stop there and still give a point.
TEST(BezierCurve, DegenerateCurvesGiveAPointInsteadOfDividingByZero) {
    test::HeadlessScene world;
    struct Case {
        std::vector<BezierPoint> points;
        float distance;
        Vector3 want;
        const char* why;
    };
    const Case cases[] = {
        {{P(0, 0), P(0, 0), P(0, 10)}, 0.0f, {0, 0, 0}, "a zero-length first segment"},
        {{P(0, 0), P(0, 0), P(0, 10)}, 4.0f, {0, 0, 4}, "walked past"},
        {{P(0, 0), P(0, 10), P(0, 10)}, 10.0f, {0, 0, 10}, "a zero-length last segment ends the walk"},
        {{P(0, 0), P(0, 10), P(0, 10)}, 25.0f, {0, 0, 10}, "also beyond the end"},
        {{P(3, 3), P(3, 3)}, 1.0f, {3, 0, 3}, "a curve of one repeated point"},
        {{P(5, 5)}, 1.0f, {5, 0, 5}, "a single point has no segment"},
        {{}, 1.0f, {0, 0, 0}, "no point at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        BezierCurve& curve = Curve(world, c.points);
        ExpectNear(curve.GetPointByDistance(c.distance), c.want);
        // The direction may be zero where no two samples differ, so the test asks just that it is
        // a number.
        const Vector3 direction = curve.GetDirectionByDistance(c.distance);
        EXPECT_FALSE(std::isnan(direction.x) || std::isnan(direction.z));
    }
}

TEST(BezierCurve, PreparationPutsEachPointsControlsOnOneLine) {
    test::HeadlessScene world;
    // The two controls start out at an angle to each other, so the update has to turn them before
    // they can lie on one line.
    BezierPoint bent(Vector3(0, 0, 10), Vector3(-1, 0, -3), Vector3(2, 0, 0));
    BezierCurve& curve = Curve(world, {P(0, 0), bent, P(0, 20)});
    const BezierPoint& p = curve.points[1];
    EXPECT_EQ(p.PrevPointPosition, Vector3(0, 0, 0));
    EXPECT_EQ(p.NextPointPosition, Vector3(0, 0, 20));
    const Vector3 prev = platform::Normalized(p.controlToPrevPointVector);
    const Vector3 next = platform::Normalized(p.controlToNextPointVector);
    ExpectNear(prev, -next);
    // The stored length has to match the vector after the turn.
    EXPECT_NEAR(platform::Magnitude(p.controlToNextPointVector), p.controlToNextPointLength, 1e-5f);
    EXPECT_EQ(curve.points[0].PrevPointPosition, Vector3(0, 0, 20)) << "the ends wrap around on an open curve";

    // Both controls point sideways with length 3. The request turns them toward the neighbouring
    // points along z and keeps that length, giving 3 forward and 3 back.
    BezierPoint straighten(Vector3(0, 0, 10), Vector3(3, 0, 0), Vector3(-3, 0, 0));
    straighten.makeControlToNextPointStraight = true;
    BezierCurve& aimed = Curve(world, {P(0, 0), straighten, P(0, 20)});
    ExpectNear(aimed.points[1].controlToNextPointVector, Vector3(0, 0, 3));
    ExpectNear(aimed.points[1].controlToPrevPointVector, Vector3(0, 0, -3));
    EXPECT_FALSE(aimed.points[1].makeControlToNextPointStraight) << "a one-shot request";

    BezierPoint shorter(Vector3(0, 0, 10), Vector3(0, 0, -4), Vector3(0, 0, 4));
    // The vector given above is 4 long, but the length field set here decides: -2 is raised to 0
    // and the vector shrinks to nothing.
    shorter.controlToPrevPointLength = -2.0f;
    BezierCurve& clamped = Curve(world, {P(0, 0), shorter, P(0, 20)});
    EXPECT_EQ(clamped.points[1].controlToPrevPointVector, Vector3(0.0f)) << "a negative length counts as 0";
}

TEST(BezierCurve, TheAuthoringDefaultRunsTenUnitsAlongTheObjectsForward) {
    test::HeadlessScene world;
    BezierCurve& curve = world.Create("Curve").AddComponent<BezierCurve>();
    // No separate update is called here, so Reset has to measure the curve itself for the length
    // check below to pass.
    curve.Reset();
    ASSERT_EQ(curve.points.size(), 2u);
    ExpectNear(curve.points[0].localPosition, Vector3(0, 0, -5));
    ExpectNear(curve.points[1].localPosition, Vector3(0, 0, 5));
    EXPECT_GT(curve.TotalCurveLength, 0.0f);
}
