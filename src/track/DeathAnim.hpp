#pragma once
// The death animation an obstacle gives the hero when it kills him.
namespace pimo {

enum class DeathAnim {
    WALL_CRASH = 0,
    TRIPPING = 1,
    HIT_PLANK = 2,
    STICKY = 3,
    CAMERA_CRASH = 4,
    WALL_STICK = 5,
    CURTAIN = 6,
};

}  // namespace pimo
