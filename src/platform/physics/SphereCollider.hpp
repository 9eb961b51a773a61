#pragma once
// A sphere volume; its radius grows with the largest axis of the transform's scale.
#include "platform/physics/Collider.hpp"

namespace pimo::platform {

class SphereCollider final : public Collider {
public:
    PIMO_COMPONENT(SphereCollider)
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vector3& center = Vector3(0.0f)) : m_center(center), m_radius(radius) {}

    // Centre in the object's local space.
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    // Local units, before the transform's scale.
    float radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    WorldShape ShapeAt(const WorldPose& pose) const override;

private:
    Vector3 m_center{0.0f};
    float m_radius = 0.5f;
};

}  // namespace pimo::platform
