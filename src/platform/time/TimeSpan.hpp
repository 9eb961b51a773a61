#pragma once
// A signed length of time in 100-ns ticks, with its constant text form
// "[-][d.]hh:mm:ss[.fffffff]".
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pimo::platform {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // days, hours, minutes, seconds and milliseconds added up (each may be negative).
    static constexpr TimeSpan FromParts(int64_t days, int64_t hours, int64_t minutes, int64_t seconds,
                                        int64_t milliseconds = 0) {
        return TimeSpan(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                        seconds * TicksPerSecond + milliseconds * TicksPerMillisecond);
    }
    // Fractional amounts are rounded to the nearest tick; out-of-range values saturate.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return m_ticks; }

    // Components, truncated toward zero; all carry the span's sign.
    constexpr int64_t Days() const { return m_ticks / TicksPerDay; }
    constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan Duration() const { return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks); }

    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { m_ticks += other.m_ticks; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan other) { m_ticks -= other.m_ticks; return *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // Constant form: "[-][d.]hh:mm:ss[.fffffff]"; days only when non-zero, the
    // seven fraction digits only when the span has a fraction of a second.
    std::string ToString() const;
    // Reads "[-]d" (whole days) or "[-][d.]hh:mm[:ss[.f]]" with 1 to 7 fraction
    // digits, hours below 24 and minutes and seconds below 60; blanks around the
    // text are allowed. Anything else gives nullopt.
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    int64_t m_ticks = 0;
};

}  // namespace pimo::platform
