#pragma once
// Power-up tuning, a plain record with the shipped defaults.
#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct PowerUpScriptable {
    float helmetDuration = 99;             // seconds
    float bikeDuration = 30;               // seconds, unused
    float bikeSpeedMultiplier = 1.5f;
    float speedIncrementQuarterSecond = 1;  // the bike's speed-up per quarter second
    float coinMagnetSpeed = 40;            // rate per second at which pulled pickups close in
    float magnetDistance = 10;             // range of the pull, world units
    float nessaJumpBonus = 10;             // unused
    float electrifiedDuration = 2;         // seconds, unused

    PIMO_JSON_FIELDS(PowerUpScriptable, helmetDuration, bikeDuration, bikeSpeedMultiplier,
                     speedIncrementQuarterSecond, coinMagnetSpeed, magnetDistance, nessaJumpBonus,
                     electrifiedDuration)
};

}  // namespace pimo
