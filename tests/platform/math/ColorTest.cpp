/*
 * Checks conversion of colours between float channels, bytes and hex text, and blending between
 * two colours. Byte and hex input lead to the same channel values, which ExpectColor compares with
 * a small tolerance.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/math/Color.hpp"

namespace pimo::platform {
namespace {

// EXPECT_FLOAT_EQ allows a few units in the last place, which absorbs rounding from the division
// by 255.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(Color, FromBytesDividesEachChannelBy255) {
    ExpectColor(Color::FromBytes(255, 128, 0, 51), Color(1.0f, 128.0f / 255.0f, 0.0f, 0.2f));
    EXPECT_FLOAT_EQ(Color::FromBytes(10, 20, 30).a, 1.0f) << "alpha defaults to opaque";
    // Evaluated at compile time, so FromBytes, White and the comparison all have to stay
    // constexpr.
    static_assert(Color::FromBytes(255, 255, 255) == Color::White);
}

TEST(Color, FromHexReadsSixOrEightDigitsAndRejectsTheRest) {
    // An empty expected value means the text must be refused.
    struct Case {
        const char* text;
        std::optional<Color> expected;
        const char* why;
    } cases[] = {
        {"#6F350E", Color::FromBytes(0x6F, 0x35, 0x0E), "six digits are opaque"},
        {"#ff800080", Color::FromBytes(255, 128, 0, 128), "eight digits carry alpha, lower case too"},
        {"#000000", Color::Black, "black"},
        {"6F350E", std::nullopt, "no hash sign"},
        {"#6F35", std::nullopt, "too short"},
        {"#6F350E0", std::nullopt, "seven digits"},
        {"#6F350E00FF", std::nullopt, "too long"},
        {"#6G350E", std::nullopt, "not a hex digit"},
        {"", std::nullopt, "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto parsed = Color::FromHex(c.text);
        // Has to be an ASSERT: it ends the test on a mismatch, so the dereference of c.expected
        // below never meets an empty optional.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) ExpectColor(*parsed, *c.expected);
    }
}

TEST(Color, HexTextRoundTripsAndClampsChannels) {
    EXPECT_EQ(Color::FromBytes(0x6F, 0x35, 0x0E).ToHexRGB(), "#6F350E");
    EXPECT_EQ(Color::FromBytes(1, 2, 3, 4).ToHexRGBA(), "#01020304");
    // Channels are limited to 0 to 1 first, then scaled: 0.5 * 255 = 127.5 rounds up to 128, which
    // is 80 in hex.
    EXPECT_EQ(Color(2.0f, -1.0f, 0.5f).ToHexRGB(), "#FF0080");
}

TEST(Color, LerpClampsItsFactor) {
    ExpectColor(Color::Lerp(Color::Black, Color::White, 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
    ExpectColor(Color::Lerp(Color::Clear, Color::Red, 4.0f), Color::Red);
    ExpectColor(Color::Lerp(Color::Clear, Color::Red, -1.0f), Color::Clear);
    // A factor of 2 goes as far beyond Gray as Gray is from Black, which reaches White.
    ExpectColor(Color::LerpUnclamped(Color::Black, Color::Gray, 2.0f), Color::White);
}

}  // namespace
}  // namespace pimo::platform
