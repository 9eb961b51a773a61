/*
 * Reads a boxed value back as one expected type, never converting or throwing, since get_if yields
 * null for any other alternative.
 */
#include "platform/services/bridge/NativeValue.hpp"

namespace pimo::platform {

std::string NativeValue::text() const {
    const auto* text = std::get_if<std::string>(&m_value);
    return text ? *text : std::string();
}

bool NativeValue::flag() const {
    const auto* flag = std::get_if<bool>(&m_value);
    return flag && *flag;
}

// A double or a flag is not converted: 2.0 and true both give nullopt.
std::optional<std::int64_t> NativeValue::integer() const {
    if (const auto* number = std::get_if<std::int64_t>(&m_value)) return *number;
    return std::nullopt;
}

std::optional<NativeObject> NativeValue::object() const {
    if (const auto* object = std::get_if<NativeObject>(&m_value)) return *object;
    return std::nullopt;
}

}  // namespace pimo::platform
