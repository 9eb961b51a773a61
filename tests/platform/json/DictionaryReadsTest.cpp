/*
 * Pins down how the typed reads turn a JSON value into an int, long, float, double or text, and
 * what they log on the way. A table row names a key of the shared reply, the value wanted and the
 * exact log line. The loops pass Collect() as the read's log and then call TakeLine(), which
 * returns and empties what was gathered, so the two must stay paired. A read that fails returns
 * zero or empty text and logs a line instead of throwing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/json/DictionaryReads.hpp"
#include "support/LogCapture.hpp"

namespace json = pimo::platform::json;
using pimo::platform::LogLevel;
using pimo::test::LogCapture;

namespace {

// A reply holding every kind of value the reads meet.
class DictionaryReads : public ::testing::Test {
protected:
    void SetUp() override {
        auto parsed = json::ParseDictionary(R"({
            "int": 12, "five": 5, "big": 4294967297, "neg": -4294967297,
            "int64max": 9223372036854775807, "u64": 18446744073709551615,
            "frac": 2.9, "negfrac": -2.9, "huge": 1e300,
            "text": "12", "spaced": " -3 ", "plus": "+7", "letters": "abc", "textfrac": "12.5",
            "textexp": "1.5e2", "textbig": "99999999999", "textinf": "inf", "empty": "",
            "flag": true, "list": [1, "a"], "map": {"b": 1, "a": 2}, "none": null })");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to read an
        // unfilled reply.
        ASSERT_TRUE(parsed.has_value());
        reply = std::move(*parsed);
    }

    // Collects the reads' log lines.
    json::ReadLog Collect() {
        // Copies the line, as a string_view does not own its text. The callable holds this, so it
        // must not outlive the fixture.
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
    // The single log line of the last read, or "" when it logged nothing.
    std::string TakeLine() {
        std::string line = lines.empty() ? "" : lines.back();
        // Two lines from one read are a failure, even though just the last is returned for
        // comparison. Clearing afterwards keeps a line from being blamed on the next row.
        EXPECT_LE(lines.size(), 1u);
        lines.clear();
        return line;
    }

    json::Dictionary reply;
    std::vector<std::string> lines;
};

// One row of a conversion table, with T as the type of the wanted value. Zero is also a legal
// result, so the log column is what shows that a read failed.
template <class T>
struct Case {
    const char* key;
    T want;
    const char* log;  // the exact log line, "" for none
    const char* why;
};

}  // namespace

TEST_F(DictionaryReads, GetIntFollowsTheConversionTable) {
    // Input past the range is handled in three ways. Whole numbers wrap: 4294967297 gives 1, and
    // 2^63 - 1, whose low 32 bits are all set, gives -1. Doubles clamp: 1e300 gives 2147483647.
    // Text is refused: "99999999999" gives 0 and a parse error. Fractions differ by source too, as
    // the number 2.9 is cut to 2 while the text "12.5" is an error.
    const Case<std::int32_t> cases[] = {
        {"int", 12, "", "a whole number as is"},
        {"big", 1, "", "2^32 + 1 keeps its low 32 bits"},
        {"neg", -1, "", "negative numbers wrap as two's complement"},
        {"int64max", -1, "", "the largest long wraps"},
        {"frac", 2, "", "2.9 truncates toward zero"},
        {"negfrac", -2, "", "-2.9 truncates toward zero"},
        {"huge", std::numeric_limits<std::int32_t>::max(), "", "a double past the range saturates"},
        {"text", 12, "", "numeric text"},
        {"spaced", -3, "", "blanks around a signed number"},
        {"plus", 7, "", "a leading plus"},
        {"letters", 0, "GetInt - Parse error, key 'letters' - returning 0", "letters"},
        {"textfrac", 0, "GetInt - Parse error, key 'textfrac' - returning 0", "text with a fraction"},
        {"textbig", 0, "GetInt - Parse error, key 'textbig' - returning 0", "text past the range"},
        {"empty", 0, "GetInt - Parse error, key 'empty' - returning 0", "empty text"},
        {"flag", 0, "GetInt - Invalid type, key 'flag' is boolean - returning 0", "a boolean"},
        {"list", 0, "GetInt - Invalid type, key 'list' is array - returning 0", "a list"},
        {"map", 0, "GetInt - Invalid type, key 'map' is object - returning 0", "a map"},
        {"none", 0, "GetInt - Invalid type, key 'none' is null - returning 0", "null"},
        {"missing", 0, "GetInt - Key not found - missing", "a missing key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(json::GetInt(reply, c.key, Collect()), c.want);
        EXPECT_EQ(TakeLine(), c.log);
    }
}

TEST_F(DictionaryReads, GetLongFollowsTheConversionTable) {
    // 18446744073709551615 is 2^64 - 1. Wrapping its bits would give -1; going through a double
    // makes it clamp to 9223372036854775807 instead. The text "99999999999", which GetInt refuses,
    // fits in 64 bits and is read.
    const Case<std::int64_t> cases[] = {
        {"big", 4294967297LL, "", "a 64-bit number as is"},
        {"neg", -4294967297LL, "", "a negative 64-bit number as is"},
        {"int64max", std::numeric_limits<std::int64_t>::max(), "", "the largest long"},
        {"u64", std::numeric_limits<std::int64_t>::max(), "", "past the signed range: read as a double"},
        {"negfrac", -2, "", "truncates toward zero"},
        {"huge", std::numeric_limits<std::int64_t>::max(), "", "a double past the range saturates"},
        {"textbig", 99999999999LL, "", "long numeric text"},
        {"letters", 0, "GetLong - Parse error, key 'letters' - returning 0", "letters"},
        {"flag", 0, "GetLong - Invalid type, key 'flag' is boolean - returning 0", "a boolean"},
        {"missing", 0, "GetLong - Key not found - missing", "a missing key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(json::GetLong(reply, c.key, Collect()), c.want);
        EXPECT_EQ(TakeLine(), c.log);
    }
}

TEST_F(DictionaryReads, GetFloatAndGetDoubleFollowTheConversionTable) {
    // A float holds 24 significant bits, so 4294967297 becomes 4294967296 on both sides and the
    // exact comparison still holds. 1e300 is past the largest float, about 3.4e38, and turns into
    // infinity without a log line, while the text "inf" is a parse error.
    const Case<float> floats[] = {
        {"int", 12.0f, "", "a whole number converted"},
        {"big", 4294967297.0f, "", "a 64-bit number converted"},
        {"frac", 2.9f, "", "a double narrowed"},
        {"huge", std::numeric_limits<float>::infinity(), "", "narrowed past the float range"},
        {"textfrac", 12.5f, "", "numeric text"},
        {"textexp", 150.0f, "", "text with an exponent"},
        {"spaced", -3.0f, "", "blanks around a signed number"},
        {"letters", 0.0f, "GetFloat - Parse error, key 'letters' - returning 0", "letters"},
        {"textinf", 0.0f, "GetFloat - Parse error, key 'textinf' - returning 0", "no infinity from text"},
        {"map", 0.0f, "GetFloat - Invalid type, key 'map' is object - returning 0", "a map"},
        {"missing", 0.0f, "GetFloat - Key not found - missing", "a missing key"},
    };
    for (const auto& c : floats) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(json::GetFloat(reply, c.key, Collect()), c.want);
        EXPECT_EQ(TakeLine(), c.log);
    }
    // A double has 53 significant bits, so 4294967297 is kept exactly, and 1e300 stays finite
    // where GetFloat gives infinity.
    const Case<double> doubles[] = {
        {"big", 4294967297.0, "", "a 64-bit number converted"},
        {"frac", 2.9, "", "a double as is"},
        {"huge", 1e300, "", "a large double as is"},
        {"textexp", 150.0, "", "text with an exponent"},
        {"textfrac", 12.5, "", "numeric text"},
        {"list", 0.0, "GetDouble - Invalid type, key 'list' is array - returning 0", "a list"},
        {"letters", 0.0, "GetDouble - Parse error, key 'letters' - returning 0", "letters"},
        {"missing", 0.0, "GetDouble - Key not found - missing", "a missing key"},
    };
    for (const auto& c : doubles) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(json::GetDouble(reply, c.key, Collect()), c.want);
        EXPECT_EQ(TakeLine(), c.log);
    }
}

TEST_F(DictionaryReads, GetStringGivesTheTextFormOfAnyValue) {
    // Null and a missing key both read as empty text, and the log line is what tells them apart.
    // That line has no method name in front, unlike those of the numeric reads. Lists and maps,
    // which the numeric reads reject as an invalid type, are written out as JSON here.
    const Case<const char*> cases[] = {
        {"five", "5", "", "a whole number"},
        {"neg", "-4294967297", "", "a negative 64-bit number"},
        {"frac", "2.9", "", "a double"},
        {"flag", "True", "", "a boolean"},
        {"text", "12", "", "a text as is"},
        {"list", R"([1,"a"])", "", "a list as compact JSON"},
        {"map", R"({"b":1,"a":2})", "", "a map as compact JSON in its own order"},
        {"none", "", "", "null"},
        {"missing", "", "Key not found - missing", "a missing key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(json::GetString(reply, c.key, Collect()), c.want);
        EXPECT_EQ(TakeLine(), c.log);
    }
}

TEST_F(DictionaryReads, WithoutALogTheLinesGoToThePlatformLog) {
    // Has to exist before the read, so that the warning lands in it.
    LogCapture capture;
    EXPECT_EQ(json::GetInt(reply, "missing"), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "GetInt - Key not found - missing"));
}

TEST_F(DictionaryReads, AValueThatIsNotAMapHasNoKeys) {
    // The list has an element at index 0, yet the key "0" does not reach it: text keys are not
    // taken as positions. Find gives a null pointer, and GetInt reports a missing key, not an
    // invalid type.
    const json::JsonValue list = json::JsonValue::array({1, 2});
    EXPECT_EQ(json::Find(list, "0"), nullptr);
    EXPECT_EQ(json::GetInt(list, "0", Collect()), 0);
    EXPECT_EQ(TakeLine(), "GetInt - Key not found - 0");
    // An ASSERT because the next line dereferences the pointer, so the test has to stop here on
    // null.
    ASSERT_NE(json::Find(reply, "int"), nullptr);
    EXPECT_EQ(*json::Find(reply, "int"), 12);
}
