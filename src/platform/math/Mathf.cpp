/*
 * Holds the scalar maths that other code builds on: clamping, blending, wrapping, rounding and a
 * damped spring. Two private helpers carry the rounding rules: RoundEven settles midpoints, and
 * SaturateToInt makes the int conversions well defined for any input. The wrapping functions build
 * on Repeat. Nothing is stored here; SmoothDamp keeps its state in the caller's velocity.
 */
#include "platform/math/Mathf.hpp"

#include <algorithm>
#include <cmath>

namespace pimo::platform {
namespace {

template <typename T>
T RoundEven(T value) {
    if (!std::isfinite(value)) return value;
    const T below = std::floor(value);
    const T fraction = value - below;  // exact: below and value share their leading bits
    if (fraction > T(0.5)) return below + T(1);
    if (fraction < T(0.5)) return below;
    // A midpoint goes to whichever neighbour is even: 2.5 has below = 2 and stays 2, 3.5 goes up
    // to 4, and -2.5 has below = -3 and goes up to -2.
    return std::fmod(below, T(2)) == T(0) ? below : below + T(1);
}

// Converting an out-of-range or NaN double to int is undefined in C++, so those cases return
// before the cast. A double holds both int limits exactly.
int SaturateToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<int>::max());
    if (value <= lo) return std::numeric_limits<int>::min();
    if (value >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace

float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    // Avoids dividing by zero. A descending range works as well: InverseLerp(10, 0, 2.5) is -7.5 /
    // -10 = 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself on the last step lets callers compare with == to see that they have
    // arrived.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude: 0.001 around 1000, but no less than 1e-6 for
    // values below 1.
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) <= std::max(1e-6f * scale, 1e-6f);
}

float Mathf::Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

float Mathf::Repeat(float t, float length) {
    // floor makes negative input wrap upward: Repeat(-30, 360) is -30 + 360 = 330. The clamp
    // catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One full bounce is twice the length: PingPong(5, 3) wraps to 5 in a period of 6, then gives
    // 3 - |5 - 3| = 1.
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::abs(wrapped - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Critically damped spring, integrated with a rational approximation of
    // exp(-omega * dt) that stays stable for large steps.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // Limiting the distance to the goal is what limits the speed; with the default infinite
    // maxSpeed the clamp changes nothing.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;  // target moved closer when speed is limited

    // Must use the incoming velocity, before the next line overwrites it.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;

    // Past the original target: stop on it.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

float Mathf::Floor(float value) { return std::floor(value); }
float Mathf::Ceil(float value) { return std::ceil(value); }
float Mathf::RoundHalfToEven(float value) { return RoundEven(value); }
double Mathf::RoundHalfToEven(double value) { return RoundEven(value); }
float Mathf::Round(float value) { return RoundEven(value); }

// These four widen to double first, which is exact, because a float can't hold the largest int.
int Mathf::FloorToInt(float value) { return SaturateToInt(std::floor(static_cast<double>(value))); }
int Mathf::CeilToInt(float value) { return SaturateToInt(std::ceil(static_cast<double>(value))); }
int Mathf::RoundToInt(float value) { return SaturateToInt(RoundEven(static_cast<double>(value))); }
int Mathf::TruncateToInt(float value) { return SaturateToInt(std::trunc(static_cast<double>(value))); }

}  // namespace pimo::platform
