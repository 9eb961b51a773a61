#pragma once
// The sound an obstacle makes when it kills the hero.
namespace pimo {

enum class DeathSound { NONE = 0, CAR_BRAKE = 1, CAR_HONK = 2, BRACKEL_HIT = 3, SEWER_HIT = 4 };

}  // namespace pimo
