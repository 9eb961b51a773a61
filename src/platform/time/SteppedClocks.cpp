#include "platform/time/SteppedClocks.hpp"

#include <cmath>

#include "platform/time/Clocks.hpp"

namespace pimo::platform {

SteppedClocks::SteppedClocks() {
    const IClocks& current = Clocks::Current();
    m_startStopwatch = current.StopwatchTicks();
    m_startUtc = current.UtcNow();
    m_startLocal = current.LocalNow();
}

void SteppedClocks::Advance(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    // Summed in seconds and rounded once, so 60 steps of 1/60 s make a second exactly.
    m_seconds += seconds;
    m_elapsed.store(static_cast<int64_t>(std::llround(m_seconds * TimeSpan::TicksPerSecond)),
                    std::memory_order_release);
}


SteppedClocksScope::SteppedClocksScope() : m_previous(Clocks::Set(&m_clocks)) {}

SteppedClocksScope::~SteppedClocksScope() { Clocks::Set(m_previous); }

}  // namespace pimo::platform
