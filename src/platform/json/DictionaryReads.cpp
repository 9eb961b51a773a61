/*
 * Reads numbers and texts from a parsed JSON object; a missing key, or a value a number read
 * cannot convert, gives 0 or an empty string and a log line. The four number getters share one
 * template, which finds the key, switches on the JSON kind and passes the value to a small struct
 * with the conversions for the target type. Numbers and texts convert by different rules, so the
 * same digits can give different results.
 */
#include "platform/json/DictionaryReads.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/log/Log.hpp"

namespace pimo::platform::json {
namespace {

// The receiver gets a view into line that lasts only for this call, so one that keeps the text
// must copy it.
void Emit(const ReadLog& log, const std::string& line) {
    if (log) log(line);
    else Log::Warning(line);
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Drops one leading '+' when a digit or '.' follows; from_chars takes only '-'.
std::string_view DropPlus(std::string_view text) {
    // "+5" becomes "5", while "+-5" keeps its plus so that from_chars rejects it instead of
    // reading -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = DropPlus(Trim(text));
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12.5" or "12abc". A text past T's range is refused, not wrapped: GetInt gives 0 for
    // "3000000000".
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = DropPlus(Trim(text));
    // Parsing straight into T rounds a float only once; it also makes "1e39" a parse error for
    // float but not for double.
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;  // "inf", "nan"
    return value;
}

// Truncated toward zero; past the range it saturates, NaN gives 0.
template <class T>
T TruncateSaturate(double value) {
    if (std::isnan(value)) return 0;
    // For a 32-bit T this is 2 * 2^30 = 2147483648, one past the maximum and exact as a double.
    // The lower test is strict because -2147483648 still fits. Both tests must precede the cast,
    // which is undefined for values out of range.
    constexpr double kLimit = 2.0 * static_cast<double>(std::uint64_t{1} << (std::numeric_limits<T>::digits - 1));
    const double whole = std::trunc(value);
    if (whole >= kLimit) return std::numeric_limits<T>::max();
    if (whole < -kLimit) return std::numeric_limits<T>::min();
    return static_cast<T>(whole);
}

float NarrowToFloat(double value) {
    // Halfway between the largest float and 2^128. Doubles just below it still round to the
    // largest float; NaN fails both tests and reaches the cast.
    constexpr double kPastFloat = 0x1.ffffffp+127;  // rounds to infinity from here on
    if (value >= kPastFloat) return std::numeric_limits<float>::infinity();
    if (value <= -kPastFloat) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// One typed read: its name for the log and its conversion per kind.
struct IntRead {
    using Result = std::int32_t;
    static constexpr const char* kName = "GetInt";
    // Keeps the low 32 bits: 4294967297 gives 1 and 3000000000 gives -1294967296.
    static Result FromWhole(std::int64_t v) { return static_cast<Result>(static_cast<std::uint32_t>(v)); }
    static Result FromDouble(double v) { return TruncateSaturate<Result>(v); }
    static std::optional<Result> FromText(std::string_view t) { return ParseWhole<Result>(t); }
};
struct LongRead {
    using Result = std::int64_t;
    static constexpr const char* kName = "GetLong";
    static Result FromWhole(std::int64_t v) { return v; }
    static Result FromDouble(double v) { return TruncateSaturate<Result>(v); }
    static std::optional<Result> FromText(std::string_view t) { return ParseWhole<Result>(t); }
};
struct FloatRead {
    using Result = float;
    static constexpr const char* kName = "GetFloat";
    static Result FromWhole(std::int64_t v) { return static_cast<Result>(v); }
    static Result FromDouble(double v) { return NarrowToFloat(v); }
    static std::optional<Result> FromText(std::string_view t) { return ParseReal<Result>(t); }
};
struct DoubleRead {
    using Result = double;
    static constexpr const char* kName = "GetDouble";
    static Result FromWhole(std::int64_t v) { return static_cast<Result>(v); }
    static Result FromDouble(double v) { return v; }
    static std::optional<Result> FromText(std::string_view t) { return ParseReal<Result>(t); }
};

template <class R>
typename R::Result ReadNumber(const Dictionary& dict, std::string_view key, const ReadLog& log) {
    const JsonValue* value = Find(dict, key);
    if (value == nullptr) {
        Emit(log, std::string(R::kName) + " - Key not found - " + std::string(key));
        return 0;
    }
    switch (value->type()) {
        case JsonValue::value_t::number_integer: return R::FromWhole(value->get<std::int64_t>());
        // The parser stores non-negative whole numbers as unsigned, so a plain 12 arrives here,
        // not in the case above.
        case JsonValue::value_t::number_unsigned: {
            // Past the signed range the number is read as a double would be.
            const auto raw = value->get<std::uint64_t>();
            if (raw <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return R::FromWhole(static_cast<std::int64_t>(raw));
            return R::FromDouble(static_cast<double>(raw));
        }
        case JsonValue::value_t::number_float: return R::FromDouble(value->get<double>());
        case JsonValue::value_t::string: {
            if (auto parsed = R::FromText(value->get_ref<const std::string&>())) return *parsed;
            Emit(log, std::string(R::kName) + " - Parse error, key '" + std::string(key) + "' - returning 0");
            return 0;
        }
        // A key that is present but holds null ends here, so it is logged as an invalid type, not
        // as missing.
        default:
            Emit(log, std::string(R::kName) + " - Invalid type, key '" + std::string(key) + "' is " +
                          value->type_name() + " - returning 0");
            return 0;
    }
}

}  // namespace

// The result points into dict, so it must not outlive dict or the entry.
const JsonValue* Find(const Dictionary& dict, std::string_view key) {
    if (!dict.is_object()) return nullptr;
    const auto found = dict.find(key);
    return found == dict.end() ? nullptr : &*found;
}

std::int32_t GetInt(const Dictionary& dict, std::string_view key, const ReadLog& log) {
    return ReadNumber<IntRead>(dict, key, log);
}

std::int64_t GetLong(const Dictionary& dict, std::string_view key, const ReadLog& log) {
    return ReadNumber<LongRead>(dict, key, log);
}

float GetFloat(const Dictionary& dict, std::string_view key, const ReadLog& log) {
    return ReadNumber<FloatRead>(dict, key, log);
}

double GetDouble(const Dictionary& dict, std::string_view key, const ReadLog& log) {
    return ReadNumber<DoubleRead>(dict, key, log);
}

std::string GetString(const Dictionary& dict, std::string_view key, const ReadLog& log) {
    const JsonValue* value = Find(dict, key);
    if (value == nullptr) {
        Emit(log, "Key not found - " + std::string(key));
        return "";
    }
    return ValueText(*value);
}

}  // namespace pimo::platform::json
