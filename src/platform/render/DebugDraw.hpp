#pragma once
// Debug lines for development views; headless (and in every build today)
// they draw nothing.
#include "platform/math/MathTypes.hpp"
#include "platform/math/Color.hpp"

namespace pimo::platform {

class DebugDraw {
public:
    static void Line(const Vector3& /*from*/, const Vector3& /*to*/, const Color& /*rgba*/ = Color::White,
                     float /*seconds*/ = 0.0f) {}
    static void Ray(const Vector3& /*origin*/, const Vector3& /*direction*/, const Color& /*rgba*/ = Color::White,
                    float /*seconds*/ = 0.0f) {}
};

}  // namespace pimo::platform
