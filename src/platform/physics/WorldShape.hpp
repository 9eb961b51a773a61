#pragma once
// A collider's shape placed in the world (an oriented box, a sphere or a
// capsule), with the exact ray, overlap and closest-point queries the
// physics world runs on it. Built fresh from the transforms for each query.
#include <optional>

#include "platform/math/MathTypes.hpp"
#include "platform/physics/Bounds.hpp"

namespace pimo::platform {

class Transform;

// World position, rotation and product of scales of a transform, composed
// in one walk up the tree (the same values Transform reports).
struct WorldPose {
    Vector3 position{0.0f};
    Quaternion rotation = kIdentity;
    Vector3 scale{1.0f};

    static WorldPose Of(const Transform& transform);
    Vector3 TransformPoint(const Vector3& local) const { return position + rotation * (scale * local); }
};

// Where a ray meets a shape.
struct ShapeHit {
    float distance = 0.0f;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // unit, pointing out of the shape
};

struct WorldShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Sphere;
    Vector3 center{0.0f};
    glm::mat3 basis{1.0f};      // box: unit axes as columns
    Vector3 halfExtents{0.0f};  // box
    float radius = 0.0f;        // sphere, capsule
    Vector3 segmentA{0.0f};     // capsule: ends of the core segment
    Vector3 segmentB{0.0f};

    static WorldShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
    static WorldShape Sphere(const Vector3& center, float radius);
    // The segment runs between the centres of the two end caps.
    static WorldShape Capsule(const Vector3& a, const Vector3& b, float radius);

    Bounds bounds() const;
    // The point of the shape nearest `point`; `point` itself when inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    // True when `point` lies strictly inside.
    bool ContainsStrictly(const Vector3& point) const;
    // First entry of the ray (unit direction) within maxDistance. A ray that
    // starts inside the shape misses it.
    std::optional<ShapeHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance) const;
};

// True when the shapes overlap with some depth; shapes that only touch do not.
bool Overlaps(const WorldShape& a, const WorldShape& b);

}  // namespace pimo::platform
