#pragma once
// The 3D previews, as the 2D manager's show3DUI event names them.
namespace pimo {

enum class UI3D {
    Friendship3D = 0,
    Shop3D = 1,
    LootBox3D = 2,
    GameOver3D = 3,
    GiveUp3D = 4,
    LootBoxPopUp3D = 5,
    Highscore3D = 6,
    DoubleCoin3D = 7,
    Gacha = 8,
};

}  // namespace pimo
