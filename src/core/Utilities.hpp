#pragma once
// Day-boundary helpers for the day timer.
#include "platform/time/DateTime.hpp"

namespace pimo {

class Utilities {
public:
    // Seconds from now to the next local midnight, on the device's local clock.
    static int GetLocalSecondsToNextDay();
    // The same from the server's authoritative date.
    static int GetServerSecondsToNextDay(const platform::DateTime& serverNow);
    static int SecondsToNextDay(const platform::DateTime& now);
};

}  // namespace pimo
