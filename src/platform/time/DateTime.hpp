#pragma once
// A civil date and time: 100-ns ticks since 0001-01-01 00:00:00 (years 1 to 9999),
// tagged UTC, local or unspecified. The tag never changes arithmetic or
// comparisons; it records where a reading came from.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.hpp"

namespace pimo::platform {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00:00
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;
    // `ticks` is clamped to [MinTicks, MaxTicks].
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_ticks(ticks < MinTicks ? MinTicks : ticks > MaxTicks ? MaxTicks : ticks), m_kind(kind) {}

    static constexpr DateTime MinValue() { return DateTime(MinTicks); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    // 1970-01-01 00:00:00 UTC.
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    // The date-time of the given civil fields, or nullopt when they name none
    // (month 1-12, day within the month, hour 0-23, minute and second 0-59,
    // millisecond 0-999, year 1-9999).
    static std::optional<DateTime> TryFromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0, int millisecond = 0,
                                                DateTimeKind kind = DateTimeKind::Unspecified);
    // As TryFromCivil for fields the caller knows to be valid; invalid fields are
    // logged as an error and give MinValue().
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    // The same instant reading with another tag (no conversion).
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }

    int Year() const;
    int Month() const;  // 1-12
    int Day() const;    // 1-31
    constexpr int Hour() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24); }
    constexpr int Minute() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60); }
    constexpr int Second() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60); }
    constexpr int Millisecond() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    constexpr platform::DayOfWeek DayOfWeek() const {
        // 0001-01-01 was a Monday.
        return static_cast<platform::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
    }
    int DayOfYear() const;  // 1-366
    // Midnight of the same day, same tag.
    constexpr DateTime Date() const { return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1-12

    // Results outside the representable range are clamped to it.
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_ticks - other.m_ticks); }
    // Compare the clock readings only, as the tag plays no part.
    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

    // Time since 1970-01-01 00:00:00 on this reading's own clock: no zone
    // conversion, so a local reading gives local-clock seconds.
    constexpr int64_t ToUnixSeconds() const { return (m_ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond; }
    constexpr double ToUnixTotalSeconds() const { return (*this - UnixEpoch()).TotalSeconds(); }
    constexpr int64_t ToUnixDays() const { return (m_ticks - UnixEpochTicks) / TimeSpan::TicksPerDay; }
    constexpr double ToUnixTotalDays() const { return (*this - UnixEpoch()).TotalDays(); }

    // The game's date text: "yyyy-MM-dd HH:mm:ss" (no zone, fraction dropped).
    std::string ToString() const;
    // Reads, with blanks around the text allowed:
    //   "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-ddTHH:mm:ss", each with an optional
    //   fraction of 1 to 7 digits and an optional zone ("Z", "+07:00", "-0500",
    //   "+07"), which is ignored;
    //   "yyyy-MM-dd" (midnight);
    //   "MM/dd/yyyy HH:mm:ss".
    // The result is unspecified-kind; anything else gives nullopt.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace pimo::platform
