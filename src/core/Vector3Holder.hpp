#pragma once
// Three coordinates kept at two decimals (ties to even), as area data stores them.
#include "platform/json/JsonRecord.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo {

struct Vector3Holder {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    Vector3Holder() = default;
    Vector3Holder(float x, float y, float z);
    explicit Vector3Holder(const platform::Vector3& v) : Vector3Holder(v.x, v.y, v.z) {}

    float X() const { return static_cast<float>(x); }
    float Y() const { return static_cast<float>(y); }
    float Z() const { return static_cast<float>(z); }
    platform::Vector3 Vector3() const { return {X(), Y(), Z()}; }
    void SetVector3(const platform::Vector3& v);
    // Rounds the stored values again (after reading area data).
    void ResetPrecision();
    static Vector3Holder One() { return {1.0f, 1.0f, 1.0f}; }

    // Two decimals, midpoints to the even digit.
    static double Round2(double value);

    PIMO_JSON_FIELDS(Vector3Holder, x, y, z)
};

}  // namespace pimo
