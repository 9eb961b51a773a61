#pragma once
// The frame clocks, as the game reads them. The engine loop sets them; the
// game only reads them, and sets the time scale and the physics step.
#include <cstdint>

namespace pimo::platform {

namespace detail {
struct TimeState {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double timeScale = 1.0;
    double fixedDeltaTime = 0.0167;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};
}  // namespace detail

class Time {
public:
    // Longest frame the clocks accept; a longer one is counted as this.
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;
    static constexpr double kDefaultFixedDeltaTime = 0.0167;

    // Scaled seconds of this frame; inside a physics step, the step length.
    static float deltaTime() { return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(s.unscaledDeltaTime); }
    // Scaled seconds since start.
    static double time() { return s.time; }
    static double unscaledTime() { return s.unscaledTime; }
    // Real seconds since start-up, uncapped.
    static double realtimeSinceStartup() { return s.realtime; }
    static std::int64_t frameCount() { return s.frameCount; }

    static float timeScale() { return static_cast<float>(s.timeScale); }
    static void SetTimeScale(float scale) { s.timeScale = scale < 0.0f ? 0.0 : scale; }

    // Physics step length in seconds, and the physics time (+1 step per step).
    static float fixedDeltaTime() { return static_cast<float>(s.fixedDeltaTime); }
    static void SetFixedDeltaTime(float step) { s.fixedDeltaTime = step > 0.0f ? step : kDefaultFixedDeltaTime; }
    static double fixedTime() { return s.fixedTime; }
    static bool inFixedTimeStep() { return s.inFixedStep; }

private:
    friend class Engine;
    using State = detail::TimeState;
    static inline State s;
};

}  // namespace pimo::platform
