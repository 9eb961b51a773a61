#pragma once
// The wall, calendar and stopwatch clocks the game reads, behind one interface
// so tests can fix them.
#include <cstdint>

#include "platform/time/DateTime.hpp"

namespace pimo::platform {

class IClocks {
public:
    virtual ~IClocks() = default;
    // A monotonic reading in 100-ns ticks (TimeSpan::TicksPerSecond per second);
    // only differences are meaningful.
    virtual int64_t StopwatchTicks() const = 0;
    // The calendar now, in UTC (kind Utc).
    virtual DateTime UtcNow() const = 0;
    // The calendar now on the device's local clock (kind Local).
    virtual DateTime LocalNow() const = 0;
    // True for clocks that move only when a loop steps them: waits on them
    // (the local services' delays) are served by that loop, not by a timer.
    virtual bool IsStepped() const { return false; }
};

}  // namespace pimo::platform
