#pragma once
// Shared constants, run tuning and the two session values the track reads,
// kept here until the game core's settings and session records exist. Every
// name and default matches the core's own; when those land, this header
// becomes a set of includes of them.
#include <cstdint>

#include "platform/math/MathTypes.hpp"

namespace pimo {

struct GameConfigs {
    // Parking point of every pooled object out of play.
    static inline const platform::Vector3 HIDDEN{0.0f, -10000.0f, 0.0f};
    // One grid unit of track lengths and trigger ranges, in world units.
    static constexpr float GridLength = 4.0f;
};

struct AppConfigs {
    // Wall-clock budget of one loading slice, in 100-ns ticks (100 ms).
    static constexpr std::int64_t MaxSinglePoolingTicks = 1000000;
};

// The run tuning, as far as the track reads it (defaults of the shipped asset).
struct GameplaySetting {
    int maxLaneLoaded = 4;              // chunks laid from the entered one onward
    int mode2PlaySessionModifier = 10;  // runs after which mode 2 uses its second thresholds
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
};

// The player session, as far as the track reads it.
struct PlayerSession {
    int playTimes = 0;  // runs started
    bool tf = false;    // the first-run tutorial is finished

    int PlayTimes() const { return playTimes; }
    bool TutorialFinished() const { return tf; }
};

}  // namespace pimo
