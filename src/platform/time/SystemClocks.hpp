#pragma once
// The device's own clocks: a steady clock for the stopwatch, the system clock
// and the local time zone for the calendar.
#include "platform/time/IClocks.hpp"

namespace pimo::platform {

class SystemClocks final : public IClocks {
public:
    int64_t StopwatchTicks() const override;
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
};

}  // namespace pimo::platform
