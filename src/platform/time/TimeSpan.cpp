/*
 * Turns fractional amounts into tick spans and converts spans to and from their constant text
 * form. The unit factories share one scaling helper that rounds and saturates. Parsing trims
 * blanks, reads digit runs with a moving position, checks ranges, and only then combines the parts
 * into ticks, so malformed or oversized text yields nullopt and not a wrapped value.
 */
#include "platform/time/TimeSpan.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace pimo::platform {
namespace {

TimeSpan FromScaled(double value, int64_t ticksPerUnit) {
    // NaN fails both limit comparisons below and would reach the integer cast, which is undefined
    // for it, so it becomes a zero span first.
    if (std::isnan(value)) return TimeSpan();
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (ticks >= kLimit) return TimeSpan(std::numeric_limits<int64_t>::max());
    // Strictly less, because -2^63 itself fits in int64_t, unlike +2^63.
    if (ticks < -kLimit) return TimeSpan(std::numeric_limits<int64_t>::min());
    return TimeSpan(static_cast<int64_t>(ticks));
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads one run of decimal digits at `pos` (at most `maxDigits`); false when there is none
// or the run is longer.
bool ReadNumber(std::string_view text, size_t& pos, int maxDigits, int64_t& value, int* digitCount = nullptr) {
    const size_t start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Stops before taking a digit too many, so "123" with a limit of 2 fails and is not read
        // as 12. The callers' limits of at most 8 digits also keep the value far from overflow.
        if (static_cast<int>(pos - start) == maxDigits) return false;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (digitCount) *digitCount = static_cast<int>(pos - start);
    return pos > start;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromScaled(milliseconds, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromScaled(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromScaled(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return FromScaled(hours, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return FromScaled(days, TicksPerDay); }

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so the most negative span formats too.
    const bool negative = m_ticks < 0;
    // Negating the lowest int64_t as a signed value would overflow; unsigned subtraction gives its
    // magnitude, 2^63.
    const uint64_t ticks = negative ? 0 - static_cast<uint64_t>(m_ticks) : static_cast<uint64_t>(m_ticks);
    const uint64_t days = ticks / TicksPerDay;
    const uint64_t rest = ticks % TicksPerDay;
    const unsigned hours = static_cast<unsigned>(rest / TicksPerHour);
    const unsigned minutes = static_cast<unsigned>(rest / TicksPerMinute % 60);
    const unsigned seconds = static_cast<unsigned>(rest / TicksPerSecond % 60);
    const unsigned fraction = static_cast<unsigned>(rest % TicksPerSecond);

    // The longest text, a negative span with 8 day digits and a fraction, takes 26 characters. As
    // an example, -937,845,000,000 ticks split into 1 day, 2 h, 3 min, 4 s and 5,000,000 ticks,
    // giving "-1.02:03:04.5000000".
    char buffer[64];
    int n = 0;
    if (negative) buffer[n++] = '-';
    if (days != 0) n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buffer + n, sizeof buffer - n, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction != 0) n += std::snprintf(buffer + n, sizeof buffer - n, ".%07u", fraction);
    return std::string(buffer, static_cast<size_t>(n));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    text = text.substr(begin, end - begin);

    size_t pos = 0;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (negative) ++pos;

    // Days can have up to 8 digits (the range ends near 10,675,199 days).
    int64_t first = 0;
    // What this number means depends on the character after it: "7" is 7 days, "7.12:00" is 7 days
    // 12 hours, and "7:30" is 7 hours 30 minutes.
    if (!ReadNumber(text, pos, 8, first)) return std::nullopt;

    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (pos == text.size()) {
        days = first;
    } else {
        if (text[pos] == '.') {
            days = first;
            ++pos;
            if (!ReadNumber(text, pos, 2, hours)) return std::nullopt;
        } else {
            hours = first;
            if (hours > 99) return std::nullopt;
        }
        if (pos >= text.size() || text[pos] != ':') return std::nullopt;
        ++pos;
        if (!ReadNumber(text, pos, 2, minutes)) return std::nullopt;
        if (pos < text.size()) {
            if (text[pos] != ':') return std::nullopt;
            ++pos;
            if (!ReadNumber(text, pos, 2, seconds)) return std::nullopt;
            if (pos < text.size()) {
                if (text[pos] != '.') return std::nullopt;
                ++pos;
                int digits = 0;
                if (!ReadNumber(text, pos, 7, fraction, &digits)) return std::nullopt;
                // Pads the fraction to seven places so that it counts ticks: "5" becomes 5,000,000
                // and "05" becomes 500,000.
                for (; digits < 7; ++digits) fraction *= 10;
            }
        }
        if (pos != text.size()) return std::nullopt;
        if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }

    const int64_t maxDays = std::numeric_limits<int64_t>::max() / TicksPerDay;
    // Checked before the multiplication, since 8 digits allow 99,999,999 days, whose ticks would
    // overflow int64_t.
    if (days > maxDays) return std::nullopt;
    const int64_t dayTicks = days * TicksPerDay;
    const int64_t restTicks = hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    // The rest is less than one day but can still pass the limit on the last whole day.
    // Subtracting it from the maximum tests this without overflowing.
    if (dayTicks > std::numeric_limits<int64_t>::max() - restTicks) return std::nullopt;
    const int64_t ticks = dayTicks + restTicks;
    // The sign is applied last and covers the whole span, so "-1.12:00" is minus 36 hours. The
    // magnitude is at most the int64_t maximum, so negating it cannot overflow.
    return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace pimo::platform
