#pragma once
// A capsule volume: a cylinder with half-sphere caps along one local axis,
// oriented and scaled by its transform.
#include "platform/physics/Collider.hpp"

namespace pimo::platform {

class CapsuleCollider final : public Collider {
public:
    PIMO_COMPONENT(CapsuleCollider)
    enum class Direction { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Direction direction = Direction::Y,
                    const Vector3& center = Vector3(0.0f))
        : m_center(center), m_radius(radius), m_height(height), m_direction(direction) {}

    // Centre in the object's local space.
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    // Local units; the radius scales with the larger of the two cross axes.
    float radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    // End to end, caps included, in local units; never shorter than two radii.
    float height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    // The local axis the capsule lies along.
    Direction direction() const { return m_direction; }
    void SetDirection(Direction direction) { m_direction = direction; }

    WorldShape ShapeAt(const WorldPose& pose) const override;

private:
    Vector3 m_center{0.0f};
    float m_radius = 0.5f;
    float m_height = 2.0f;
    Direction m_direction = Direction::Y;
};

}  // namespace pimo::platform
