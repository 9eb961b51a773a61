/*
 * Wraps glm for 2D and 3D vectors, with normalising and stepping each written once as a file-local
 * template that both overloads share. Lerp clamps t and hands over to LerpUnclamped, while squared
 * distances and angles build on SqrMagnitude. No state is kept, so the functions can be called in
 * any order.
 */
#include "platform/math/VectorMath.hpp"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.hpp"

namespace pimo::platform {
namespace {

template <typename V>
V NormalizedOf(const V& v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : V(0.0f);
}

template <typename V>
V MoveTowardsOf(const V& current, const V& target, float maxDistanceDelta) {
    const V delta = target - current;
    const float distance = glm::length(delta);
    // The zero test matters for a negative maxDistanceDelta, where the second test fails and the
    // division below would be 0/0. From 0 towards 10, a step of 3 gives 3 and a step of 12 gives
    // exactly the target.
    if (distance == 0.0f || distance <= maxDistanceDelta) return target;
    return current + delta / distance * maxDistanceDelta;
}

}  // namespace

float Magnitude(const Vector2& v) { return glm::length(v); }
float Magnitude(const Vector3& v) { return glm::length(v); }
float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
float Distance(const Vector2& a, const Vector2& b) { return glm::length(b - a); }
float Distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }
float SqrDistance(const Vector2& a, const Vector2& b) { return SqrMagnitude(b - a); }
float SqrDistance(const Vector3& a, const Vector3& b) { return SqrMagnitude(b - a); }

Vector2 Normalized(const Vector2& v) { return NormalizedOf(v); }
Vector3 Normalized(const Vector3& v) { return NormalizedOf(v); }

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsOf(current, target, maxDistanceDelta);
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsOf(current, target, maxDistanceDelta);
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
Vector2 Scale(const Vector2& a, const Vector2& b) { return a * b; }
Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

float Angle(const Vector3& from, const Vector3& to) {
    // One square root serves both lengths: (3,0,0) and (0,4,0) give sqrt(9 * 16) = 12.
    const float lengths = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient for parallel vectors just past 1, where acos gives NaN.
    const float cosine = std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    const float lengthSquared = SqrMagnitude(normal);
    if (lengthSquared == 0.0f) return v;
    // Dividing by the squared length allows a normal of any length: v (1,2,0) and normal (0,2,0)
    // give 4 / 4 = 1, leaving (1,0,0).
    return v - normal * (Dot(v, normal) / lengthSquared);
}

}  // namespace pimo::platform
