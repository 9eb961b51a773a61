#pragma once
// A boxed value crossing the bridge to the OS side: nothing, a flag, an
// integer, a number, a text, or a handle to an OS-side object.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pimo::platform {

// Handle to an object that lives on the OS side.
struct NativeObject {
    std::uint64_t id = 0;
    std::string className;
    bool operator==(const NativeObject&) const = default;
};

class NativeValue {
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, NativeObject>;

    NativeValue() = default;
    NativeValue(bool flag) : m_value(flag) {}                                 // NOLINT: boxing is implicit
    NativeValue(int number) : m_value(static_cast<std::int64_t>(number)) {}  // NOLINT
    NativeValue(std::int64_t number) : m_value(number) {}                     // NOLINT
    NativeValue(double number) : m_value(number) {}                           // NOLINT
    NativeValue(std::string text) : m_value(std::move(text)) {}               // NOLINT
    NativeValue(std::string_view text) : m_value(std::string(text)) {}        // NOLINT
    NativeValue(const char* text) : m_value(std::string(text ? text : "")) {} // NOLINT
    NativeValue(NativeObject object) : m_value(std::move(object)) {}          // NOLINT

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    // The text, or empty for anything else.
    std::string text() const;
    // The flag, or false for anything else.
    bool flag() const;
    std::optional<std::int64_t> integer() const;
    std::optional<NativeObject> object() const;
    const Variant& value() const { return m_value; }
    bool operator==(const NativeValue&) const = default;

private:
    Variant m_value;
};

using NativeArgs = std::vector<NativeValue>;

}  // namespace pimo::platform
