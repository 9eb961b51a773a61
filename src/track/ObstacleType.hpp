#pragma once
// The kind of an obstacle template; it fixes where coins and explosions go
// when a power-up destroys the obstacle.
#include <cstdint>

namespace pimo {

enum class ObstacleType : std::int32_t {
    A1 = 0, A2, A3, A4, A5,
    B1, B2, B3, B4, B4S, B5,
    C1, C2, C3, C4, C5,
    D1, D2, D3,
    E1, E2, E3, E4,
};

}  // namespace pimo
