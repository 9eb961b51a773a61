/*
 * Converts between calendar fields and a single tick count that starts at 0001-01-01, and reads
 * and prints dates as text. Fields become ticks through TryFromCivil, which checks the ranges that
 * the day arithmetic relies on, and CivilFromDays turns whole days back into fields. Parsing moves
 * one Reader cursor through small steps that each report failure, then hands the numbers to the
 * same range check. A time zone in the text is checked for form but does not shift the result.
 */
#include "platform/time/DateTime.hpp"

#include <cstdio>
#include <limits>

#include "platform/log/Log.hpp"

namespace pimo::platform {
namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int year, int month, int day) {
    // The month indexes this table directly, so it must already be known to lie between 1 and 12.
    static constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int64_t y = year - 1;
    // `y` is the number of completed years, so the divisions count the leap days of earlier years:
    // 0005-01-01 gives 4 * 365 + 1 = 1461. The current year's leap day is added below, once
    // February is over.
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[month - 1] + (day - 1);
    if (month > 2 && DateTime::IsLeapYear(year)) ++days;
    return days;
}

struct Civil {
    int year, month, day, dayOfYear;
};

// The reverse of DaysFromCivil, for day counts of zero or more.
Civil CivilFromDays(int64_t days) {
    // Split into 400-, 100-, 4- and 1-year cycles counted from 0001-01-01.
    int64_t n = days;
    const int64_t y400 = n / 146097;
    n %= 146097;
    int64_t y100 = n / 36524;
    // Four centuries of 36524 days are one day short of the 146097-day cycle, so its last day
    // divides to 4 and would land in the next cycle.
    if (y100 == 4) y100 = 3;  // last day of a 400-year cycle
    n -= y100 * 36524;
    const int64_t y4 = n / 1461;
    n %= 1461;
    int64_t y1 = n / 365;
    // The same happens with 1460 / 365 = 4: day 1460 is 0004-12-31, not a day of year 5.
    if (y1 == 4) y1 = 3;  // last day of a leap year
    n -= y1 * 365;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    // `n` itself stays unchanged while the months are taken off this copy, because the day of the
    // year is read from it at the end.
    int dayOfYear = static_cast<int>(n);  // 0-based
    int month = 1;
    while (dayOfYear >= DateTime::DaysInMonth(year, month)) {
        dayOfYear -= DateTime::DaysInMonth(year, month);
        ++month;
    }
    return Civil{year, month, dayOfYear + 1, static_cast<int>(n) + 1};
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A cursor over the text being parsed.
struct Reader {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    bool Peek(char c) const { return pos < text.size() && text[pos] == c; }
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++pos;
        return true;
    }
    // Exactly `digits` decimal digits.
    bool Fixed(int digits, int& value) {
        // The cursor moves after all digits have matched; on failure it stays put, though `value`
        // may hold a partial number. Signs and blanks do not count as digits.
        if (pos + static_cast<size_t>(digits) > text.size()) return false;
        value = 0;
        for (int i = 0; i < digits; ++i) {
            const char c = text[pos + static_cast<size_t>(i)];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        pos += static_cast<size_t>(digits);
        return true;
    }
};

// "HH:mm:ss".
bool ReadClock(Reader& r, int& hour, int& minute, int& second) {
    // Checks form alone: "25:00:00" passes here and is turned down later by TryFromCivil.
    return r.Fixed(2, hour) && r.Take(':') && r.Fixed(2, minute) && r.Take(':') && r.Fixed(2, second);
}

// ".f" with 1 to 7 digits, as ticks; absent gives 0.
bool ReadFraction(Reader& r, int64_t& ticks) {
    ticks = 0;
    if (!r.Take('.')) return true;
    int digits = 0;
    while (!r.AtEnd() && r.text[r.pos] >= '0' && r.text[r.pos] <= '9') {
        // An eighth digit fails the parse instead of being cut off.
        if (digits == 7) return false;
        ticks = ticks * 10 + (r.text[r.pos] - '0');
        ++digits;
        ++r.pos;
    }
    if (digits == 0) return false;
    // Scales short fractions to seven places: ".5" reads as 5 and becomes 5000000 ticks.
    for (; digits < 7; ++digits) ticks *= 10;
    return true;
}

// "Z", "+hh", "+hh:mm" or "+hhmm" (either sign); absent is fine. Read to be skipped.
bool SkipZone(Reader& r) {
    if (r.AtEnd()) return true;
    if (r.Take('Z')) return true;
    if (!r.Take('+') && !r.Take('-')) return false;
    int hours = 0, minutes = 0;
    if (!r.Fixed(2, hours) || hours > 23) return false;
    if (r.AtEnd()) return true;
    // The colon is optional, so the result is not looked at.
    r.Take(':');
    return r.Fixed(2, minutes) && minutes <= 59;
}

std::optional<DateTime> Build(int year, int month, int day, int hour, int minute, int second, int64_t fraction) {
    const std::optional<DateTime> whole = DateTime::TryFromCivil(year, month, day, hour, minute, second);
    if (!whole) return std::nullopt;
    // The fraction is less than a second, so it never changes the fields checked above.
    return whole->AddTicks(fraction);
}

std::optional<DateTime> ParseIso(Reader& r) {
    int year = 0, month = 0, day = 0;
    if (!(r.Fixed(4, year) && r.Take('-') && r.Fixed(2, month) && r.Take('-') && r.Fixed(2, day))) return std::nullopt;
    // A date without a time means midnight.
    if (r.AtEnd()) return Build(year, month, day, 0, 0, 0, 0);
    if (!r.Take(' ') && !r.Take('T')) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    // The final end check rejects text left over after a valid date and time.
    if (!ReadClock(r, hour, minute, second) || !ReadFraction(r, fraction) || !SkipZone(r) || !r.AtEnd())
        return std::nullopt;
    return Build(year, month, day, hour, minute, second, fraction);
}

// Month comes first, so "03/04/2021 05:06:07" is 4 March. The time is required, and neither a
// fraction nor a zone is accepted.
std::optional<DateTime> ParseUs(Reader& r) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!(r.Fixed(2, month) && r.Take('/') && r.Fixed(2, day) && r.Take('/') && r.Fixed(4, year) && r.Take(' ') &&
          ReadClock(r, hour, minute, second) && r.AtEnd()))
        return std::nullopt;
    return Build(year, month, day, hour, minute, second, 0);
}

}  // namespace

// Century years need to divide by 400: 2000 is a leap year, 1900 is not.
bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::TryFromCivil(int year, int month, int day, int hour, int minute, int second,
                                               int millisecond, DateTimeKind kind) {
    // The month is tested before the day, since the day's limit depends on it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                          minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                          millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

// For callers that need a value in any case: an impossible date is logged as an error and gives
// the minimum value with the requested kind.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    if (std::optional<DateTime> value = TryFromCivil(year, month, day, hour, minute, second, 0, kind)) return *value;
    char message[96];
    std::snprintf(message, sizeof message, "DateTime: no such date-time %04d-%02d-%02d %02d:%02d:%02d", year, month,
                  day, hour, minute, second);
    Log::Error(message);
    return MinValue().WithKind(kind);
}

// These getters each redo the whole conversion; code that needs several fields does better to
// convert once, as ToString does.
int DateTime::Year() const { return CivilFromDays(m_ticks / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(m_ticks / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(m_ticks / TimeSpan::TicksPerDay).day; }
int DateTime::DayOfYear() const { return CivilFromDays(m_ticks / TimeSpan::TicksPerDay).dayOfYear; }

// Saturates at the ends of the range instead of wrapping. The limits are compared by subtraction,
// because the sum itself could overflow.
DateTime DateTime::AddTicks(int64_t ticks) const {
    // m_ticks is within [0, MaxTicks], so only a huge `ticks` can overflow.
    if (ticks > MaxTicks - m_ticks) return DateTime(MaxTicks, m_kind);
    if (ticks < -m_ticks) return DateTime(MinTicks, m_kind);
    return DateTime(m_ticks + ticks, m_kind);
}

std::string DateTime::ToString() const {
    const Civil civil = CivilFromDays(m_ticks / TimeSpan::TicksPerDay);
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", civil.year, civil.month,
                                civil.day, Hour(), Minute(), Second());
    return std::string(buffer, static_cast<size_t>(n));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    Reader r{text.substr(begin, end - begin)};
    // The third character tells the layouts apart: a slash follows a two-digit month, while the
    // other form still has a digit of the year there. Empty or blank text goes to ParseIso and
    // fails at the year.
    if (r.text.size() > 2 && r.text[2] == '/') return ParseUs(r);
    return ParseIso(r);
}

}  // namespace pimo::platform
