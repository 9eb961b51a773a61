/*
 * Turns clock readings into Unix counts, reads typed values out of parsed replies, and searches a
 * curve for a given value. The time helpers subtract the shared Unix start from the reading as it
 * stands. The five typed reads forward to the json readers and pass them one shared log callback,
 * which ends in PimoDebugger. The curve search stands apart and keeps no state.
 */
#include "core/Extensions.hpp"

#include <cmath>

#include "core/Constants.hpp"

namespace pimo {

namespace json = platform::json;

namespace {
// The static callback is built on the first call and lives until the program ends, so the returned
// reference stays valid.
const json::ReadLog& SilentLog() {
    static const json::ReadLog log = [](std::string_view line) { PimoDebugger::PrintError(line); };
    return log;
}
}  // namespace

// The cast drops the fraction towards zero: 1.9 s after the start gives 1, and 0.5 s before it
// gives 0.
int Extensions::UnixSeconds(const platform::DateTime& t) {
    return static_cast<int>((t - Constants::UnixStartTime).Ticks() / platform::TimeSpan::TicksPerSecond);
}

double Extensions::UnixTotalSeconds(const platform::DateTime& t) { return (t - Constants::UnixStartTime).TotalSeconds(); }

int Extensions::UnixDays(const platform::DateTime& t) {
    return static_cast<int>((t - Constants::UnixStartTime).Ticks() / platform::TimeSpan::TicksPerDay);
}

double Extensions::UnixTotalDays(const platform::DateTime& t) { return (t - Constants::UnixStartTime).TotalDays(); }

// True for the whole of the matching second, since smaller parts are not compared.
bool Extensions::Clock(const platform::DateTime& t, int hour, int minute, int second) {
    return t.Hour() == hour && t.Minute() == minute && t.Second() == second;
}

std::int32_t Extensions::GetInt(const Dictionary& d, std::string_view key) { return json::GetInt(d, key, SilentLog()); }
std::int64_t Extensions::GetLong(const Dictionary& d, std::string_view key) { return json::GetLong(d, key, SilentLog()); }
float Extensions::GetFloat(const Dictionary& d, std::string_view key) { return json::GetFloat(d, key, SilentLog()); }
double Extensions::GetDouble(const Dictionary& d, std::string_view key) { return json::GetDouble(d, key, SilentLog()); }
std::string Extensions::GetString(const Dictionary& d, std::string_view key) {
    return json::GetString(d, key, SilentLog());
}

float Extensions::GetProgress(const platform::AnimationCurve& curve, float value) {
    constexpr float kMatch = 0.01f;
    constexpr float kClosed = 0.0001f;
    if (curve.KeyCount() == 0) return -1.0f;  // nothing to search
    const float first = curve.FirstKeyTime();
    const float last = curve.LastKeyTime();
    if (std::fabs(curve.Evaluate(first) - value) <= kMatch) return first;
    if (std::fabs(curve.Evaluate(last) - value) <= kMatch) return last;
    float lo = first;
    float hi = last;
    // Bisection relies on a rising curve: a sample below the value rules out the left half, one
    // above it the right. On a straight line from (0, 0) to (1, 1) with value 0.25, mid 0.5
    // samples too high, hi becomes 0.5, and mid 0.25 matches.
    float mid = (first + last) / 2.0f;
    while (std::fabs(lo - hi) > kClosed) {
        const float at = curve.Evaluate(mid);
        if (std::fabs(at - value) <= kMatch) return mid / (last - first);
        if (value > at)
            lo = mid;
        else
            hi = mid;
        mid = (lo + hi) / 2.0f;
    }
    return -1.0f;
}

}  // namespace pimo
