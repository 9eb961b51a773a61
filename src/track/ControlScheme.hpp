#pragma once
// Which lane changes the hero may make.
namespace pimo {

enum class ControlScheme {
    Normal = 0,
    LockLeft = 1,
    LockRight = 2,
    LockLeftRight = 3,
    LockMidLeft = 4,
    LockMidRight = 5,
    Disabled = 6,
};

}  // namespace pimo
