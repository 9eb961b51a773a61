/*
 * Picks a yaw from the figure's distance to the world origin, takes it at once when enabled and
 * turns toward it frame by frame afterwards.
 */
#include "hero/HeroFacing.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace pimo {

float HeroFacing::Target() const {
    const platform::Vector3 at = transform().position();
    // Parked out of sight far below the origin is not at home.
    return std::hypot(at.x, at.y, at.z) <= kHomeRadius ? 180.0f : 0.0f;
}

void HeroFacing::OnEnable() {
    m_yaw = Target();
    transform().SetLocalEulerAngles({0.0f, m_yaw, 0.0f});
}

void HeroFacing::LateUpdate() {
    const float target = Target();
    if (m_yaw == target) return;
    const float step = turnSpeed * platform::Time::deltaTime();
    // The limits make the last step land exactly on the target, which the equality test above
    // relies on. At 540 degrees a second, 0.02 s turns 10.8 degrees.
    m_yaw = m_yaw < target ? std::min(target, m_yaw + step) : std::max(target, m_yaw - step);
    transform().SetLocalEulerAngles({0.0f, m_yaw, 0.0f});
}

}  // namespace pimo
