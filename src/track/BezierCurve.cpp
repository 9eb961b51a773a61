/*
 * Keeps a curve through a list of points and maps a travelled distance to a position and a
 * direction on it. UpdateCurve refreshes each point's neighbours and then measures the segments;
 * the distance queries read those stored lengths, so it has to run again after the points change.
 */
#include "track/BezierCurve.hpp"

#include <algorithm>

#include "core/PimoDebugger.hpp"
#include "platform/math/VectorMath.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo {

using platform::Vector3;

// Three points make two segments on an open curve and three on a loop, where the last one leads
// back to the first point.
int BezierCurve::segmentCount() const {
    const int n = static_cast<int>(points.size());
    if (loop) return n;
    return n < 2 ? 0 : n - 1;
}

Vector3 BezierCurve::SegmentPoint(int index, float t) const {
    const int n = static_cast<int>(points.size());
    const BezierPoint& p = points[static_cast<std::size_t>(index)];
    const BezierPoint& q = points[static_cast<std::size_t>((index + 1) % n)];
    const Vector3 a = p.localPosition + t * p.controlToNextPointVector;
    const Vector3 b = q.localPosition + (1.0f - t) * q.controlToPrevPointVector;
    // At t = 0 this is exactly p and at t = 1 exactly q, because each handle's share has shrunk to
    // nothing at its own end.
    return a + t * (b - a);
}

void BezierCurve::UpdateCurve() {
    const int n = static_cast<int>(points.size());
    for (int k = 0; k < n; ++k) {
        BezierPoint& point = points[static_cast<std::size_t>(k)];
        // The ends wrap around even on an open curve.
        point.PrevPointPosition = points[static_cast<std::size_t>((k - 1 + n) % n)].localPosition;
        point.NextPointPosition = points[static_cast<std::size_t>((k + 1) % n)].localPosition;
        point.Validate();
    }
    UpdateCurveLength();
}

void BezierCurve::UpdateCurveLength() {
    const int segments = segmentCount();
    CurveLengths.assign(static_cast<std::size_t>(segments), 0.0f);
    TotalCurveLength = 0.0f;
    for (int k = 0; k < segments; ++k) {
        Vector3 previous = points[static_cast<std::size_t>(k)].localPosition;
        float length = 0.0f;
        // Sums straight chords between samples, so the result approximates the arc length.
        // Sampling starts at 1 because `previous` already holds the segment's start.
        for (int b = 1; b <= MeasurementCurvePointsCount; ++b) {
            const Vector3 sample = SegmentPoint(k, static_cast<float>(b) / MeasurementCurvePointsCount);
            length += platform::Distance(sample, previous);
            previous = sample;
        }
        CurveLengths[static_cast<std::size_t>(k)] = length;
        TotalCurveLength += length;
    }
}

Vector3 BezierCurve::GetPointByDistance(float distance) const {
    const int last = static_cast<int>(CurveLengths.size()) - 1;
    // The second test catches points removed since the last measurement, when the stored lengths
    // would lead past the list.
    if (last < 0 || last >= segmentCount()) {
        // Fewer than two points (or never measured): there is no segment to walk.
        PimoDebugger::PrintWarning("BezierCurve without segments");
        return points.empty() ? Vector3(0.0f) : points.front().localPosition;
    }
    // Distances beyond the end stay at the end, on a loop too. With lengths 4 and 6, distance 7
    // leaves 3 in the second segment, so t is 0.5.
    float d = std::min(distance, TotalCurveLength);
    int i = 0;
    // The walk stops on the last segment: rounding can leave d a hair above
    // its length, and a zero-length last segment would never be left.
    while (i < last && d > CurveLengths[static_cast<std::size_t>(i)]) {
        d -= CurveLengths[static_cast<std::size_t>(i)];
        ++i;
    }
    const float length = CurveLengths[static_cast<std::size_t>(i)];
    // A zero-length segment is a single point.
    const float t = length > 0.0f ? d / length : 0.0f;
    return SegmentPoint(i, t);
}

Vector3 BezierCurve::GetDirectionByDistance(float distance) const {
    const float step = TotalCurveLength / 1000.0f;
    const Vector3 here = GetPointByDistance(distance);
    // Near the start it looks ahead, elsewhere back, so the direction follows increasing distance
    // either way. Looking ahead at the very end would be clamped to the same point and give no
    // direction.
    if (distance < step) return platform::Normalized(GetPointByDistance(distance + step) - here);
    return platform::Normalized(here - GetPointByDistance(distance - step));
}

void BezierCurve::Reset() {
    const Vector3 forward = transform().forward();
    // Leaves two points with handles facing each other along one line, which makes a straight
    // segment.
    points.clear();
    points.emplace_back(-5.0f * forward, forward, -forward);
    points.emplace_back(5.0f * forward, -forward, forward);
    UpdateCurve();
}

}  // namespace pimo
