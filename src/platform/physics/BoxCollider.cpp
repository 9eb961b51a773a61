/*
 * Builds the world box from the local centre and half the scaled size.
 */
#include "platform/physics/BoxCollider.hpp"

namespace pimo::platform {

WorldShape BoxCollider::ShapeAt(const WorldPose& pose) const {
    return WorldShape::Box(pose.TransformPoint(m_center), pose.rotation, pose.scale * m_size * 0.5f);
}

}  // namespace pimo::platform
