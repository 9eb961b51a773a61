#pragma once
// How far the hero controller has got with the touch it follows.
namespace pimo {

enum class TouchInputState {
    None = 0,     // no finger tracked
    Touched = 1,  // a finger is down and anchored
    Swiped = 2,   // the finger made its swipe; ignored until every finger is lifted
};

}  // namespace pimo
