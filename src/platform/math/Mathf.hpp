#pragma once
// Scalar helpers in single precision: clamps, lerps, rounding, angles, springs.
//
// Integer `/` and `%` need no helper: C++ truncates toward zero, so the
// remainder keeps the sign of the dividend (-7 / 2 == -3, -7 % 2 == -1).
#include <limits>

namespace pimo::platform {

class Mathf {
public:
    static constexpr float Pi = 3.14159265358979323846f;
    static constexpr float Deg2Rad = Pi / 180.0f;
    static constexpr float Rad2Deg = 180.0f / Pi;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    // a + (b - a) * t with t clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Steps `current` toward `target` by at most `maxDelta`, never past it.
    static float MoveTowards(float current, float target, float maxDelta);

    // Equal within a relative 1e-6 (absolute 1e-6 near zero).
    static bool Approximately(float a, float b);
    // 1 for values >= 0 (zero included), -1 below zero.
    static float Sign(float value);

    // Wraps t into [0, length); length must be > 0.
    static float Repeat(float t, float length);
    // Bounces t between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);

    // Critically damped approach to `target` reaching it in about
    // `smoothTime` seconds. `velocity` (units/s) is the caller's state between
    // calls; `deltaTime` is the frame's time step. Never overshoots the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);

    static float Floor(float value);
    static float Ceil(float value);
    // Rounds to the nearest integer, midpoints to the even neighbour (2.5 -> 2).
    static float RoundHalfToEven(float value);
    static double RoundHalfToEven(double value);
    // Same as RoundHalfToEven.
    static float Round(float value);

    // Integer conversions saturate at the int range; NaN gives 0.
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    // Midpoints to even, as RoundHalfToEven.
    static int RoundToInt(float value);
    // Drops the fraction (toward zero).
    static int TruncateToInt(float value);
};

}  // namespace pimo::platform
