#pragma once
// A 3D vector as the session stores it: an object with the float keys x, y, z.
#include "platform/json/JsonRecord.hpp"
#include "platform/math/MathTypes.hpp"

namespace pimo {

struct StoredVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    StoredVector3() = default;
    StoredVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    explicit StoredVector3(const platform::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    platform::Vector3 ToVector3() const { return {x, y, z}; }

    bool operator==(const StoredVector3&) const = default;

    PIMO_JSON_FIELDS(StoredVector3, x, y, z)
};

}  // namespace pimo
