#pragma once
// Identifiers shared across subsystems: animation triggers, pool keys, the
// main game manager's tag.
#include <cstdint>
#include <string_view>

#include "platform/math/StableHash.hpp"

namespace pimo {

class Identifiers {
public:
    static constexpr std::string_view PLAY = "Play";  // animation trigger of animated obstacles, the boss, the power ball
    static constexpr std::string_view STOP = "Stop";
    static constexpr std::string_view COIN = "Coin";  // pool key of coins
    static constexpr std::string_view MainGameManagerTag = "MainGameManager";  // tag of the main game manager's object
    // Effect-pool key of the power-up smoke: the same hash the effect pools use.
    static constexpr std::uint32_t PowerUpSmokePoolIdentifierHash = platform::StableHash("PowerUpSmoke");
};

}  // namespace pimo
