#pragma once
// One argument of a composite format: an integer, a float, a double, a bool
// or a text (copied).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/NumberText.hpp"

namespace pimo::platform {

class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Text };

    template <IntegerNumber T>
    FormatArg(T value) {  // NOLINT: implicit by design
        if constexpr (std::signed_integral<T>) {
            m_kind = Kind::Signed;
            m_signed = value;
        } else {
            m_kind = Kind::Unsigned;
            m_unsigned = value;
        }
    }
    FormatArg(float value) : m_kind(Kind::Float), m_double(value) {}
    FormatArg(double value) : m_kind(Kind::Double), m_double(value) {}
    FormatArg(bool value) : m_kind(Kind::Bool), m_signed(value ? 1 : 0) {}
    FormatArg(std::string_view text) : m_kind(Kind::Text), m_text(text) {}
    FormatArg(const std::string& text) : m_kind(Kind::Text), m_text(text) {}
    FormatArg(const char* text) : m_kind(Kind::Text), m_text(text ? text : "") {}
    FormatArg(char c) : m_kind(Kind::Text), m_text(1, c) {}

    Kind GetKind() const { return m_kind; }

    // The argument as text: numbers through `pattern` (NumberText rules), bools as
    // "True" / "False" and texts as they are (both ignore `pattern`).
    std::string ToText(std::string_view pattern) const;

private:
    Kind m_kind;
    int64_t m_signed = 0;
    uint64_t m_unsigned = 0;
    double m_double = 0.0;  // a float is kept widened, exactly
    std::string m_text;
};

}  // namespace pimo::platform
