/*
 * Turns the stored argument into text by its kind, handing numbers to NumberText with the pattern.
 */
#include "platform/text/FormatArg.hpp"

namespace pimo::platform {

std::string FormatArg::ToText(std::string_view pattern) const {
    switch (m_kind) {
        case Kind::Signed: return NumberText::FormatSigned(m_signed, pattern);
        case Kind::Unsigned: return NumberText::FormatUnsigned(m_unsigned, pattern);
        // Narrowed back without loss, so the value is formatted as the float it came from.
        case Kind::Float: return NumberText::Format(static_cast<float>(m_double), pattern);
        case Kind::Double: return NumberText::Format(m_double, pattern);
        case Kind::Bool: return m_signed ? "True" : "False";
        case Kind::Text: return m_text;
    }
    return {};
}

}  // namespace pimo::platform
