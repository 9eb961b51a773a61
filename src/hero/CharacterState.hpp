#pragma once
// The hero states the controller asks the body to show.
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

}  // namespace pimo
