#pragma once
// Rotation helpers: look and from-to rotations, interpolation, angles.
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

// Rotation that turns +z onto `forward` and +y as close to `up` as it can.
// A (near) zero forward gives `fallback`; an up parallel to forward gives the
// shortest turn from +z onto forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up, const Quaternion& fallback = kIdentity);

// Shortest turn that takes the direction `from` onto `to`; identity if either
// is zero. Opposite directions turn 180 degrees about an axis normal to them.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// Normalised linear interpolation on the shortest path, t clamped to [0, 1].
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t);
// Spherical interpolation on the shortest path, t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

float Dot(const Quaternion& a, const Quaternion& b);
// Angle in degrees of the turn from a to b, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& rotation);
// Unit-length copy; a zero quaternion gives identity.
Quaternion Normalized(const Quaternion& rotation);
// The vector turned by the rotation (rotation * v).
Vector3 RotateVector(const Quaternion& rotation, const Vector3& v);

}  // namespace pimo::platform
