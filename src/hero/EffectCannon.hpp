#pragma once
// The coin blaster's launcher effect: a volley of projectiles, each flying
// from the launcher to a target in 1 / `speed` seconds.
#include <vector>

#include "platform/engine/Routine.hpp"
#include "platform/math/MathTypes.hpp"
#include "platform/scene/Component.hpp"

namespace pimo::platform {
class GameObject;
}

namespace pimo {

class EffectCannon final : public platform::Component {
public:
    PIMO_COMPONENT(EffectCannon)

    EffectCannon() = default;
    EffectCannon(const EffectCannon& other) : Component(other), projectiles(other.projectiles), speed(other.speed) {}

    void ShootProjectiles(const platform::Vector3& target);
    void MoveProjectiles(platform::GameObject& particle, const platform::Vector3& target);
    platform::Routine MoveToTarget(platform::GameObject& particle, platform::Vector3 target);

    std::vector<platform::GameObject*> projectiles;  // shown while they fly
    float speed = 5.0f;

protected:
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace pimo
