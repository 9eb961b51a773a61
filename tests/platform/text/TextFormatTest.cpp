/*
 * Checks the text formatter against exact expected strings, so a change in rounding, grouping or
 * padding shows up as a changed string. Well-formed formats run from a table through the list
 * form, FormatList, while the variadic Format gets mixed argument types, alignment widths and
 * broken items. Broken items are checked twice: the text must keep them as written, and a log
 * capture must hold a warning. The tables carry a reason per row, which is printed when that row
 * fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/TextFormat.hpp"
#include "support/LogCapture.hpp"

using pimo::platform::Format;
using pimo::platform::FormatArg;
using pimo::platform::TextFormat;

namespace {

// Every format the game uses, with the values it feeds them.
TEST(TextFormat, EveryFormatTheGameUsesGivesItsPinnedText) {
    // The arguments are stored already wrapped as FormatArg, so rows with different counts and
    // types fit in one array. The reason text does not take part in the comparison.
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
        const char* why;
    };
    // In a pattern, 0 always writes a digit and # writes one only when the number reaches that
    // place, but blanks between them are literal. So 5 in "### ### ###" gives two blanks and then
    // 5, and 1234567890, one digit more than the nine places, puts the extra digit into the first
    // group: "1234 567 890". Sections are split by semicolons; -5 finds an empty second section
    // and falls back to the first with a minus in front. Doubled braces stand for one literal
    // brace, so "{{0:{0}}}" filled with "# ##0" yields "{0:# ##0}", itself a usable format.
    const Case cases[] = {
        // Count-downs: hours, minutes, seconds.
        {"{0:00}:{1:00}:{2:00}", {1, 2, 5}, "01:02:05", "3725 s of run time"},
        {"{0:00}:{1:00}:{2:00}", {0, 0, 0}, "00:00:00", "all zero"},
        {"{0:00}:{1:00}:{2:00}", {23, 59, 59}, "23:59:59", "largest within a day"},
        {"{0:00}:{1:00}", {2, 0}, "02:00", "minutes and seconds"},
        {"{0:00}", {7}, "07", "one padded number"},
        {"{0:00}", {int64_t{123}}, "123", "longer numbers are not cut"},
        // Request id: Unix seconds then a six-digit count.
        {"{0}{1:000000}", {int64_t{1609459200}, 7}, "1609459200000007", "seventh request"},
        {"{0}{1:000000}", {int64_t{1609459200}, 1234567}, "16094592001234567", "count past six digits"},
        // Mission progress: current value without decimals, then the requirement.
        {"{0:0}/{1}", {2.4f, 5.0f}, "2/5", "fraction dropped"},
        {"{0:0}/{1}", {2.5f, 5.0f}, "3/5", "midpoint rounds up"},
        {"{0:0}/{1}", {0.0f, 2.5f}, "0/2.5", "requirement in its default text"},
        // Download percentage.
        {"{0:0.00}%", {0.5 * 100}, "50.00%", "half way"},
        {"{0:0.00}%", {99.999}, "100.00%", "rounds up into a new digit"},
        {"{0:0.00}%", {12.345f}, "12.35%", "float stored slightly above"},
        {"{0:0.00}%", {0.0f}, "0.00%", "nothing yet"},
        // Frame rate.
        {"{0:F2} FPS", {59.999}, "60.00 FPS", "fixed point"},
        {"{0:F2} FPS", {30.0f}, "30.00 FPS", "whole value"},
        // Debug status lines.
        {"M2Coin :{0:0.####}\nM2Session :{1:0.####}", {3, 0.123456f}, "M2Coin :3\nM2Session :0.1235",
         "at most four decimals"},
        {"{0:0.####}", {2.5}, "2.5", "trailing places stay empty"},
        {"{0:0.####}", {1.00004}, "1", "rounds away all decimals"},
        // Inventory counts.
        {"{0:### ### ###;;0}", {0}, "0", "zero section"},
        {"{0:### ### ###;;0}", {5}, "  5", "literal blanks are always written"},
        {"{0:### ### ###;;0}", {1234}, " 1 234", "groups of three"},
        {"{0:### ### ###;;0}", {123456789}, "123 456 789", "all places used"},
        {"{0:### ### ###;;0}", {1234567890}, "1234 567 890", "excess digits in the first group"},
        {"{0:### ### ###;;0}", {-5}, "-  5", "empty negative section: minus in front"},
        // Grouped numbers: the raw pattern has one place per character of the number.
        {"{0:0}", {0}, "0", "one character"},
        {"{0:##0}", {999}, "999", "three characters"},
        {"{0:# ##0}", {1000}, "1 000", "four characters"},
        {"{0:## ##0}", {-1234}, "-1 234", "the minus counts as a character"},
        {"{0:# ### ##0}", {1234567}, "1 234 567", "seven characters"},
        {"{0} {1:# ### ##0}", {"IDR", 1234567}, "IDR 1 234 567", "currency text"},
        // Building those formats.
        {"{{0:{0}}}", {"# ##0"}, "{0:# ##0}", "number format from a raw pattern"},
        {"{{0}} {{1:{0}}}", {"# ##0"}, "{0} {1:# ##0}", "currency format from a raw pattern"},
        // Plain insertions.
        {"{0}{1}", {"Brave", "Pimo"}, "BravePimo", "default nickname"},
        {"{0}", {3}, "3", "day number"},
        {"{0}:{1}", {1, 4242}, "1:4242", "push identity"},
        {"LABEL_TOS_CLAUSE_{0}_SUBCLAUSE_{1}", {17, "A"}, "LABEL_TOS_CLAUSE_17_SUBCLAUSE_A", "label key"},
        {"<b>{0}.<indent=7%><align=\"left\">{1}</align></b>\n", {2, "Use"},
         "<b>2.<indent=7%><align=\"left\">Use</align></b>\n", "rich text around items"},
        {"{0}  {1}  {2}\n{3}", {"a", "b", "c", "d"}, "a  b  c\nd", "redeem message"},
        {"{0}{1}?p=aos&v={2}", {"https://h/", "servertime", "1.2.3"}, "https://h/servertime?p=aos&v=1.2.3",
         "server address"},
        {"sh_Item{0}", {65 + 1}, "sh_Item66", "analytics name"},
        {"Refill: \n{0:00}:{1:00}:{2:00}", {1, 59, 0}, "Refill: \n01:59:00", "text before items"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The list form is used because the argument count differs from row to row, which a
        // variadic call cannot express at run time.
        EXPECT_EQ(TextFormat::FormatList(c.format, c.args), c.expected);
    }
}

TEST(TextFormat, VariadicFormTakesMixedArguments) {
    const std::string name = "Zeph";
    // The argument types decide the text: a bool is written as "True" with a capital, and a char
    // as the character itself, not its numeric code.
    EXPECT_EQ(Format("{0} {1} {2} {3} {4}", name, 2u, int64_t{-3}, true, 'x'), "Zeph 2 -3 True x");
    // Items may appear in any order and more than once, so index 1 is written on both sides of
    // index 0.
    EXPECT_EQ(Format("{1}{0}{1}", "a", std::string_view("b")), "bab");
    EXPECT_EQ(Format("{0:00}", "text"), "text");  // texts ignore the pattern
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(TextFormat, AlignmentPadsToTheWidth) {
    // A positive width pads on the left and a negative one on the right; both results here are
    // five characters wide between the brackets.
    EXPECT_EQ(Format("[{0,5}]", 7), "[    7]");
    EXPECT_EQ(Format("[{0,-5}]", 7), "[7    ]");
    // The pattern is applied before the padding: 2.25 becomes "2.3", three characters, and one
    // blank fills the width of four.
    EXPECT_EQ(Format("[{0,4:0.0}]", 2.25), "[ 2.3]");
    // Width counts characters. Counting bytes would find the width of three already used up and
    // add no blanks, instead of the two expected.
    EXPECT_EQ(Format("[{0,3}]", "\xed\x95\x9c"), "[  \xed\x95\x9c]");  // one character, three bytes
}

TEST(TextFormat, MalformedItemsAreLoggedAndCopiedAsTheyStand) {
    struct Case {
        const char* format;
        const char* expected;
        const char* why;
    };
    // A bad item does not stop the rest of the string from being formatted: in "{1} and {0}" the
    // first item stays as written because there is one argument, while the second still becomes
    // "a". The same holds after a lone closing brace.
    const Case cases[] = {
        {"{1} and {0}", "{1} and a", "index without an argument"},
        {"{0", "{0", "unterminated item"},
        {"{x}", "{x}", "index not a number"},
        {"a } b {0}", "a } b a", "unpaired closing brace"},
        {"{0:{}", "{0:{}", "brace inside a pattern"},
        {"{ 0}", "{ 0}", "blank before the index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture per row, opened before the formatting call, means a warning from an
        // earlier row cannot satisfy this row's check.
        pimo::test::LogCapture log;
        EXPECT_EQ(Format(c.format, "a"), c.expected);
        EXPECT_TRUE(log.Contains(pimo::platform::LogLevel::Warning, "TextFormat"));
    }
}

}  // namespace
