/*
 * Checks number formatting by the .NET rules: custom patterns, F patterns and the default text.
 * Table values are held in a variant, so one table can mix integers, doubles and floats, and each
 * is formatted as its own type. Patterns round the exact binary value, while the default text is
 * the shortest form that reads back as the same number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "platform/text/NumberText.hpp"
#include "support/LogCapture.hpp"

using pimo::platform::NumberText;

namespace {

using Value = std::variant<int64_t, uint64_t, double, float>;

// visit passes on the type that is held. Widening 0.1f to double would keep its value but change
// its default text from 0.1 to 0.10000000149011612.
std::string FormatValue(const Value& value, const char* pattern) {
    return std::visit([&](auto v) { return NumberText::Format(v, pattern); }, value);
}

TEST(NumberText, CustomPatternsFollowTheDotNetRules) {
    struct Case {
        // The integer rows need the int64_t cast to pick the variant's type. The extreme rows rule
        // out shortcuts: the smallest int64 has no positive counterpart to negate into, and the
        // largest uint64 does not fit a signed type.
        Value value;
        // Semicolons split a pattern into sections for positive, negative and zero values. With
        // 0;(0);zero, -5 gives (5), but -0.2 rounds to 0 and so takes the third section. In 0;;z
        // the negative section is empty, so -5 uses the first one and gets its minus sign back.
        const char* pattern;
        const char* expected;
        const char* why;
    };
    // 0.125 is exact in binary, a true midpoint, and goes away from zero to 0.13. 2.675 is stored
    // as about 2.6749999999999998, below the midpoint, and gives 2.67. Scaling by 100 in floating
    // point before rounding could lose that difference, so the digits have to come from the exact
    // value.
    const Case cases[] = {
        // Rounding: to nearest, midpoints away from zero, on the exact binary value.
        {0.5, "0", "1", "midpoint rounds up"},
        {2.5, "0", "3", "midpoint away from zero, not to even"},
        {-2.5, "0", "-3", "negative midpoint away from zero"},
        {0.125, "0.00", "0.13", "0.125 is exact, so a true midpoint"},
        {2.675, "0.00", "2.67", "2.675 is stored slightly below"},
        {1.005, "0.00", "1.00", "1.005 is stored slightly below"},
        {0.1f, "0.000000000", "0.100000001", "a float formats on its own exact value"},
        {9.999, "0.00", "10.00", "carry into a new digit"},
        {-0.001, "0.00", "0.00", "rounding to zero drops the sign"},
        {-0.0, "0", "0", "negative zero shows no sign"},
        {0.0006, "0.00", "0.00", "far below the last place"},
        // Placeholders.
        {int64_t{0}, "#", "", "# alone shows nothing for zero"},
        {int64_t{0}, "#0", "0", "a 0 place forces one digit"},
        {int64_t{2}, "0.##", "2", "no point without fraction digits"},
        {0.5, ".00", ".50", "no forced integer digit"},
        {1.5, "00.00", "01.50", "leading and trailing zero places"},
        {int64_t{1234567}, "0", "1234567", "excess digits go to the first place"},
        {int64_t{5}, "0.00", "5.00", "integers take decimals too"},
        // Literals, grouping, percent.
        {int64_t{5}, "0' pts'", "5 pts", "quoted literal"},
        {int64_t{5}, "\\#0", "#5", "escaped placeholder"},
        {int64_t{1234567}, "#,##0", "1,234,567", "group separators"},
        {int64_t{12345}, "0,", "12", "comma before the point divides by 1000"},
        {0.256, "0.0%", "25.6%", "percent multiplies by 100"},
        // Sections.
        {int64_t{-5}, "0;(0)", "(5)", "negative section without automatic sign"},
        {int64_t{0}, "0;(0);zero", "zero", "zero section"},
        {-0.2, "0;(0);zero", "zero", "a value rounding to zero takes the zero section"},
        {int64_t{-5}, "0;;z", "-5", "empty negative section: positive with a minus"},
        // Ranges and kinds.
        {std::numeric_limits<int64_t>::min(), "0", "-9223372036854775808", "smallest int64"},
        {std::numeric_limits<uint64_t>::max(), "#,##0", "18,446,744,073,709,551,615", "largest uint64"},
        {1e20, "0", "100000000000000000000", "exact digits of a large double"},
        {std::numeric_limits<double>::quiet_NaN(), "0.00", "NaN", "NaN ignores the pattern"},
        {-std::numeric_limits<double>::infinity(), "0", "-Infinity", "infinity ignores the pattern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FormatValue(c.value, c.pattern), c.expected);
    }
}

TEST(NumberText, FixedPointPatternsRoundLikeCustomOnes) {
    struct Case {
        Value value;
        const char* pattern;
        const char* expected;
        const char* why;
    };
    // The number after F is the count of decimals. 59.999 with F2 carries through both decimals
    // and both whole digits to 60.00. -0.004 rounds to zero and so loses its sign. 1e-7 with F10
    // needs six zeros after the point before its first digit.
    const Case cases[] = {
        {59.999, "F2", "60.00", "carry"},
        {1.005, "F2", "1.00", "binary value below the midpoint"},
        {0.125, "F2", "0.13", "exact midpoint away from zero"},
        {2.5, "F0", "3", "no decimals, no point"},
        {int64_t{1}, "F", "1.00", "two decimals by default"},
        {-0.004, "f2", "0.00", "lower-case letter; no negative zero"},
        {-1.25, "F1", "-1.3", "negative midpoint"},
        {1e-7, "F10", "0.0000001000", "leading fraction zeros"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FormatValue(c.value, c.pattern), c.expected);
    }
}

TEST(NumberText, DefaultTextIsTheShortestRoundTripForm) {
    struct Case {
        Value value;
        const char* expected;
        const char* why;
    };
    // Exponent form starts when the whole part has more places than both the type's limit, 15 for
    // double and 7 for float, and the significant digits needed. So 1e7f, with eight places and
    // one digit, gives 1E+07, while 16777216 needs all eight digits and stays plain. Negative zero
    // keeps its sign here, unlike under a pattern, because the text has to read back as the same
    // value.
    const Case cases[] = {
        {0.1, "0.1", "shortest digits"},
        {1.0 / 3.0, "0.3333333333333333", "seventeen significant digits when needed"},
        {-60.0, "-60", "whole double"},
        {1e14, "100000000000000", "fifteen digits stay plain"},
        {1e15, "1E+15", "sixteen digits switch to exponent"},
        {123456789012345680.0, "1.2345678901234568E+17", "long mantissa"},
        {0.0001, "0.0001", "small but plain"},
        {0.00001, "1E-05", "smaller switches to exponent"},
        {5e-324, "5E-324", "smallest subnormal"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308", "largest double"},
        {-0.0, "-0", "negative zero reads back as itself"},
        {0.1f, "0.1", "float keeps float digits"},
        {16777216.0f, "16777216", "float digits beyond seven stay plain when exact"},
        {1e7f, "1E+07", "float switches earlier"},
        {int64_t{-42}, "-42", "integer"},
        {std::numeric_limits<double>::infinity(), "Infinity", "infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN", "NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(std::visit([](auto v) { return NumberText::ToString(v); }, c.value), c.expected);
        // An empty pattern must give the same text as ToString, for each type and for NaN and
        // infinity too.
        EXPECT_EQ(FormatValue(c.value, ""), c.expected);
    }
}

TEST(NumberText, UnsupportedStandardPatternIsLoggedAndGivesTheDefaultText) {
    pimo::test::LogCapture log;
    // An unsupported pattern does not fail the call: the caller gets the plain decimal text, and
    // the warning, which names the pattern, is the only sign of it.
    EXPECT_EQ(NumberText::Format(255, "X4"), "255");
    EXPECT_TRUE(log.Contains(pimo::platform::LogLevel::Warning, "X4"));
    // G is a standard pattern that also gives the default text.
    EXPECT_EQ(NumberText::Format(2.5, "G"), "2.5");
}

}  // namespace
