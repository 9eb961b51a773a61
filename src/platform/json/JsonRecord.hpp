#pragma once
// Record JSON: plain records written and read through a table of their fields.
//
// A record lists its stored fields once, in declaration order, inside its body:
//
//     struct PlayerAccount {
//         int guest_id = 0;
//         std::string nickname;
//         std::vector<RewardData> rewards;
//         PIMO_JSON_FIELDS(PlayerAccount, guest_id, nickname, rewards)
//     };
//
// The member names are the JSON keys, letter for letter; private members may
// be listed (the macro grants the reader access). A member left out of the
// table is neither written nor read. Supported member kinds: bool, integers
// (int, std::int64_t, ...), float, double, std::string, enums (as their
// integer value), other records, and std::vector / std::optional of any of
// these. An unset optional is written as the default value of its type.
//
// Writing gives compact JSON in table order. Reading constructs the record
// first and then overwrites the members whose keys are present: missing keys
// keep their defaults, unknown keys are ignored, and a value of the wrong kind
// or out of range is logged with the field's path and the value the member
// keeps, and leaves that member as it was. Nested
// records are overwritten in place; list elements start from their type's
// default. Floats are written in their shortest round-trip form (0.1f as 0.1).
//
// A key that cannot be a C++ name can be given with a hand-written table:
//     static constexpr auto JsonFields() {
//         return std::array{json::MakeField<Record, &Record::member>("key")};
//     }
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/ForEachMacro.hpp"
#include "platform/json/JsonValue.hpp"

namespace pimo::platform::json {

// What a read could not use, for callers that must not lose it: a stored text
// whose fields were skipped or whose keys are unknown would lose those values
// when it is written back.
struct ReadIssues {
    int unreadableFields = 0;  // wrong kind or out of range: the member kept its value
    int unknownKeys = 0;       // keys that name no field, at any depth

    bool any() const { return unreadableFields > 0 || unknownKeys > 0; }
};

namespace detail {

// Where a value sits in the record being read, for log lines; built on the
// stack as the reader descends and only turned into text on a warning.
struct Path {
    const Path* parent = nullptr;
    std::string_view name;   // field name, empty for the root and list slots
    std::size_t index = 0;   // list slot when isIndex
    bool isIndex = false;
    ReadIssues* issues = nullptr;  // where the reader counts what it could not use, if anywhere

    Path Child(std::string_view field) const { return Path{this, field, 0, false, issues}; }
    Path Slot(std::size_t slot) const { return Path{this, {}, slot, true, issues}; }
};

template <class T>
void Write(const T& value, JsonValue& out);
template <class T>
bool Read(const JsonValue& in, T& into, const Path& path);

template <class Record, auto Member>
void WriteMember(const Record& record, JsonValue& out) {
    Write(record.*Member, out);
}

template <class Record, auto Member>
void ReadMember(const JsonValue& in, Record& into, const Path& path) {
    Read(in, into.*Member, path);
}

}  // namespace detail

// One row of a record's field table: the key and how to write and read the
// member behind it.
template <class Record>
struct Field {
    std::string_view name;                                                  // JSON key
    void (*write)(const Record& record, JsonValue& out);                    // member -> out
    void (*read)(const JsonValue& in, Record& into, const detail::Path&);   // in -> member
};

// The row for `Member` (a pointer to a member of Record) under `name`.
template <class Record, auto Member>
constexpr Field<Record> MakeField(std::string_view name) {
    return {name, &detail::WriteMember<Record, Member>, &detail::ReadMember<Record, Member>};
}

// Reaches the field table of a record, private or public.
struct RecordAccess {
    template <class T>
    static constexpr bool kHasFields = requires { T::JsonFields(); };

    template <class T>
    static constexpr auto Fields() {
        return T::JsonFields();
    }
};

// A type with a field table.
template <class T>
concept JsonRecord = RecordAccess::kHasFields<T>;

namespace detail {

// Lets the macro write one leading separator per row, so an empty list works.
struct TableStart {};
template <class Record, class... Rows>
constexpr std::array<Field<Record>, sizeof...(Rows)> MakeTable(TableStart, Rows... rows) {
    return {rows...};
}

std::string PathText(const Path& path);
// Log a member left at its value, saying what it holds instead (`kept`, as JSON),
// and count it; always false, for `return Warn...`.
bool WarnWrongKind(const Path& path, std::string_view expected, const JsonValue& found, const JsonValue& kept);
bool WarnOutOfRange(const Path& path, const JsonValue& found, const JsonValue& kept);
bool WarnNotAnObject(const JsonValue& found);

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupported = false;

template <class Record>
void WriteRecord(const Record& record, JsonValue& out) {
    out = JsonValue::object();
    for (const Field<Record>& field : RecordAccess::Fields<Record>())
        field.write(record, out[std::string(field.name)]);
}

template <class T>
void Write(const T& value, JsonValue& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        out = FloatAsShortestDouble(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out = value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (IsVector<T>::value) {
        out = JsonValue::array();
        for (const auto& element : value) Write<typename T::value_type>(element, out.emplace_back());
    } else if constexpr (IsOptional<T>::value) {
        if (value) Write(*value, out);
        else Write(typename T::value_type{}, out);
    } else if constexpr (JsonRecord<T>) {
        WriteRecord(value, out);
    } else {
        static_assert(kUnsupported<T>, "not a JSON field kind: give the type a PIMO_JSON_FIELDS table");
    }
}

template <class T>
JsonValue Kept(const T& value) {
    JsonValue out;
    Write(value, out);
    return out;
}

template <class T>
bool WrongKind(const Path& path, std::string_view expected, const JsonValue& found, const T& kept) {
    return WarnWrongKind(path, expected, found, Kept(kept));
}

template <class T>
bool OutOfRange(const Path& path, const JsonValue& found, const T& kept) {
    return WarnOutOfRange(path, found, Kept(kept));
}

// Whole numbers: JSON integers, or doubles without a fraction, within range.
template <class T>
bool ReadWhole(const JsonValue& in, T& into, const Path& path) {
    if (in.is_number_unsigned()) {
        const auto raw = in.get<std::uint64_t>();
        if (!std::in_range<T>(raw)) return OutOfRange(path, in, into);
        into = static_cast<T>(raw);
        return true;
    }
    if (in.is_number_integer()) {
        const auto raw = in.get<std::int64_t>();
        if (!std::in_range<T>(raw)) return OutOfRange(path, in, into);
        into = static_cast<T>(raw);
        return true;
    }
    if (in.is_number_float()) {
        const double raw = in.get<double>();
        if (std::trunc(raw) != raw) return WrongKind(path, "a whole number", in, into);
        // 2^digits: the first value past the type's range, exact as a double.
        constexpr double kLimit =
            2.0 * static_cast<double>(std::uint64_t{1} << (std::numeric_limits<T>::digits - 1));
        constexpr double kLow = std::is_signed_v<T> ? -kLimit : 0.0;
        if (!(raw >= kLow && raw < kLimit)) return OutOfRange(path, in, into);
        into = static_cast<T>(raw);
        return true;
    }
    return WrongKind(path, "a whole number", in, into);
}

template <class Record>
bool ReadRecord(const JsonValue& in, Record& into, const Path& path) {
    if (!in.is_object()) return WrongKind(path, "an object", in, into);
    std::size_t known = 0;
    for (const Field<Record>& field : RecordAccess::Fields<Record>()) {
        const auto found = in.find(field.name);
        if (found == in.end()) continue;
        ++known;
        field.read(*found, into, path.Child(field.name));
    }
    if (path.issues != nullptr) path.issues->unknownKeys += static_cast<int>(in.size() - known);
    return true;
}

template <class T>
bool Read(const JsonValue& in, T& into, const Path& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return WrongKind(path, "a boolean", in, into);
        into = in.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        auto raw = static_cast<std::underlying_type_t<T>>(into);
        if (!ReadWhole(in, raw, path)) return false;
        into = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadWhole(in, into, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) return WrongKind(path, "a number", in, into);
        const double raw = in.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // From here on a double rounds to infinity; just below it, to the largest float.
            constexpr double kPastFloat = 0x1.ffffffp+127;
            if (std::fabs(raw) >= kPastFloat) return OutOfRange(path, in, into);
        }
        into = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) return WrongKind(path, "a text", in, into);
        into = in.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) return WrongKind(path, "a list", in, into);
        T result;
        result.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            typename T::value_type element{};
            Read(in[i], element, path.Slot(i));
            result.push_back(std::move(element));
        }
        into = std::move(result);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type value = into ? *into : typename T::value_type{};
        if (!Read(in, value, path)) return false;
        into = std::move(value);
        return true;
    } else if constexpr (JsonRecord<T>) {
        return ReadRecord(in, into, path);
    } else {
        static_assert(kUnsupported<T>, "not a JSON field kind: give the type a PIMO_JSON_FIELDS table");
    }
}

}  // namespace detail

// The record as a JSON object, fields in table order.
template <JsonRecord T>
JsonValue ToJsonValue(const T& record) {
    JsonValue out;
    detail::WriteRecord(record, out);
    return out;
}

// The record as compact JSON text, fields in table order. Never throws.
template <JsonRecord T>
std::string ToJson(const T& record) {
    return WriteJson(ToJsonValue(record));
}

// Overwrites the members of `into` whose keys `value` holds. False (logged,
// `into` untouched) when `value` is not an object. `issues`, when given, counts
// the fields that could not be read and the keys that name no field.
template <JsonRecord T>
bool FromJsonValueOverwrite(const JsonValue& value, T& into, ReadIssues* issues = nullptr) {
    if (!value.is_object()) return detail::WarnNotAnObject(value);
    detail::Path root;
    root.issues = issues;
    detail::ReadRecord(value, into, root);
    return true;
}

// Parses `text` and overwrites the members of `into` whose keys it holds.
// False (logged, `into` untouched) for malformed text or a non-object.
template <JsonRecord T>
bool FromJsonOverwrite(std::string_view text, T& into) {
    const std::optional<JsonValue> value = ParseJson(text);
    return value && FromJsonValueOverwrite(*value, into);
}

// A default-constructed record overwritten from `text`; nullopt (logged) for
// malformed text or a non-object.
template <JsonRecord T>
std::optional<T> FromJson(std::string_view text) {
    T record{};
    if (!FromJsonOverwrite(text, record)) return std::nullopt;
    return record;
}

}  // namespace pimo::platform::json

// One row of the table built by PIMO_JSON_FIELDS, with its leading comma.
#define PIMO_JSON_FIELD_ROW(member) , ::pimo::platform::json::MakeField<Self, &Self::member>(#member)

// Declares the record's field table; place it inside the record's body.
#define PIMO_JSON_FIELDS(Type, ...)                                                 \
    friend struct ::pimo::platform::json::RecordAccess;                             \
    static constexpr auto JsonFields() {                                            \
        using Self = Type;                                                          \
        return ::pimo::platform::json::detail::MakeTable<Self>(                     \
            ::pimo::platform::json::detail::TableStart{}                            \
                PIMO_JSON_FOR_EACH(PIMO_JSON_FIELD_ROW, __VA_ARGS__));              \
    }
