#pragma once
// On an obstacle's collider object: which death animation and death sound a
// crash into it plays. The hero reads it; an obstacle without one counts as
// a wall crash with no sound.
#include <cstdint>

#include "platform/scene/Component.hpp"

namespace pimo {

enum class DeathAnim : std::int32_t {
    WALL_CRASH = 0, TRIPPING = 1, HIT_PLANK = 2, STICKY = 3, CAMERA_CRASH = 4, WALL_STICK = 5, CURTAIN = 6,
};

enum class DeathSound : std::int32_t { NONE = 0, CAR_BRAKE = 1, CAR_HONK = 2, BRACKEL_HIT = 3, SEWER_HIT = 4 };

class ObstacleTag final : public platform::Component {
public:
    PIMO_COMPONENT(ObstacleTag)

    ObstacleTag() = default;
    ObstacleTag(DeathAnim anim, DeathSound sound) : deathAnim(anim), deathSound(sound) {}

    DeathAnim deathAnim = DeathAnim::WALL_CRASH;
    DeathSound deathSound = DeathSound::NONE;

    DeathAnim GetdeathAnim() const { return deathAnim; }

    // What a crash into `hit` plays: the tag on it or its nearest ancestor,
    // else a wall crash with no sound.
    static DeathAnim DeathAnimOf(const platform::GameObject& hit);
    static DeathSound DeathSoundOf(const platform::GameObject& hit);
};

}  // namespace pimo
