#pragma once
// Ids of the power-up table's entries and of the friendship levels.
namespace pimo {

enum class PowerUpType : int {
    None = 0,
    Magnet = 1,
    Helm = 2,
    Bike = 3,
    SuperHelm = 4,
    SuperCar = 5,
    Nessa = 6,
    Brumo = 7,
    Zeph = 8,
    Lulo = 9,
    Vossel = 10,
    Quillon = 11,
    Tumbo = 12,
};

}  // namespace pimo
