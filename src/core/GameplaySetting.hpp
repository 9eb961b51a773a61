#pragma once
// Run tuning. A plain record whose member defaults are those of a new asset;
// the game's own tuning is the built-in resource "Data/GameplayConfig" read
// over them, and the "config" bundle's copy replaces it at start-up.
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct GameplaySetting {
    float speed = 1;                  // base run speed before any speed step
    float supercarspeed = 20;         // run speed of a super-car run
    float maxSpeed = 47;              // top run speed
    float jumpHeight = 2;             // world units
    float jumpSpeed = 5;              // rise speed of a jump
    float jumpDownSpeed = -5;         // forced drop when a slide is asked for in the air
    float jumpQueueLandingHeight = 1.13f;  // below this height an input in the air waits for the landing
    float cameraHeight = 4;
    float cameraDepth = -4;           // behind the hero
    float cameraRotation = 15;        // pitch, degrees
    float cameraMovement = 0.8f;      // share of the hero's sideways position the camera follows
    float cameraSpeed = 10;           // follow rate per second
    float airGlideDuration = 0.5f;    // seconds at the top of a jump
    float gravity = 1;                // fall acceleration factor
    float laneChangeSpeed = 8;
    float slideDuration = 1;          // seconds
    float slideQueueTime = 0.15f;     // remaining slide seconds below which a new slide is queued
    float buyPowerUpDuration = 60;    // seconds of a pre-run power-up
    int buyPowerUpTimeRequirementInMinute = 60;  // minutes of running before the pre-run offer exists
    int buyPowerUpPrice = 500;        // coins
    float speedInterval = 60;         // seconds of running per speed step
    float speedIncreament = 3;        // speed added per step
    float resetDistance = 120;        // unused
    float reviveTimer = 3;            // seconds of the revive count-down
    int reviveCoinRow = 40;           // coins laid after a revive
    float reviveCoinSpacing = 2;
    float coinCountDuration = 2;      // seconds of the result screen's count-up
    int maxLaneLoaded = 4;            // chunks kept laid ahead
    float powerUpPickupDistance = 2;
    float onReviveObstacleCleanDistance = 8;  // unused
    float powerUpReadyDistance = 12;
    int bossHealth = 10;              // unused
    float cameraDeathShakeSpeed = 10;
    float cameraDeathShakeMagnitude = 0.05f;
    int cameraDeathShakeTimes = 5;
    std::string playerCharacterPrefab = "Prefab/PlayerCharacter";
    int mode2PlaySessionModifier = 10;  // runs after which track mode 2 uses its second thresholds
    int mode3PlaySessionModifier = 10;  // the same for modes 3 and 4
    int mode2TimerPreq = 30;
    int mode2TimerPreq2 = 30;
    int mode2CoinPreq = 30;
    int mode2CoinPreq2 = 30;
    int mode3TimerPreq = 60;
    int mode3TimerPreq2 = 60;
    int mode3CoinPreq = 60;
    int mode3CoinPreq2 = 60;
    int mode4TimerPreq = 60;
    int mode4TimerPreq2 = 60;
    int mode4CoinPreq = 60;
    int mode4CoinPreq2 = 60;
    bool coinRotationIgnoreTimescale = true;  // coins spin on real time
    bool coinRotationClockwise = true;
    float coinRotationSpeed = 4;
    float coinRotationScrollOffset = 4;  // phase offset between neighbouring coins

    static constexpr const char* kResourcePath = "Data/GameplayConfig";

    // The edit-time check: the coin spin speed and offset are never negative.
    void OnValidate();
    // The game's built-in tuning: "Data/GameplayConfig" read over a new
    // asset's values; a missing or unreadable resource is logged and leaves
    // those values.
    static GameplaySetting BuiltIn();

    PIMO_JSON_FIELDS(GameplaySetting, speed, supercarspeed, maxSpeed, jumpHeight, jumpSpeed, jumpDownSpeed,
                     jumpQueueLandingHeight, cameraHeight, cameraDepth, cameraRotation, cameraMovement, cameraSpeed,
                     airGlideDuration, gravity, laneChangeSpeed, slideDuration, slideQueueTime, buyPowerUpDuration,
                     buyPowerUpTimeRequirementInMinute, buyPowerUpPrice, speedInterval, speedIncreament,
                     resetDistance, reviveTimer, reviveCoinRow, reviveCoinSpacing, coinCountDuration, maxLaneLoaded,
                     powerUpPickupDistance, onReviveObstacleCleanDistance, powerUpReadyDistance, bossHealth,
                     cameraDeathShakeSpeed, cameraDeathShakeMagnitude, cameraDeathShakeTimes, playerCharacterPrefab,
                     mode2PlaySessionModifier, mode3PlaySessionModifier, mode2TimerPreq, mode2TimerPreq2,
                     mode2CoinPreq, mode2CoinPreq2, mode3TimerPreq, mode3TimerPreq2, mode3CoinPreq, mode3CoinPreq2,
                     mode4TimerPreq, mode4TimerPreq2, mode4CoinPreq, mode4CoinPreq2, coinRotationIgnoreTimescale,
                     coinRotationClockwise, coinRotationSpeed, coinRotationScrollOffset)
};

}  // namespace pimo
