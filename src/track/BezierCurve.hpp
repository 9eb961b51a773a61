#pragma once
// The path curve of a chunk: the line the hero follows through it, as a
// chain of points in the curve object's local space. Each segment is
// measured once (ten samples); afterwards the curve answers the point and
// the direction at a distance along it, both in local space.
//
// Segment k runs from point k to point k + 1 (and from the last point back
// to the first when `loop` is set). At fraction t between P and Q:
//   A = P + t * P.next, B = Q + (1 - t) * Q.prev, point = A + t * (B - A).
#include <vector>

#include "platform/scene/Component.hpp"
#include "track/BezierPoint.hpp"

namespace pimo {

class BezierCurve final : public platform::Component {
public:
    PIMO_COMPONENT(BezierCurve)

    static constexpr int MeasurementCurvePointsCount = 10;  // samples per segment

    // --- set-up ---
    // Measures at creation.
    void Awake() override { UpdateCurve(); }
    // Fills in each point's neighbours, validates its controls, then measures.
    void UpdateCurve();
    // The authoring default: two points 5 units either side of the object
    // along its forward axis, controls pointing along the road.
    void Reset();

    // --- lookups (local space; they change nothing) ---
    // `distance` is capped at the total length, not raised to 0: a negative
    // distance evaluates the first segment at a negative fraction.
    platform::Vector3 GetPointByDistance(float distance) const;
    platform::Vector3 GetPointByProgress(float progress) const { return GetPointByDistance(progress * TotalCurveLength); }
    // Unit direction: one thousandth of the length ahead near the start,
    // behind elsewhere; the zero vector where the two samples coincide.
    platform::Vector3 GetDirectionByDistance(float distance) const;
    platform::Vector3 GetDirectionByProgress(float progress) const {
        return GetDirectionByDistance(progress * TotalCurveLength);
    }
    // The segment formula for segment `index` at fraction t.
    platform::Vector3 SegmentPoint(int index, float t) const;
    int segmentCount() const;

    const std::vector<BezierPoint>& Points() const { return points; }
    bool Loop() const { return loop; }

    std::vector<BezierPoint> points;  // in order (setting)
    bool loop = false;                // closes from the last point back to the first (setting)
    std::vector<float> CurveLengths;  // measured length of each segment
    float TotalCurveLength = 0.0f;    // sum of CurveLengths
    std::vector<platform::Vector3> CurvePreviewPoints;  // authoring preview; not computed here

private:
    void UpdateCurveLength();
};

}  // namespace pimo
