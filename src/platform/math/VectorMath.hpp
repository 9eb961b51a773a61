#pragma once
// Vector helpers on the engine's glm types (lengths, lerps, steps, products).
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

// Vectors shorter than this normalise to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;

float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector2& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);
float SqrDistance(const Vector2& a, const Vector2& b);
float SqrDistance(const Vector3& a, const Vector3& b);

// Unit vector along v; a (near) zero vector gives zero.
Vector2 Normalized(const Vector2& v);
Vector3 Normalized(const Vector3& v);

// Steps `current` toward `target` by at most `maxDistanceDelta`, never past it.
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);

// a + (b - a) * t with t clamped to [0, 1].
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);

float Dot(const Vector2& a, const Vector2& b);
float Dot(const Vector3& a, const Vector3& b);
// In the engine's frame Cross(Axis::Up, forward) is the right of forward.
Vector3 Cross(const Vector3& a, const Vector3& b);
// Component-wise product.
Vector2 Scale(const Vector2& a, const Vector2& b);
Vector3 Scale(const Vector3& a, const Vector3& b);

// Unsigned angle between two directions in degrees, 0 if either is zero.
float Angle(const Vector3& from, const Vector3& to);
// v without its component along `normal` (any length but zero).
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);

}  // namespace pimo::platform
