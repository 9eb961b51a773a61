#pragma once
// The hero states the controller asks the body to show, the death animation
// an obstacle names, and the tracking state of the current touch.
namespace pimo {

enum class CharacterState {
    NONE = -1,
    START_RUN = 1,
    RUNNING = 2,
    JUMP_LEFT = 3,
    JUMP_RIGHT = 4,
    ROLL = 5,
    JUMP = 6,
    FALLING = 7,
    LANDING = 8,
    SLIDING_RISE = 9,
    DEAD = 10,
};

enum class DeathAnim { WALL_CRASH = 0, TRIPPING = 1, HIT_PLANK = 2, STICKY = 3, CAMERA_CRASH = 4, WALL_STICK = 5, CURTAIN = 6 };

enum class TouchInputState { None = 0, Touched = 1, Swiped = 2 };

}  // namespace pimo
