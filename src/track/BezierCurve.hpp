#pragma once
// The path curve of a chunk: the line the hero follows through it, as a
// chain of points in the chunk's local space. The chunk template carries it
// on the same object as its chunk component. Walking it by distance belongs
// to the hero's movement.
#include <vector>

#include "platform/scene/Component.hpp"
#include "track/BezierPoint.hpp"

namespace pimo {

class BezierCurve final : public platform::Component {
public:
    PIMO_COMPONENT(BezierCurve)

    const std::vector<BezierPoint>& Points() const { return points; }
    bool Loop() const { return loop; }

    // Walking by distance, in the curve's local space. Until the curve maths
    // is in, the points are joined by straight segments.
    float TotalCurveLength() const;
    platform::Vector3 GetPointByDistance(float distance) const;
    // The unit direction at `distance`; zero for a curve of no length.
    platform::Vector3 GetDirectionByDistance(float distance) const;

    std::vector<BezierPoint> points;  // in order
    bool loop = false;                // closes from the last point back to the first
};

}  // namespace pimo
