#pragma once
// A swipe of the player, and the content of the hero's one-slot input queue.
namespace pimo {

enum class SwipeInput { NONE = 0, SWIPE_UP = 1, SWIPE_DOWN = 2, SWIPE_LEFT = 3, SWIPE_RIGHT = 4 };

}  // namespace pimo
