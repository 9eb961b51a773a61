#pragma once
// Where a boss attack lands: a cell of the 3 x 3 grid around the boss (rows
// 8 units apart along its forward, columns one lane apart along its right),
// or a cell chosen from the hero's lane.
namespace pimo {

enum class AttackGrid {
    Farthest = -3,  // the side column away from the hero's lane
    Random = -2,    // any of the nine cells
    Homing = -1,    // the hero's lane, middle row
    Null = 0,       // the boss's position; a rocket aimed here fires nothing
    TopLeft = 1,
    Top = 2,
    TopRight = 3,
    Left = 4,
    Center = 5,
    Right = 6,
    BottomLeft = 7,
    Bottom = 8,
    BottomRight = 9,
};

}  // namespace pimo
