#pragma once
// On an obstacle's solid collider object: how the hero dies when he runs into
// it. An object without one counts as a wall crash with no sound.
#include "platform/scene/Component.hpp"
#include "track/DeathAnim.hpp"
#include "track/DeathSound.hpp"

namespace pimo {

class ObstacleTag final : public platform::Component {
public:
    PIMO_COMPONENT(ObstacleTag)

    ObstacleTag() = default;
    ObstacleTag(DeathAnim anim, pimo::DeathSound sound) : deathAnim(anim), deathSound(sound) {}

    DeathAnim GetdeathAnim() const { return deathAnim; }
    pimo::DeathSound DeathSound() const { return deathSound; }

    // What a crash into `hit` plays: the tag on it or its nearest ancestor.
    static DeathAnim DeathAnimOf(const platform::GameObject& hit);
    static pimo::DeathSound DeathSoundOf(const platform::GameObject& hit);

    DeathAnim deathAnim = DeathAnim::WALL_CRASH;          // setting
    pimo::DeathSound deathSound = pimo::DeathSound::NONE;  // setting
};

}  // namespace pimo
