/*
 * Ties a collider's life to the physics world and answers geometric questions about its single
 * shape. Construction and destruction keep the world's count of colliders, while enabling and
 * disabling enter and leave its registry. The queries rebuild the world shape from the current
 * transforms at each call.
 */
#include "platform/physics/Collider.hpp"

#include <cmath>

#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/GameObject.hpp"

namespace pimo::platform {

Collider::Collider() { PhysicsWorld::Instance().ColliderMade(); }

// Were the slot copied from an enabled collider, Register would take the copy as already present
// and skip it.
Collider::Collider(const Collider& other) : Component(other), m_isTrigger(other.m_isTrigger) {
    PhysicsWorld::Instance().ColliderMade();
}

Collider::~Collider() { PhysicsWorld::Instance().ColliderGone(); }

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->enabled() && !body->IsDestroyed())
                return body;
    return nullptr;
}

Bounds Collider::bounds() const { return worldShape().bounds(); }

Vector3 Collider::ClosestPoint(const Vector3& worldPoint) const { return worldShape().ClosestPoint(worldPoint); }

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const float len2 = glm::dot(ray.direction, ray.direction);
    // Written as a negated test so that a NaN length is refused too.
    if (!(len2 > 0.0f)) return false;
    const std::optional<ShapeHit> h = worldShape().Raycast(ray.origin, ray.direction / std::sqrt(len2), maxDistance);
    if (!h) return false;
    hit = {h->point, h->normal, h->distance, const_cast<Collider*>(this)};
    return true;
}

void Collider::OnEnable() { PhysicsWorld::Instance().Register(*this); }
void Collider::OnDisable() { PhysicsWorld::Instance().Unregister(*this); }

}  // namespace pimo::platform
