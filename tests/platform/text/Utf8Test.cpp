/*
 * Pins how UTF-8 text is measured in UTF-16 code units, cut to a unit limit and decoded one code
 * point at a time. Broken bytes are part of the contract: they count and decode as replacement
 * characters and do not stop the scan, while the validity check reports them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Utf8.hpp"

using pimo::platform::Utf8;

namespace {

TEST(Utf8, LengthCountsUtf16CodeUnits) {
    struct Case {
        std::string text;
        size_t units;
        bool valid;
        const char* why;
    };
    // The unit count follows from the decoded code points: "a" plus an emoji is 1 + 2 = 3. For
    // broken input, a sequence that starts well but is cut off counts once, whereas bytes of an
    // overlong, surrogate or out-of-range form count one by one, giving 2, 3 and 4.
    const Case cases[] = {
        {"", 0, true, "empty"},
        {"Pimo", 4, true, "ASCII"},
        {"caf\xc3\xa9", 4, true, "two-byte letter"},
        {"\xed\x95\x9c\xea\xb8\x80", 2, true, "Korean syllables, three bytes each"},
        {"a\xf0\x9f\x98\x80", 3, true, "emoji beyond U+FFFF is a surrogate pair"},
        {"\xff", 1, false, "byte that never starts a sequence"},
        {"\xe2\x82", 1, false, "cut-off sequence is one replacement"},
        {"\xe2\x82z", 2, false, "cut-off sequence then a letter"},
        {"\xc0\xaf", 2, false, "overlong form: two replacements"},
        {"\xed\xa0\x80", 3, false, "encoded surrogate"},
        {"\xf4\x90\x80\x80", 4, false, "beyond U+10FFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Utf8::Utf16Length(c.text), c.units);
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid);
    }
}

TEST(Utf8, TruncateKeepsWholeCodePoints) {
    // The literal is split before "c" because a hex escape takes in as many hex digits as follow,
    // and c is one.
    const std::string text = "ab\xf0\x9f\x98\x80" "c";
    // "ab" uses two units and the emoji needs two more, so a limit of 3 leaves one unit unused.
    EXPECT_EQ(Utf8::TruncateToUtf16(text, 3), "ab");  // the pair does not fit in one unit
    EXPECT_EQ(Utf8::TruncateToUtf16(text, 4), "ab\xf0\x9f\x98\x80");
    EXPECT_EQ(Utf8::TruncateToUtf16(text, 10), text);
    EXPECT_EQ(Utf8::TruncateToUtf16("\xed\x95\x9c\xea\xb8\x80", 1), "\xed\x95\x9c");
}

}  // namespace

TEST(Utf8, NextDecodesCodePointsAndReplacesBrokenOnes) {
    struct Case {
        std::string text;
        std::vector<char32_t> want;
        const char* why;
    };
    const Case cases[] = {
        {"a\xC3\xA9\xED\x95\x9C", {U'a', U'\u00E9', U'\uD55C'}, "one, two and three bytes"},
        {"\xF0\x9F\x98\x80", {U'\U0001F600'}, "four bytes"},
        {"\xC3", {0xFFFD}, "cut short"},
        {"\xFFz", {0xFFFD, U'z'}, "a byte that starts nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<char32_t> got;
        // The loop has no increment of its own: Next moves pos past what it decoded. It has to
        // advance on broken bytes too, or this loop would never end.
        for (size_t pos = 0; pos < c.text.size();) got.push_back(pimo::platform::Utf8::Next(c.text, pos));
        EXPECT_EQ(got, c.want);
    }
}
