/*
 * Turns the local capsule into a world one, given by the centres of its two caps and a radius.
 */
#include "platform/physics/CapsuleCollider.hpp"

#include <algorithm>
#include <cmath>

namespace pimo::platform {

WorldShape CapsuleCollider::ShapeAt(const WorldPose& pose) const {
    const int axis = static_cast<int>(m_direction);
    const Vector3 s = glm::abs(pose.scale);
    const float crossScale = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = std::abs(m_radius) * crossScale;
    // Height 2 and radius 0.5 at scale 1 leave a half core of 0.5; a height under two radii leaves
    // 0, a sphere.
    const float halfCore = std::max(0.0f, std::abs(m_height) * s[axis] * 0.5f - radius);
    Vector3 localAxis{0.0f};
    localAxis[axis] = 1.0f;
    const Vector3 along = pose.rotation * localAxis * halfCore;
    const Vector3 center = pose.TransformPoint(m_center);
    return WorldShape::Capsule(center - along, center + along, radius);
}

}  // namespace pimo::platform
