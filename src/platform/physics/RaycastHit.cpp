/*
 * Looks up a hit's object, transform and body through its collider at each call, so the answers
 * reflect the collider's state when asked, not when the ray was cast.
 */
#include "platform/physics/RaycastHit.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace pimo::platform
