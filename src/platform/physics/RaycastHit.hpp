#pragma once
// What a ray cast found. The collider is borrowed: read the hit before the
// next frame's clean-up can destroy it.
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // unit, out of the surface that was hit
    float distance = 0.0f;  // from the ray origin, world units
    Collider* collider = nullptr;

    // The collider's object, transform and body; nullptr without a hit.
    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace pimo::platform
