/*
 * Covers the layer that handles JSON values without a record type: parsing text, writing it back
 * in order, and turning a single value into plain text. ValueText and WriteJson differ on purpose,
 * since the first unquotes a text and writes a boolean as True or False while the second emits
 * JSON. Parsing reports failure through an empty optional and a logged warning.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/json/JsonValue.hpp"
#include "support/LogCapture.hpp"

namespace json = pimo::platform::json;
using pimo::platform::LogLevel;
using pimo::test::LogCapture;

TEST(JsonValue, TheTextFormOfEachKindOfValue) {
    struct Case {
        const char* json;
        const char* text;
        const char* why;
    };
    // The special forms apply to the outermost value only: true alone becomes True and null
    // becomes an empty text, but inside a list they stay true and null. Hence null and "" cannot
    // be told apart by their text. A whole double loses its fraction, so 2.0 gives 2.
    const Case cases[] = {
        {R"("as is")", "as is", "a text unquoted"},
        {R"("")", "", "an empty text"},
        {R"("한 \"q\"")", "한 \"q\"", "escapes resolved, UTF-8 kept"},
        {"5", "5", "a whole number"},
        {"-4294967297", "-4294967297", "a negative 64-bit number"},
        {"18446744073709551615", "18446744073709551615", "the largest unsigned number"},
        {"2.5", "2.5", "a double"},
        {"0.1", "0.1", "shortest round-trip form"},
        {"0.30000000000000004", "0.30000000000000004", "all the digits a double needs"},
        {"2.0", "2", "a whole double without a fraction"},
        {"1e21", "1e+21", "a large double"},
        {"true", "True", "a boolean"},
        {"false", "False", "a boolean"},
        {"null", "", "null"},
        {R"([1, "a", true, null, 2.5])", R"([1,"a",true,null,2.5])", "a list as compact JSON"},
        {R"({"z": 1, "a": {"y": [], "b": {}}})", R"({"z":1,"a":{"y":[],"b":{}}})", "a map in its own order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<json::JsonValue> value = json::ParseJson(c.json);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(json::ValueText(*value), c.text);
    }
}

TEST(JsonValue, TheWriterKeepsInsertionOrder) {
    // The keys are deliberately not in alphabetical order, so a writer that sorted them would fail
    // at both depths.
    const char* const reply = R"({"zeta":1,"alpha":{"y":2,"b":[3,{"k":"v"}]},"mid":null})";
    const std::optional<json::JsonValue> parsed = json::ParseJson(reply);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(json::WriteJson(*parsed), reply);

    json::JsonValue claims = json::JsonValue::object();
    claims["sub"] = "42";
    claims["iat"] = 1700000000;
    claims["data"] = json::JsonValue::object();
    claims["aud"] = "game";
    EXPECT_EQ(json::WriteJson(claims), R"({"sub":"42","iat":1700000000,"data":{},"aud":"game"})");
}

TEST(JsonValue, MalformedOrTooDeepTextIsLoggedAndGivesNothing) {
    struct Case {
        std::string text;
        const char* why;
    };
    // The last row opens one bracket more than kMaxNestingDepth and closes them all, so depth is
    // the sole reason for refusing it.
    const Case cases[] = {
        {"", "empty"},
        {"   ", "only blanks"},
        {"{", "cut short"},
        {"[1,]", "trailing comma"},
        {"{'a':1}", "single quotes"},
        {"nul", "a broken literal"},
        {R"({"a":1} x)", "trailing garbage"},
        {"\"unterminated", "an open text"},
        {std::string(json::kMaxNestingDepth + 1, '[') + std::string(json::kMaxNestingDepth + 1, ']'), "too deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LogCapture capture;
        EXPECT_FALSE(json::ParseJson(c.text).has_value());
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "JSON:"));
    }
}

TEST(JsonValue, NestingUpToTheLimitAndBracketsInsideTextsAreAccepted) {
    // Exactly at the limit, which makes the limit inclusive.
    const std::string deepest =
        std::string(json::kMaxNestingDepth, '[') + std::string(json::kMaxNestingDepth, ']');
    EXPECT_TRUE(json::ParseJson(deepest).has_value());
    // Brackets inside a text must not count as nesting, and the escaped quote must not end the
    // text early.
    const std::string brackets = "\"" + std::string(1000, '[') + "\\\"{\"";
    const std::optional<json::JsonValue> text = json::ParseJson(brackets);
    ASSERT_TRUE(text.has_value());
    // 1000 brackets plus one quote and one brace; the backslash disappears when the escape is
    // resolved.
    EXPECT_EQ(json::ValueText(*text).size(), 1002u);
}

TEST(JsonValue, ADictionaryMustBeAnObject) {
    LogCapture capture;
    EXPECT_TRUE(json::ParseDictionary(R"({"code":1})").has_value());
    EXPECT_FALSE(json::ParseDictionary("[1]").has_value());
    // The warning names the kind of value that was found in place of an object.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "array"));
}

TEST(JsonValue, ShortestTextReadsBackToTheSameNumber) {
    EXPECT_EQ(json::ShortestText(0.1f), "0.1");
    EXPECT_EQ(json::ShortestText(0.1), "0.1");
    // A float needs fewer digits than a double: eight identify one third here, against sixteen
    // below.
    EXPECT_EQ(json::ShortestText(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(json::ShortestText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(json::ShortestText(-2.0), "-2");
    // Passing 0.35f on directly would widen it and expose its rounding error in the written
    // digits.
    EXPECT_EQ(json::WriteJson(json::JsonValue(json::FloatAsShortestDouble(0.35f))), "0.35");
}
