/*
 * Checks strict parsing: the whole text has to be a number in range, otherwise the result is
 * nullopt. Signed whole numbers, bounded counts and floating-point numbers each have their own
 * rules on signs, blanks and separators.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/text/NumberParse.hpp"

using pimo::platform::NumberParse;

namespace {

TEST(NumberParse, WholeNumbersAcceptSignAndBlanksOnly) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
        const char* why;
    };
    // The smallest int is valid although its digits alone, 2147483648, are one past the largest
    // int, so the range check has to take the sign into account.
    const Case cases[] = {
        {"12", 12, "plain"},
        {" -7\t", -7, "blanks and minus"},
        {"+5", 5, "plus"},
        {"-2147483648", std::numeric_limits<int32_t>::min(), "smallest int"},
        {"2147483648", std::nullopt, "one past the largest int"},
        {"12.0", std::nullopt, "a point"},
        {"1,000", std::nullopt, "group separator"},
        {"0x10", std::nullopt, "hexadecimal"},
        {"+-1", std::nullopt, "two signs"},
        {"1 2", std::nullopt, "inner blank"},
        {"", std::nullopt, "empty"},
        {"abc", std::nullopt, "letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(NumberParse::ToInt32(c.text), c.value);
    }
    EXPECT_EQ(NumberParse::ToInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(NumberParse::ToInt64("9223372036854775808"), std::nullopt);
    // This is 2^32 + 1, which would read as 1 if it passed through 32 bits.
    EXPECT_EQ(NumberParse::ToInt64("4294967297"), int64_t{4294967297});
}

TEST(NumberParse, CountsAreBareDigitsUpToTheirBound) {
    EXPECT_EQ(NumberParse::ToCount("0", 65535), 0u);
    EXPECT_EQ(NumberParse::ToCount("65535", 65535), 65535u);
    // The bound applies to the value, not to the number of digits, so a leading zero does no harm.
    EXPECT_EQ(NumberParse::ToCount("065535", 65535), 65535u);
    EXPECT_EQ(NumberParse::ToCount("4294967295", 4294967295u), 4294967295u);
    // 65536 is one past the bound. The twenty nines do not fit even 64 bits, so a sum that wrapped
    // around could seem in range. Unlike ToInt32, a count takes no sign and no blanks.
    for (const char* refused : {"65536", "99999999999999999999", "", "+1", "-1", " 1", "1 ", "0x1", "1.0"})
        EXPECT_EQ(NumberParse::ToCount(refused, 65535), std::nullopt) << refused;
}

TEST(NumberParse, NumbersReadTheInvariantFormExactly) {
    struct Case {
        const char* text;
        std::optional<double> value;
        const char* why;
    };
    // Commas after the first whole digit are skipped without checking for groups of three, so 2,5
    // is 25. The two ends of the range differ: 1e-400 becomes zero, while 1e400 is refused and
    // does not become infinity.
    const Case cases[] = {
        {"2.5", 2.5, "decimal point"},
        {"0.1", 0.1, "nearest double"},
        {" -0.5 ", -0.5, "blanks and sign"},
        {".5", 0.5, "no whole digits"},
        {"5.", 5.0, "no fraction digits"},
        {"1e3", 1000.0, "exponent"},
        {"+1.5E-3", 0.0015, "signed exponent"},
        {"1,234.5", 1234.5, "group separators in the whole part"},
        {"1e-400", 0.0, "too small reads as zero"},
        {"1e400", std::nullopt, "too large"},
        {"2,5", 25.0, "a comma is a group separator, never a decimal point"},
        {"NaN", std::nullopt, "not a number"},
        {"Infinity", std::nullopt, "infinity"},
        {".", std::nullopt, "point alone"},
        {"1e", std::nullopt, "exponent without digits"},
        {"1.2.3", std::nullopt, "two points"},
        {",5", std::nullopt, "separator before any digit"},
        {"1.5,0", std::nullopt, "separator in the fraction"},
        {"", std::nullopt, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The comparison is exact, so each result must be the very double that the compiler makes
        // of the literal.
        EXPECT_EQ(NumberParse::ToDouble(c.text), c.value);
    }
    // ToFloat applies the float's own range: 3.5e38 would fit a double but is refused here.
    EXPECT_EQ(NumberParse::ToFloat("0.1"), 0.1f);
    EXPECT_EQ(NumberParse::ToFloat("3.5e38"), std::nullopt);  // above the largest float
    EXPECT_EQ(NumberParse::ToFloat("1e-50"), 0.0f);
}

}  // namespace
