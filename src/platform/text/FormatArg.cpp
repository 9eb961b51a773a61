#include "platform/text/FormatArg.hpp"

namespace pimo::platform {

std::string FormatArg::ToText(std::string_view spec) const {
    switch (m_kind) {
        case Kind::Signed: return NumberText::FormatSigned(m_signed, spec);
        case Kind::Unsigned: return NumberText::FormatUnsigned(m_unsigned, spec);
        case Kind::Float: return NumberText::Format(static_cast<float>(m_double), spec);
        case Kind::Double: return NumberText::Format(m_double, spec);
        case Kind::Bool: return m_signed ? "True" : "False";
        case Kind::Text: return m_text;
    }
    return {};
}

}  // namespace pimo::platform
