/*
 * Tests the duration type, a signed 64-bit count of 100 ns ticks. Its text form is written and
 * read back, the split into days, hours and smaller parts is checked for sign, and the
 * constructors from fractional numbers are checked for rounding and for values that do not fit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/time/TimeSpan.hpp"

using pimo::platform::TimeSpan;

namespace {

constexpr int64_t kSecond = TimeSpan::TicksPerSecond;

TEST(TimeSpan, ConstantTextShowsDaysAndFractionOnlyWhenPresent) {
    struct Case {
        TimeSpan span;
        const char* text;
        const char* why;
    };
    // The day part and the fraction appear just when they are not zero, and a fraction then has
    // all seven digits: 500 ms is written ".5000000". Hours above 23 carry over, so 36 hours
    // become one day and 12 hours. The last two rows are the limits of the 64-bit count; the
    // negative limit lies one tick further from zero, hence 808 against 807 at the end.
    const Case cases[] = {
        {TimeSpan(), "00:00:00", "zero"},
        {TimeSpan(1), "00:00:00.0000001", "one tick keeps all seven fraction digits"},
        {TimeSpan::FromParts(0, 2, 0, 0), "02:00:00", "hours are zero-padded"},
        {TimeSpan::FromParts(1, 2, 3, 4), "1.02:03:04", "days before a point"},
        {TimeSpan::FromParts(0, 36, 0, 0), "1.12:00:00", "hours above a day carry into days"},
        {-TimeSpan::FromParts(1, 2, 3, 4, 500), "-1.02:03:04.5000000", "one sign in front of everything"},
        {TimeSpan(std::numeric_limits<int64_t>::max()), "10675199.02:48:05.4775807", "largest span"},
        {TimeSpan(std::numeric_limits<int64_t>::min()), "-10675199.02:48:05.4775808", "smallest span"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.span.ToString(), c.text);
        const std::optional<TimeSpan> back = TimeSpan::Parse(c.text);
        // The smallest span is checked for its written text alone. Its size without the sign is
        // one more than int64_t can hold, so it has no positive counterpart.
        if (c.span.Ticks() != std::numeric_limits<int64_t>::min()) {
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, c.span);
        }
    }
}

TEST(TimeSpan, ParseAcceptsTheConstantFormsAndRejectsTheRest) {
    struct Case {
        const char* text;
        std::optional<int64_t> ticks;
        const char* why;
    };
    // A short fraction is scaled, not read as ticks: ".5" is 5,000,000 ticks, so "-00:00:01.5" is
    // -15,000,000. Fields do not carry over when text is read, so "24:00:00" is refused although
    // FromParts accepts 36 hours. "3.23:59:59.9999999" is one tick short of four days. Day
    // 10675200 is just above the 10675199 whole days that fit in the range.
    const Case cases[] = {
        {"02:03", (2 * 3600 + 3 * 60) * kSecond, "hours and minutes only"},
        {"1:2:3", 3723 * kSecond, "single-digit fields"},
        {"5", 5 * TimeSpan::TicksPerDay, "a bare number is days"},
        {"-00:00:01.5", -15 * kSecond / 10, "short fraction scales to ticks"},
        {"  12:00:00 ", 12 * 3600 * kSecond, "blanks around are allowed"},
        {"3.23:59:59.9999999", 4 * TimeSpan::TicksPerDay - 1, "all fields at their limits"},
        {"24:00:00", std::nullopt, "hours above 23"},
        {"00:60:00", std::nullopt, "minutes above 59"},
        {"00:00:60", std::nullopt, "seconds above 59"},
        {"00:00:00.12345678", std::nullopt, "more than seven fraction digits"},
        {"10675200", std::nullopt, "days beyond the range"},
        {"1.2.3", std::nullopt, "two points"},
        {"12:", std::nullopt, "missing minutes"},
        {"", std::nullopt, "empty"},
        {"-", std::nullopt, "sign only"},
        {"1h", std::nullopt, "unit letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<TimeSpan> parsed = TimeSpan::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.ticks.has_value());
        if (parsed) {
            // The assert above makes it certain that the expected value is present before it is
            // dereferenced.
            EXPECT_EQ(parsed->Ticks(), *c.ticks);
        }
    }
}

TEST(TimeSpan, ComponentsCarryTheSignAndTotalsAreFractional) {
    const TimeSpan span = TimeSpan::FromParts(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromParts(0, 36, 0, 0).TotalDays(), 1.5);

    // Minus 90 minutes splits into -1 hour and -30 minutes: the parts are cut toward zero and each
    // carries the sign, so adding them up gives the span again. Rounding down would give -2 hours
    // instead.
    const TimeSpan back = -TimeSpan::FromParts(0, 0, 90, 0);
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -30);
    EXPECT_DOUBLE_EQ(back.TotalMinutes(), -90.0);
    EXPECT_EQ(back.Duration(), TimeSpan::FromParts(0, 0, 90, 0));
}

TEST(TimeSpan, FractionalConstructorsRoundToTicksAndSaturate) {
    EXPECT_EQ(TimeSpan::FromSeconds(0.5).Ticks(), 5'000'000);
    // One millisecond is 10,000 ticks, so 0.00005 ms is exactly the half tick on which the
    // rounding rule depends.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);  // half a tick rounds away from zero
    EXPECT_EQ(TimeSpan::FromDays(-1.5).Ticks(), -TimeSpan::TicksPerDay * 3 / 2);
    // Converting a double that is out of range to an integer is undefined in C++, so the limit has
    // to be applied before the conversion. NaN compares false with both limits and needs its own
    // case, which gives zero.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300).Ticks(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()).Ticks(), 0);
}

}  // namespace
