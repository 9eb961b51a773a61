#include "core/Vector3Holder.hpp"

#include <cmath>

namespace pimo {

double Vector3Holder::Round2(double value) {
    // nearbyint rounds ties to even in the default rounding mode.
    return std::nearbyint(value * 100.0) / 100.0;
}

Vector3Holder::Vector3Holder(float x_, float y_, float z_) : x(Round2(x_)), y(Round2(y_)), z(Round2(z_)) {}

void Vector3Holder::SetVector3(const platform::Vector3& v) {
    x = Round2(v.x);
    y = Round2(v.y);
    z = Round2(v.z);
}

void Vector3Holder::ResetPrecision() {
    x = Round2(x);
    y = Round2(y);
    z = Round2(z);
}

}  // namespace pimo
