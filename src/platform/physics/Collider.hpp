#pragma once
// Base of the physics shapes: a solid or trigger volume that takes its
// object's layer and world pose (rotation and scale included). Only enabled
// colliders on active objects exist for contacts and ray casts.
#include <cstdint>

#include "platform/physics/Bounds.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/physics/WorldShape.hpp"
#include "platform/math/Ray.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {

class Rigidbody;

class Collider : public Component {
public:
    // The physics world keeps room for every collider made (see PhysicsWorld::ColliderMade).
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) { m_isTrigger = trigger; }

    // The nearest enabled Rigidbody on this object or an ancestor.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape, from the current transforms.
    Bounds bounds() const;
    // The point of the shape nearest `worldPoint` (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& worldPoint) const;
    // This collider alone; the direction need not be unit. A ray that starts
    // inside misses.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

    // The shape in the world, from the current transforms.
    WorldShape worldShape() const { return ShapeAt(WorldPose::Of(transform())); }
    virtual WorldShape ShapeAt(const WorldPose& pose) const = 0;

    // Registration with the physics world follows the enabled state.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    bool m_isTrigger = false;
    // Live state, kept by the physics world (never copied).
    std::uint64_t m_serial = 0;      // order of first registration; 0 = never
    std::uint32_t m_generation = 0;  // +1 at every registration
    std::int64_t m_slot = -1;        // index in the world's registry, -1 when absent
    bool m_reportedBadPose = false;  // a pose out of range was logged once
};

}  // namespace pimo::platform
