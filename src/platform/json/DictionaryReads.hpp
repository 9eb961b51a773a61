#pragma once
// Typed reads from a parsed reply: a number or a text under a key, whatever
// kind the reply used for it. A read never fails: a missing key, a value of a
// kind it cannot convert (boolean, list, map, null) or a text that is not a
// number gives 0 (or "") and one log line.
//
// Conversions by the kind found:
//   GetInt    whole number: low 32 bits; double: truncated toward zero;
//             text: a whole number ("12", " -3 ").
//   GetLong   whole number: as is; double: truncated toward zero;
//             text: a whole number.
//   GetFloat  whole number: converted; double: narrowed; text: a number.
//   GetDouble whole number: converted; double: as is; text: a number.
//   GetString the value's text form (see ValueText).
// Doubles past the target range saturate (NaN gives 0). Texts are read in
// the invariant form: optional blanks around, an optional sign, digits, and
// for GetFloat/GetDouble a '.' and an exponent; no digit grouping.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/json/JsonValue.hpp"

namespace pimo::platform::json {

// Receives the reads' log lines; when empty they go to Log::Warning.
using ReadLog = std::function<void(std::string_view)>;

// The value under `key`, or nullptr when `dict` is not an object or lacks it.
const JsonValue* Find(const Dictionary& dict, std::string_view key);

// Log lines: "GetInt - Key not found - <key>",
// "GetInt - Invalid type, key '<key>' is <kind> - returning 0",
// "GetInt - Parse error, key '<key>' - returning 0"; likewise for the others.
std::int32_t GetInt(const Dictionary& dict, std::string_view key, const ReadLog& log = {});
std::int64_t GetLong(const Dictionary& dict, std::string_view key, const ReadLog& log = {});
float GetFloat(const Dictionary& dict, std::string_view key, const ReadLog& log = {});
double GetDouble(const Dictionary& dict, std::string_view key, const ReadLog& log = {});

// The value's text form; "" for a missing key (logged as
// "Key not found - <key>") and, silently, for null.
std::string GetString(const Dictionary& dict, std::string_view key, const ReadLog& log = {});

}  // namespace pimo::platform::json
