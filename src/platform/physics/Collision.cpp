/*
 * Both accessors go through the other collider, so they need that pointer to be set.
 */
#include "platform/physics/Collision.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

GameObject& Collision::gameObject() const { return collider->gameObject(); }
Transform& Collision::transform() const { return collider->transform(); }

}  // namespace pimo::platform
