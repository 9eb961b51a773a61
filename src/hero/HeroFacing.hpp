#pragma once
// Turns the hero's figure to greet the player while he stands at home (the
// world origin, where the menu's camera looks at him) and to face the road
// once he has left it. Sits on the figure's root; turns at `turnSpeed`.
#include "platform/scene/Component.hpp"

namespace pimo {

class HeroFacing final : public platform::Component {
public:
    PIMO_COMPONENT(HeroFacing)

    static constexpr float kHomeRadius = 0.5f;  // world units from the origin, across the ground
    float turnSpeed = 540.0f;                   // degrees a second

    // Local yaw of the figure now, degrees: 180 faces the menu's camera, 0 the road.
    float yaw() const { return m_yaw; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    float Target() const;
    float m_yaw = 180.0f;
};

}  // namespace pimo
