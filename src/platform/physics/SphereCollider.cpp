/*
 * Builds the world sphere from absolute scale and radius: radius 0.5 under scale (1, -3, 2) gives
 * 1.5.
 */
#include "platform/physics/SphereCollider.hpp"

#include <algorithm>
#include <cmath>

namespace pimo::platform {

WorldShape SphereCollider::ShapeAt(const WorldPose& pose) const {
    const Vector3 s = glm::abs(pose.scale);
    return WorldShape::Sphere(pose.TransformPoint(m_center), std::abs(m_radius) * std::max({s.x, s.y, s.z}));
}

}  // namespace pimo::platform
