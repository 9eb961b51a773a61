/*
 * Turns text into JSON values and back, and gives single values a plain text form. Parsing first
 * scans the nesting depth, then runs the library parser and turns its exceptions into a log line
 * and nullopt. Numbers are written in their shortest form that reads back to the same value,
 * whatever the locale.
 */
#include "platform/json/JsonValue.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/log/Log.hpp"

namespace pimo::platform::json {

bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    for (char c : text) {
        if (inText) {
            // An escaped character is skipped whole, so \" does not end the text and brackets
            // after it are still not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inText = false;
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[1]]" passes and a third open bracket stops the scan. Brackets
            // are not matched by kind; that is left to the parser.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

namespace {

template <class T>
std::string Shortest(T value) {
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room. It writes no terminator, hence the string is built from the two ends.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text) {
    if (NestsDeeperThan(text, kMaxNestingDepth)) {
        Log::Warning("JSON: text nests deeper than " + std::to_string(kMaxNestingDepth) + " levels; ignored");
        return std::nullopt;
    }
    // parse_error derives from exception, so its handler must come first. The second one takes
    // errors such as the number overflow of 1e999.
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The position only: the text itself may hold personal data.
        Log::Warning("JSON: malformed text at byte " + std::to_string(e.byte));
    } catch (const nlohmann::json::exception& e) {
        Log::Warning(std::string("JSON: unreadable text: ") + e.what());
    }
    return std::nullopt;
}

std::optional<Dictionary> ParseDictionary(std::string_view text) {
    std::optional<JsonValue> value = ParseJson(text);
    if (!value) return std::nullopt;
    if (!value->is_object()) {
        Log::Warning(std::string("JSON: expected an object, found ") + value->type_name());
        return std::nullopt;
    }
    return value;
}

std::string WriteJson(const JsonValue& value) {
    // Compact output with UTF-8 left unescaped; invalid bytes become the replacement character,
    // where the default handler would throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ValueText(const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::value_t::string: return value.get_ref<const std::string&>();
        case JsonValue::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        case JsonValue::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        case JsonValue::value_t::number_float: return ShortestText(value.get<double>());
        case JsonValue::value_t::boolean: return value.get<bool>() ? "True" : "False";
        case JsonValue::value_t::array:
        case JsonValue::value_t::object: return WriteJson(value);
        case JsonValue::value_t::null:
        case JsonValue::value_t::binary:
        case JsonValue::value_t::discarded: return "";
    }
    return "";
}

std::string ShortestText(double value) { return Shortest(value); }
std::string ShortestText(float value) { return Shortest(value); }

// Widening 0.1f directly gives 0.10000000149011612; going through its shortest text "0.1" gives
// the double that is written as 0.1.
double FloatAsShortestDouble(float value) {
    if (!std::isfinite(value)) return value;
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    // Rarely the decimal lands so near a midpoint between floats that its
    // double rounds to the neighbour (7.038531e-26 does); the exact widened
    // value is longer to write but always reads back.
    return static_cast<float>(result) == value ? result : static_cast<double>(value);
}

}  // namespace pimo::platform::json
