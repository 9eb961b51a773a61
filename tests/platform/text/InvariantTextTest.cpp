/*
 * Checks casing and ordering that do not depend on the locale: ASCII letters are folded and other
 * bytes stay as they are. Compare is tested in both directions, then Less is tested through a
 * sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/InvariantText.hpp"

using pimo::platform::InvariantText;

namespace {

TEST(InvariantText, CasingChangesOnlyAsciiLetters) {
    // C3 A9 is one accented letter in UTF-8 and must pass through untouched; the i of istanbul
    // becomes a plain I.
    EXPECT_EQ(InvariantText::ToUpper("redeem-code_9 caf\xc3\xa9 istanbul"), "REDEEM-CODE_9 CAF\xc3\xa9 ISTANBUL");
    EXPECT_EQ(InvariantText::ToLower("EARTH \xc3\x89" "T\xc3\x89"), "earth \xc3\x89t\xc3\x89");
    EXPECT_TRUE(InvariantText::EqualsIgnoreCase("Icon_Flag_ID", "icon_flag_id"));
    EXPECT_FALSE(InvariantText::EqualsIgnoreCase("icon", "icons"));
}

TEST(InvariantText, CompareFoldsAsciiCaseThenBreaksTiesOrdinally) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
        const char* why;
    };
    // Folding has to go to lower case for the underscore row: 5F lies after Z (5A) but before a
    // (61).
    const Case cases[] = {
        {"apple", "Banana", -1, "case folded: a before B, unlike plain byte order"},
        {"A", "a", -1, "tie broken ordinally: upper case first"},
        {"LABEL_X", "label_x", -1, "tie broken at the first differing byte"},
        {"abc", "ABD", -1, "folded difference wins over case"},
        {"ab", "abc", -1, "prefix first"},
        {"same", "same", 0, "equal"},
        {"_a", "a", -1, "underscore sorts before letters"},
        {"z", "\xc3\xa9", -1, "non-ASCII after ASCII"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const int forward = InvariantText::Compare(c.a, c.b);
        const int backward = InvariantText::Compare(c.b, c.a);
        // Only the sign counts, so any positive result becomes 1 and any negative one -1. Swapping
        // the arguments must flip it.
        EXPECT_EQ((forward > 0) - (forward < 0), c.sign);
        EXPECT_EQ((backward > 0) - (backward < 0), -c.sign);
    }
}

TEST(InvariantText, LessSortsLabelKeysDeterministically) {
    std::vector<std::string> keys = {"ACH_b", "ach_a", "ACH_A", "ach_B", "Ach_c"};
    std::sort(keys.begin(), keys.end(), InvariantText::Less());
    // Folded, the keys fall into the groups a, b and c; inside a group upper case comes first.
    // Different keys never tie, so the result does not depend on the input order.
    EXPECT_EQ(keys, (std::vector<std::string>{"ACH_A", "ach_a", "ACH_b", "ach_B", "Ach_c"}));
}

}  // namespace
