#pragma once
// A solid contact as one side of the pair sees it, passed to
// Component::OnCollisionEnter. Pointers are borrowed for the callback.
#include "platform/math/MathTypes.hpp"

namespace pimo::platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    Collider* thisCollider = nullptr;  // the receiver's own collider of the pair
    Rigidbody* rigidbody = nullptr;    // the other collider's body, or nullptr
    // The first contact point: the point of the other collider nearest the
    // centre of this side's collider.
    Vector3 contactPoint{0.0f};
    // The other body's velocity minus this side's (zero for no body).
    Vector3 relativeVelocity{0.0f};

    // The other collider's object and transform.
    GameObject& gameObject() const;
    Transform& transform() const;
};

}  // namespace pimo::platform
