#pragma once
// Joins values into one diagnostics line for the silent logger.
#include <string>
#include <string_view>
#include <type_traits>

#include "core/PimoDebugger.hpp"
#include "core/Extensions.hpp"

namespace pimo {

class ExtDebug {
public:
    static constexpr const char* NullString = "(Null)";

    // ", a, b, c" without the leading ", "; an empty value shows as "(Null)".
    template <class... Args>
    static void Ping(const Args&... args) {
        std::string text;
        (Append(text, args), ...);
        if (text.size() > 2) PimoDebugger::Print(std::string_view(text).substr(2));
    }

private:
    // Values in their default text forms (numbers shortest, "True"/"False").
    template <class T>
    static void Append(std::string& text, const T& value) {
        std::string part;
        if constexpr (std::is_pointer_v<T>)
            part = value ? std::string(value) : std::string();
        else
            part = Extensions::TextOf(value);
        text += ", ";
        text += part.empty() ? NullString : part;
    }
};

}  // namespace pimo
