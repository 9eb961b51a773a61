#pragma once
// Vector and rotation types of the engine, on glm.
//
// Frame: +y up, +z forward, +x right. A yaw of +90 degrees turns +z into +x;
// a positive turn about +x tilts +z downward. Euler angles are in degrees and
// apply z, then x, then y (q = Ry * Rx * Rz); read back they lie in [0, 360).
#define GLM_FORCE_XYZW_ONLY
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pimo::platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace Axis

inline const Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation of `degrees` about `axis` (any length but zero). Inline: spinning
// things call it every frame, and unit axes skip the square root.
inline Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float length2 = glm::dot(axis, axis);
    const Vector3 unit = std::abs(length2 - 1.0f) <= 1e-6f ? axis : axis / std::sqrt(length2);
    const float half = glm::radians(degrees) * 0.5f;
    const float s = std::sin(half);
    return {std::cos(half), unit.x * s, unit.y * s, unit.z * s};
}
// Rotation from Euler angles in degrees (z, then x, then y).
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// Euler angles in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);

}  // namespace pimo::platform
