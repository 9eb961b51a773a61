#pragma once
// Clocks that move only when told: the clock of the fixed-step loops. Every
// reading starts where the clocks installed when it is made stand (the
// system's, in the game) and runs on only as it is stepped, so a scripted run
// sees as much time pass as it steps, however fast the machine goes. The main
// thread advances it; any thread may read it.
#include <atomic>
#include <cstdint>

#include "platform/time/IClocks.hpp"

namespace pimo::platform {

class SteppedClocks final : public IClocks {
public:
    SteppedClocks();

    int64_t StopwatchTicks() const override { return m_startStopwatch + Elapsed(); }
    DateTime UtcNow() const override { return m_startUtc.AddTicks(Elapsed()); }
    DateTime LocalNow() const override { return m_startLocal.AddTicks(Elapsed()); }
    bool IsStepped() const override { return true; }

    // Lets `seconds` pass on every reading.
    void Advance(double seconds);
    double elapsedSeconds() const { return m_seconds; }

private:
    int64_t Elapsed() const { return m_elapsed.load(std::memory_order_acquire); }

    int64_t m_startStopwatch = 0;
    DateTime m_startUtc;
    DateTime m_startLocal;
    double m_seconds = 0.0;             // main thread
    std::atomic<int64_t> m_elapsed{0};  // ticks since made
};

// Installs stepped clocks for the life of the scope (the previous ones come back after).
class SteppedClocksScope {
public:
    SteppedClocksScope();
    ~SteppedClocksScope();
    SteppedClocksScope(const SteppedClocksScope&) = delete;
    SteppedClocksScope& operator=(const SteppedClocksScope&) = delete;

    SteppedClocks& clocks() { return m_clocks; }

private:
    SteppedClocks m_clocks;
    IClocks* m_previous;
};

}  // namespace pimo::platform
