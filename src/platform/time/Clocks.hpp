#pragma once
// The clocks in use: the system clocks unless a test or tool installs others.
// The installed clocks are one documented single instance for the process.
#include "platform/time/IClocks.hpp"

namespace pimo::platform {

class Clocks {
public:
    static IClocks& Current();
    // Installs `clocks` (borrowed; it must outlive its installation); nullptr
    // restores the system clocks. Returns what was installed before (nullptr
    // for the system clocks) so callers can put it back.
    static IClocks* Set(IClocks* clocks);

    static int64_t StopwatchTicks() { return Current().StopwatchTicks(); }
    static DateTime UtcNow() { return Current().UtcNow(); }
    static DateTime LocalNow() { return Current().LocalNow(); }
};

}  // namespace pimo::platform
