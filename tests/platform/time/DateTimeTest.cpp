/*
 * Tests the calendar type, a count of 100 ns ticks from 1 January of year 1 with a tag for local,
 * UTC or unspecified time. The calendar arithmetic is checked in two ways: by walking day by day
 * next to a hand-kept calendar, and by a few instants with known tick counts. The remaining tests
 * cover bad fields, clamping at the ends of the range, Unix time, and writing and reading text.
 * The tag takes no part in comparisons, so tests that care about it check it separately.
 */
#include <gtest/gtest.h>

#include "platform/time/DateTime.hpp"
#include "support/LogCapture.hpp"

using pimo::platform::DateTime;
using pimo::platform::DateTimeKind;
using pimo::platform::DayOfWeek;
using pimo::platform::TimeSpan;

namespace {

// Shortens the tables below; the time of day defaults to midnight.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime::FromCivil(y, mo, d, h, mi, s); }

TEST(DateTime, CivilFieldsRoundTripForEveryDayOfFourCenturies) {
    // Walks day by day across leap years and the 100- and 400-year rules.
    DateTime day = At(1599, 12, 31);
    // Starts one day before 1600, so the first step lands on the first day of a 400-year cycle.
    // 1599 is a common year, hence day 365.
    int year = 1599, month = 12, dayOfMonth = 31, dayOfYear = 365;
    // The starting weekday comes from the type under test, so this walk proves just the sequence;
    // the fixed weekdays in the next test pin it to real dates.
    int weekday = static_cast<int>(day.DayOfWeek());
    // 400 years hold 400 * 365 + 97 = 146,097 days, after which the Gregorian calendar repeats.
    // The further 400 steps carry the walk past the leap year 2000, to 3 February 2001.
    for (int i = 0; i < 146097 + 400; ++i) {
        day = day.AddDays(1);
        ++dayOfMonth;
        ++dayOfYear;
        // Relies on the weekday enum numbering successive days from 0 to 6.
        weekday = (weekday + 1) % 7;
        if (dayOfMonth > DateTime::DaysInMonth(year, month)) {
            dayOfMonth = 1;
            if (++month > 12) {
                month = 1;
                ++year;
                dayOfYear = 1;
            }
        }
        // Asserts end the test at the first wrong day; otherwise one error could be reported again
        // for every later day of the walk.
        ASSERT_EQ(day.Year(), year);
        ASSERT_EQ(day.Month(), month);
        ASSERT_EQ(day.Day(), dayOfMonth);
        ASSERT_EQ(day.DayOfYear(), dayOfYear);
        ASSERT_EQ(static_cast<int>(day.DayOfWeek()), weekday);
        ASSERT_EQ(At(year, month, dayOfMonth), day);
    }
}

TEST(DateTime, KnownInstantsHaveTheirTicksAndWeekdays) {
    struct Case {
        DateTime value;
        int64_t ticks;
        DayOfWeek weekday;
        const char* why;
    };
    // The 2021 value can be checked from the epoch: 1,609,459,200 seconds at 10,000,000 ticks
    // each, added to UnixEpochTicks. The last row lies TicksPerSecond - 1 below MaxTicks because
    // the range ends on the final tick of that second, not at its start.
    const Case cases[] = {
        {At(1, 1, 1), 0, DayOfWeek::Monday, "start of the range"},
        {At(1970, 1, 1), DateTime::UnixEpochTicks, DayOfWeek::Thursday, "Unix epoch"},
        {At(2021, 1, 1), 637'450'560'000'000'000, DayOfWeek::Friday, "a recent new year"},
        {At(2000, 2, 29, 12), 630'874'224'000'000'000, DayOfWeek::Tuesday, "leap day of a 400-year"},
        {At(9999, 12, 31, 23, 59, 59), DateTime::MaxTicks - (TimeSpan::TicksPerSecond - 1), DayOfWeek::Friday,
         "last second of the range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.value.Ticks(), c.ticks);
        EXPECT_EQ(c.value.DayOfWeek(), c.weekday);
    }
}

TEST(DateTime, InvalidCivilFieldsGiveNothingOrALoggedMinimum) {
    EXPECT_FALSE(DateTime::TryFromCivil(1900, 2, 29).has_value());  // 1900 is no leap year
    EXPECT_FALSE(DateTime::TryFromCivil(2021, 4, 31).has_value());
    EXPECT_FALSE(DateTime::TryFromCivil(0, 1, 1).has_value());
    EXPECT_FALSE(DateTime::TryFromCivil(10000, 1, 1).has_value());
    EXPECT_FALSE(DateTime::TryFromCivil(2021, 1, 1, 24).has_value());
    pimo::test::LogCapture log;
    // Unlike the Try form, FromCivil has no way to return nothing: it gives the minimum value and
    // logs the rejected fields as an error.
    EXPECT_EQ(DateTime::FromCivil(2021, 13, 1), DateTime::MinValue());
    EXPECT_TRUE(log.Contains(pimo::platform::LogLevel::Error, "2021-13-01"));
}

TEST(DateTime, TimeOfDayPartsDateAndArithmetic) {
    // One millisecond is 10,000 ticks. The 5 ticks on top are less than a millisecond, so
    // Millisecond must drop them while TimeOfDay must keep them.
    const DateTime value = DateTime(At(2021, 5, 6, 15, 30, 45).Ticks() + 234 * 10'000 + 5, DateTimeKind::Local);
    EXPECT_EQ(value.Hour(), 15);
    EXPECT_EQ(value.Minute(), 30);
    EXPECT_EQ(value.Second(), 45);
    EXPECT_EQ(value.Millisecond(), 234);
    EXPECT_EQ(value.Date(), At(2021, 5, 6));
    EXPECT_EQ(value.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(value.Ticks() - At(2021, 5, 6).Ticks()));

    EXPECT_EQ(At(2020, 12, 31, 23, 59, 59).AddSeconds(1), At(2021, 1, 1));
    EXPECT_EQ(At(2020, 2, 28).AddDays(1), At(2020, 2, 29));
    // Fractions of a day count: half a day before midnight on 1 January is noon on 31 December of
    // the year before.
    EXPECT_EQ(At(2021, 1, 1).AddDays(-0.5), At(2020, 12, 31, 12));
    EXPECT_EQ(At(2021, 1, 5) - At(2020, 12, 20), TimeSpan::FromParts(16, 0, 0, 0));
    EXPECT_EQ(At(2021, 1, 1) + TimeSpan::FromParts(0, 2, 0, 0), At(2021, 1, 1, 2));
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());  // clamped, not wrapped
    EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
}

TEST(DateTime, ComparisonsIgnoreTheKindTag) {
    // WithKind changes the tag without shifting the clock reading, which is why the two values are
    // equal here.
    const DateTime local = At(2021, 1, 1).WithKind(DateTimeKind::Local);
    const DateTime utc = At(2021, 1, 1).WithKind(DateTimeKind::Utc);
    EXPECT_EQ(local, utc);
    EXPECT_LT(local, utc.AddTicks(1));
    EXPECT_GE(local, utc);
}

TEST(DateTime, UnixTimeCountsTheClockReadingWithoutZoneConversion) {
    struct Case {
        DateTime value;
        int64_t seconds;
        int64_t days;
        const char* why;
    };
    // Whole seconds and days are cut toward zero, not rounded down: noon on 31 December 1969 is
    // -43,200 s, or -0.5 day, which gives day 0. Half a second before the epoch likewise gives
    // second 0. The 2021 row carries the local tag and still counts 18,628 * 86,400 seconds, with
    // no offset removed.
    const Case cases[] = {
        {At(1970, 1, 1, 0, 0, 1), 1, 0, "one second after the epoch"},
        {At(1970, 1, 2), 86400, 1, "one day"},
        {At(1969, 12, 31, 12), -43200, 0, "before the epoch: days truncate toward zero"},
        {At(1969, 12, 31, 23, 59, 59).AddMilliseconds(500), 0, 0, "seconds truncate toward zero"},
        {At(2021, 1, 1).WithKind(DateTimeKind::Local), 1'609'459'200, 18628, "a local reading counts as it reads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.value.ToUnixSeconds(), c.seconds);
        EXPECT_EQ(c.value.ToUnixDays(), c.days);
    }
    EXPECT_DOUBLE_EQ(At(1970, 1, 1).AddMilliseconds(1500).ToUnixTotalSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(At(1970, 1, 2, 12).ToUnixTotalDays(), 1.5);
}

TEST(DateTime, TextIsWrittenAsIsoDateAndTimeWithoutFraction) {
    EXPECT_EQ(At(2020, 12, 20).ToString(), "2020-12-20 00:00:00");
    // The fraction is cut off, not rounded; rounding 999 ms up would turn this text into midnight
    // of the next day.
    EXPECT_EQ(At(2021, 1, 5, 23, 59, 59).AddMilliseconds(999).ToString(), "2021-01-05 23:59:59");
    EXPECT_EQ(At(5, 3, 7, 8, 9, 10).ToString(), "0005-03-07 08:09:10");
}

TEST(DateTime, ParseReadsTheGameAndServerFormsAndRejectsTheRest) {
    struct Case {
        const char* text;
        std::optional<DateTime> value;
        const char* why;
    };
    const DateTime evening = At(2021, 1, 5, 23, 59, 59);
    // Year-first text may come without a time, while the month-first form needs one; "01/05/2021"
    // is 5 January. A fraction has at most seven digits because one tick is 0.0000001 s, so
    // ".1234567" is 1,234,567 ticks. A zone mark is accepted but shifts nothing: "+07:00" leaves
    // 23:59:59 as it reads.
    const Case cases[] = {
        {"2021-01-05 23:59:59", evening, "the form the game writes"},
        {"2021-01-05T23:59:59", evening, "ISO with T"},
        {"2021-01-05T23:59:59.5Z", evening.AddMilliseconds(500), "fraction kept, UTC mark ignored"},
        {"2021-01-05T23:59:59+07:00", evening, "zone offset ignored, clock reading kept"},
        {"2021-01-05 23:59:59.1234567-0500", evening.AddTicks(1'234'567), "seven fraction digits, compact zone"},
        {"2021-01-05", At(2021, 1, 5), "date alone is midnight"},
        {"01/05/2021 23:59:59", evening, "month/day/year form"},
        {"  2021-01-05 23:59:59 ", evening, "blanks around"},
        {"2020-02-29 00:00:00", At(2020, 2, 29), "leap day"},
        {"2021-02-29 00:00:00", std::nullopt, "no such day"},
        {"2021-13-01", std::nullopt, "no such month"},
        {"2021-01-05 24:00:00", std::nullopt, "hour 24"},
        {"2021-1-5 10:00:00", std::nullopt, "unpadded fields"},
        {"2021-01-05 10:00", std::nullopt, "seconds missing"},
        {"05/01/2021", std::nullopt, "month/day/year needs a time"},
        {"2021-01-05T10:00:00.12345678", std::nullopt, "eight fraction digits"},
        {"2021-01-05 10:00:00 PM", std::nullopt, "trailing words"},
        {"0000-01-01", std::nullopt, "year zero"},
        {"", std::nullopt, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<DateTime> parsed = DateTime::Parse(c.text);
        // Has to be an assert: the lines below dereference the expected value, which is safe only
        // if both sides are known to hold one.
        ASSERT_EQ(parsed.has_value(), c.value.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->Ticks(), c.value->Ticks());
            // Even text that ends in Z gives an unspecified kind, since the mark is skipped.
            // Comparing the values would not show this, as equality ignores the kind.
            EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
        }
    }
}

TEST(DateTime, WrittenTextReadsBackToTheSameSecond) {
    // The 750 ms do not survive the text form, so the value read back is compared with the whole
    // second.
    const DateTime value = At(2023, 7, 14, 16, 5, 9).AddMilliseconds(750);
    const std::optional<DateTime> back = DateTime::Parse(value.ToString());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, At(2023, 7, 14, 16, 5, 9));
    EXPECT_EQ(back->Date(), value.Date());  // an afternoon text reads back to that day's midnight
}

}  // namespace
