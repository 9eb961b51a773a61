#pragma once
// On an obstacle's solid collider object: how the hero dies when he runs into it.
#include "platform/scene/Component.hpp"
#include "track/DeathAnim.hpp"
#include "track/DeathSound.hpp"

namespace pimo {

class ObstacleTag final : public platform::Component {
public:
    PIMO_COMPONENT(ObstacleTag)

    DeathAnim GetdeathAnim() const { return deathAnim; }
    pimo::DeathSound DeathSound() const { return deathSound; }

    DeathAnim deathAnim = DeathAnim::WALL_CRASH;          // setting
    pimo::DeathSound deathSound = pimo::DeathSound::NONE;  // setting
};

}  // namespace pimo
