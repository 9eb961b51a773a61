#pragma once
// The hero's lane, read from the lane offset he is heading for.
namespace pimo {

enum class PlayerLanePosition { Left = 0, Mid = 1, Right = 2 };

}  // namespace pimo
