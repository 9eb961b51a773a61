#pragma once
// Clocks that tests set and advance by hand, and a guard that installs clocks
// for the life of a scope.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/time/Clocks.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/time/TimeSpan.hpp"

namespace pimo::test {

class FakeClocks final : public platform::IClocks {
public:
    using DateTime = platform::DateTime;
    using TimeSpan = platform::TimeSpan;

    // Starts at 2021-01-01 00:00:00 UTC, local zone UTC+0, stopwatch 0.
    FakeClocks() : m_utcTicks(DateTime::FromCivil(2021, 1, 1).Ticks()) {}

    int64_t StopwatchTicks() const override { return m_stopwatch; }
    DateTime UtcNow() const override { return DateTime(m_utcTicks, platform::DateTimeKind::Utc); }
    DateTime LocalNow() const override {
        return DateTime(m_utcTicks + m_utcOffset.Ticks(), platform::DateTimeKind::Local);
    }

    // Local = UTC + offset. Changing it keeps UTC and moves the local reading.
    void SetUtcOffset(TimeSpan offset) { m_utcOffset = offset; }
    TimeSpan UtcOffset() const { return m_utcOffset; }

    // Sets the calendar; the other reading follows by the offset. The stopwatch
    // stays (as when the device's clock is changed).
    void SetUtcNow(DateTime utc) { m_utcTicks = utc.Ticks(); }
    void SetLocalNow(DateTime local) { m_utcTicks = local.Ticks() - m_utcOffset.Ticks(); }
    void SetLocalNow(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        SetLocalNow(Valid(DateTime::TryFromCivil(year, month, day, hour, minute, second)));
    }
    // Keeps the local date and sets its time of day.
    void SetLocalTimeOfDay(int hour, int minute, int second) {
        SetLocalNow(LocalNow().Date() + TimeSpan::FromParts(0, hour, minute, second));
    }
    // "HH:mm:ss" (or any constant time-span text below one day), e.g. "02:00:00".
    void SetLocalTimeOfDay(std::string_view text) {
        const std::optional<TimeSpan> time = TimeSpan::Parse(text);
        if (!time || *time < TimeSpan() || time->Ticks() >= TimeSpan::TicksPerDay)
            throw std::invalid_argument("FakeClocks: not a time of day: " + std::string(text));
        SetLocalNow(LocalNow().Date() + *time);
    }

    void SetStopwatchTicks(int64_t ticks) { m_stopwatch = ticks; }
    void AdvanceStopwatch(int64_t ticks) { m_stopwatch += ticks; }

    // Lets time pass: the calendar and the stopwatch move together.
    void Advance(TimeSpan span) {
        m_utcTicks += span.Ticks();
        m_stopwatch += span.Ticks();
    }
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

private:
    static DateTime Valid(const std::optional<DateTime>& value) {
        if (!value) throw std::invalid_argument("FakeClocks: no such date-time");
        return *value;
    }

    int64_t m_stopwatch = 0;  // ticks
    int64_t m_utcTicks;       // ticks since 0001-01-01
    TimeSpan m_utcOffset;
};

// Installs clocks for the life of the guard and puts the previous ones back.
class ClocksGuard {
public:
    explicit ClocksGuard(platform::IClocks& clocks) : m_previous(platform::Clocks::Set(&clocks)) {}
    ~ClocksGuard() { platform::Clocks::Set(m_previous); }
    ClocksGuard(const ClocksGuard&) = delete;
    ClocksGuard& operator=(const ClocksGuard&) = delete;

private:
    platform::IClocks* m_previous;
};

// A fake installed for the life of the object: `FakeClockScope clock; clock.fake.SetLocalTimeOfDay("02:00:00");`.
struct FakeClockScope {
    FakeClocks fake;
    ClocksGuard guard{fake};
};

}  // namespace pimo::test
