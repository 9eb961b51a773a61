/*
 * Builds rotations from directions, blends between them and measures the angle separating them.
 * The direction functions normalise their input first and treat a zero result as a special case,
 * since no turn can be derived from it. LookRotation falls back on FromToRotation, and Slerp on
 * Nlerp, where their own formula breaks down. Both blends rely on q and -q being the same
 * rotation.
 */
#include "platform/math/QuaternionMath.hpp"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.hpp"
#include "platform/math/VectorMath.hpp"

namespace pimo::platform {
namespace {

// Any unit vector normal to the unit vector v.
Vector3 AnyNormal(const Vector3& v) {
    // The cross product vanishes for parallel vectors, so +x is used only while v is clearly off
    // the x axis.
    const Vector3 other = std::abs(v.x) < 0.9f ? Axis::Right : Axis::Up;
    return Normalized(Cross(v, other));
}

}  // namespace

Quaternion LookRotation(const Vector3& forward, const Vector3& up, const Quaternion& fallback) {
    const Vector3 f = Normalized(forward);
    if (f == Vector3(0.0f)) return fallback;
    // The order of the operands matters: up x forward gives +x for +y and +z, and swapping them
    // would mirror the basis.
    const Vector3 right = Normalized(Cross(up, f));
    if (right == Vector3(0.0f)) return FromToRotation(Axis::Forward, f);
    const Vector3 trueUp = Cross(f, right);
    const glm::mat3 basis(right, trueUp, f);  // columns: where +x, +y, +z go
    return Normalized(glm::quat_cast(basis));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return kIdentity;
    const float cosine = Dot(a, b);
    if (cosine < -0.999999f) {
        const Vector3 axis = AnyNormal(a);
        // Near 180 degrees both 1 + cosine and the cross product approach zero, leaving nothing to
        // normalise. A half turn has w = cos(90) = 0 and the axis as its vector part.
        return Quaternion(0.0f, axis.x, axis.y, axis.z);
    }
    // Half-way quaternion: (1 + cos, a x b) normalised is the turn by the angle.
    const Vector3 axis = Cross(a, b);
    // From +x to +y this is w = 1, z = 1 before normalising, so 0.707 each: 90 degrees about +z.
    return Normalized(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // A negative dot means b lies on the far side; negating it keeps the rotation and takes the
    // shorter way.
    const Quaternion target = Dot(a, b) < 0.0f ? -b : b;
    return Normalized(a * (1.0f - t) + target * t);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    Quaternion target = b;
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        target = -b;
        cosine = -cosine;
    }
    // Also keeps the divisions by sinTheta below away from zero.
    if (cosine > 0.9995f) return Nlerp(a, target, t);  // nearly equal: the chord is the arc
    const float theta = std::acos(std::min(cosine, 1.0f));
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalized(a * wa + target * wb);
}

float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }

float Angle(const Quaternion& a, const Quaternion& b) {
    // atan2 of the relative turn keeps small angles exact, where acos(dot) does not.
    const Quaternion turn = Inverse(Normalized(a)) * Normalized(b);
    const float sinHalf = glm::length(Vector3(turn.x, turn.y, turn.z));
    // The vector part has length sin(angle / 2), hence the doubling. The absolute value of w makes
    // q and -q give the same angle, at most 180.
    return 2.0f * std::atan2(sinHalf, std::abs(turn.w)) * Mathf::Rad2Deg;
}

Quaternion Inverse(const Quaternion& rotation) { return glm::inverse(rotation); }

Quaternion Normalized(const Quaternion& rotation) {
    const float length = std::sqrt(Dot(rotation, rotation));
    if (length < 1e-12f) return kIdentity;
    return rotation * (1.0f / length);
}

// glm's product assumes a unit quaternion; another length would distort the vector as well as turn
// it.
Vector3 RotateVector(const Quaternion& rotation, const Vector3& v) { return rotation * v; }

}  // namespace pimo::platform
