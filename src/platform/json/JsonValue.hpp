#pragma once
// The engine's JSON value tree: parsing, compact writing and the text form of
// a value. Objects keep their keys in insertion order, so a parsed reply or a
// built token writes back in the order it was read or made.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pimo::platform::json {

// Any JSON value. Whole numbers are 64-bit integers (non-negative ones are
// held unsigned by the library), other numbers doubles.
using JsonValue = nlohmann::ordered_json;
// A string-keyed map of values, as server replies arrive: a JsonValue that
// holds an object.
using Dictionary = JsonValue;

// Deeper nesting than this is refused by the parser: writing such a tree back
// would recurse once per level.
inline constexpr int kMaxNestingDepth = 256;

// True when the brackets of `text` outside its texts nest deeper than `limit`;
// a check that costs one pass and no recursion, for text not yet parsed.
bool NestsDeeperThan(std::string_view text, int limit);

// Parses one JSON text (trailing white space allowed). Malformed text, or text
// nested deeper than kMaxNestingDepth, is logged and gives nullopt.
std::optional<JsonValue> ParseJson(std::string_view text);
// As ParseJson, and the value must be an object (logged otherwise).
std::optional<Dictionary> ParseDictionary(std::string_view text);

// Compact JSON, keys in insertion order, UTF-8 kept as is. Invalid UTF-8 in a
// text is written as U+FFFD instead of failing. Never throws.
std::string WriteJson(const JsonValue& value);

// The text form of a value: a text as it is; whole numbers in decimal;
// doubles in shortest round-trip form; booleans "True" / "False"; null "";
// a list or map as its compact JSON.
std::string ValueText(const JsonValue& value);

// Shortest decimal text that reads back to exactly this value ("0.1", "2",
// "1e+20"). The float form is shortest for the float, not for its double.
std::string ShortestText(double value);
std::string ShortestText(float value);

// The double whose shortest text equals the float's shortest text, so that a
// float stored in a JsonValue is written as, for example, 0.1 rather than
// 0.100000001490116. Always reads back to the same float; for the few floats
// whose shortest text would not survive the double, the exact widened value.
double FloatAsShortestDouble(float value);

}  // namespace pimo::platform::json
