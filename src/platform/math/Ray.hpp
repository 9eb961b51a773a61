#pragma once
// A half-line from `origin` along the unit vector `direction`.
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction = Axis::Forward;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace pimo::platform
