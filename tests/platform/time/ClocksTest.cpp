/*
 * Checks the real clocks, the switch that selects which clocks the program reads, and the fake
 * clocks used by tests. The real clocks cannot be compared with fixed values, so their readings
 * are taken between two direct readings of the standard library clocks and must fall within those
 * bounds. The selected clocks are process-wide state, as is the time zone, so guard objects put
 * both back when a scope ends. The fake ones are then checked for exact values, with the calendar
 * and the stopwatch moving together or apart.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "platform/time/Clocks.hpp"
#include "platform/time/SystemClocks.hpp"
#include "support/FakeClocks.hpp"

using pimo::platform::Clocks;
using pimo::platform::DateTime;
using pimo::platform::DateTimeKind;
using pimo::platform::SystemClocks;
using pimo::platform::TimeSpan;
using pimo::test::ClocksGuard;
using pimo::test::FakeClocks;
using pimo::test::FakeClockScope;

namespace {

// Nanoseconds divided by 100 give ticks of 100 ns, the unit that TimeSpan and DateTime use. The
// integer division drops the remainder.
int64_t SteadyTicks() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
               .count() /
           100;
}

int64_t SystemUnixTicks() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
               .count() /
           100;
}

// Sets the process time zone for the life of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The value is copied into a string because the pointer from getenv may no longer be valid
        // once setenv has changed the variable.
        if (const char* old = std::getenv("TZ")) m_old = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; changing the variable alone need not affect
        // conversions to local time.
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_old) setenv("TZ", m_old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Empty means TZ was not set at all, which differs from being set to an empty text; the
    // destructor then removes the variable.
    std::optional<std::string> m_old;
};

TEST(SystemClocks, StopwatchCountsHundredNanosecondTicksOfTheSteadyClock) {
    SystemClocks clocks;
    const int64_t before = SteadyTicks();
    const int64_t start = clocks.StopwatchTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const int64_t end = clocks.StopwatchTicks();
    const int64_t after = SteadyTicks();
    // sleep_for waits at least the time asked, so 5 ms gives a firm lower bound of 50,000 ticks.
    EXPECT_GE(end - start, 5 * TimeSpan::TicksPerMillisecond);
    // The outer readings enclose the inner ones, so the inner span cannot be longer; the extra
    // tick leaves room for rounding to whole ticks.
    EXPECT_LE(end - start, after - before + 1);
}

TEST(SystemClocks, UtcIsTheSystemClockAndLocalFollowsTheZone) {
    // POSIX zone texts count hours west of Greenwich as positive, so -7 means seven hours ahead of
    // UTC.
    ScopedTimeZone zone("WIB-7");  // UTC+7 with no daylight saving
    SystemClocks clocks;
    const int64_t before = SystemUnixTicks();
    const DateTime utc = clocks.UtcNow();
    // Must be read after the UTC value: the difference is then seven hours plus the short time
    // between the two calls, never less, which is what the two offset bounds below rely on.
    const DateTime local = clocks.LocalNow();
    const int64_t after = SystemUnixTicks();

    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    const int64_t utcSinceEpoch = utc.Ticks() - DateTime::UnixEpochTicks;
    EXPECT_GE(utcSinceEpoch, before);
    EXPECT_LE(utcSinceEpoch, after);
    const TimeSpan offset = local - utc;
    EXPECT_GE(offset, TimeSpan::FromParts(0, 7, 0, 0));
    EXPECT_LE(offset, TimeSpan::FromParts(0, 7, 0, 0) + TimeSpan(after - before));
}

TEST(Clocks, InstalledClocksServeEveryReaderUntilRestored) {
    // Both fakes are declared outside the guarded scopes, so they outlive the time in which they
    // are installed.
    FakeClocks outer, inner;
    outer.SetStopwatchTicks(1);
    inner.SetStopwatchTicks(2);
    {
        ClocksGuard outerGuard(outer);
        EXPECT_EQ(Clocks::StopwatchTicks(), 1);
        {
            ClocksGuard innerGuard(inner);
            EXPECT_EQ(Clocks::StopwatchTicks(), 2);
            EXPECT_EQ(&Clocks::Current(), &inner);
        }
        EXPECT_EQ(&Clocks::Current(), &outer);
    }
    EXPECT_NE(dynamic_cast<SystemClocks*>(&Clocks::Current()), nullptr);

    Clocks::Set(&outer);
    // Set returns the clocks that were installed before, and null brings back the system clocks.
    // It also keeps the global from pointing at a local that is about to be destroyed.
    EXPECT_EQ(Clocks::Set(nullptr), &outer);
    EXPECT_NE(dynamic_cast<SystemClocks*>(&Clocks::Current()), nullptr);
}

TEST(FakeClocks, LocalFollowsUtcByTheOffsetAndTimeOfDayIsEasyToSet) {
    FakeClockScope clock;
    clock.fake.SetUtcOffset(TimeSpan::FromParts(0, 7, 0, 0));
    clock.fake.SetLocalNow(2021, 3, 4, 23, 0, 0);
    // 23:00 local time less the offset of seven hours is 16:00 UTC on the same day.
    EXPECT_EQ(Clocks::UtcNow(), DateTime::FromCivil(2021, 3, 4, 16, 0, 0));
    EXPECT_EQ(Clocks::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clocks::LocalNow().Kind(), DateTimeKind::Local);

    // Setting the time of day keeps the local date, so the day stays 4 March although the clock
    // goes back from 23:00 to 02:00.
    clock.fake.SetLocalTimeOfDay("02:00:00");
    EXPECT_EQ(Clocks::LocalNow(), DateTime::FromCivil(2021, 3, 4, 2, 0, 0));
    clock.fake.SetLocalTimeOfDay(23, 59, 59);
    EXPECT_EQ(Clocks::LocalNow(), DateTime::FromCivil(2021, 3, 4, 23, 59, 59));
    EXPECT_THROW(clock.fake.SetLocalTimeOfDay("24:00:00"), std::invalid_argument);
    EXPECT_THROW(clock.fake.SetLocalNow(2021, 2, 30), std::invalid_argument);
}

TEST(FakeClocks, AdvanceMovesCalendarAndStopwatchWhileSettingTheDateMovesOnlyTheCalendar) {
    FakeClocks fake;
    fake.SetStopwatchTicks(100);
    const DateTime start = fake.LocalNow();
    fake.AdvanceSeconds(1.5);
    // 1.5 s at 10,000,000 ticks per second adds 15,000,000 ticks.
    EXPECT_EQ(fake.StopwatchTicks(), 100 + 15'000'000);
    EXPECT_EQ(fake.LocalNow() - start, TimeSpan::FromSeconds(1.5));

    // A jump of the calendar must leave the stopwatch alone, so that measured durations do not
    // change when the date does.
    fake.SetLocalNow(2030, 1, 1);
    EXPECT_EQ(fake.StopwatchTicks(), 100 + 15'000'000);
    fake.AdvanceStopwatch(5);
    EXPECT_EQ(fake.StopwatchTicks(), 100 + 15'000'005);
    EXPECT_EQ(fake.LocalNow(), DateTime::FromCivil(2030, 1, 1));
}

}  // namespace
