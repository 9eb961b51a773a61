#pragma once
// One point of a chunk's path curve with its two control vectors, in the
// curve object's local space.
#include "platform/math/MathTypes.hpp"

namespace pimo {

struct BezierPoint {
    platform::Vector3 localPosition{0.0f};
    platform::Vector3 controlToPrevPointVector{0.0f};
    platform::Vector3 controlToNextPointVector{0.0f};

    BezierPoint() = default;
    BezierPoint(const platform::Vector3& position, const platform::Vector3& toPrev, const platform::Vector3& toNext)
        : localPosition(position), controlToPrevPointVector(toPrev), controlToNextPointVector(toNext) {}
};

}  // namespace pimo
