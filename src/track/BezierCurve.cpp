#include "track/BezierCurve.hpp"

#include <algorithm>

#include "platform/math/VectorMath.hpp"

namespace pimo {

float BezierCurve::TotalCurveLength() const {
    float total = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += platform::Distance(points[i - 1].localPosition, points[i].localPosition);
    return total;
}

platform::Vector3 BezierCurve::GetPointByDistance(float distance) const {
    if (points.empty()) return platform::Vector3(0.0f);
    float d = std::max(distance, 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const platform::Vector3& a = points[i - 1].localPosition;
        const platform::Vector3& b = points[i].localPosition;
        const float length = platform::Distance(a, b);
        if (d <= length && length > 0.0f) return a + (b - a) * (d / length);
        d -= length;
    }
    return points.back().localPosition;
}

platform::Vector3 BezierCurve::GetDirectionByDistance(float distance) const {
    const float total = TotalCurveLength();
    if (total <= 0.0f) return platform::Vector3(0.0f);
    const float step = total / 1000.0f;
    const platform::Vector3 here = GetPointByDistance(distance);
    const platform::Vector3 delta = distance < step ? GetPointByDistance(distance + step) - here
                                                    : here - GetPointByDistance(distance - step);
    return platform::Normalized(delta);
}

}  // namespace pimo
