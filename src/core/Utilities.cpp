/*
 * Counts the seconds left in a day from a given date and time.
 */
#include "core/Utilities.hpp"

#include "core/Extensions.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

// 23:59:30 gives 30; exactly midnight gives a full 86400, not 0.
int Utilities::SecondsToNextDay(const platform::DateTime& now) {
    const platform::DateTime nextMidnight = now.Date().AddDays(1);
    return Extensions::UnixSeconds(nextMidnight) - Extensions::UnixSeconds(now);
}

int Utilities::GetLocalSecondsToNextDay() { return SecondsToNextDay(platform::Clocks::LocalNow()); }

int Utilities::GetServerSecondsToNextDay(const platform::DateTime& serverNow) { return SecondsToNextDay(serverNow); }

}  // namespace pimo
