#pragma once
// A box volume, oriented and scaled by its transform.
#include "platform/physics/Collider.hpp"

namespace pimo::platform {

class BoxCollider final : public Collider {
public:
    PIMO_COMPONENT(BoxCollider)
    BoxCollider() = default;
    explicit BoxCollider(const Vector3& size, const Vector3& center = Vector3(0.0f)) : m_center(center), m_size(size) {}

    // Centre in the object's local space.
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    // Full edge lengths in local units (before the transform's scale).
    const Vector3& size() const { return m_size; }
    void SetSize(const Vector3& size) { m_size = size; }

    WorldShape ShapeAt(const WorldPose& pose) const override;

private:
    Vector3 m_center{0.0f};
    Vector3 m_size{1.0f};
};

}  // namespace pimo::platform
