#pragma once
// Composite formatting in the .NET manner: "{n}" inserts argument n,
// "{n:pattern}" formats it by a number pattern (see NumberText), "{n,w}" pads
// it to w characters (UTF-16 units; right-aligned, negative w left-aligns), and
// "{{" / "}}" stand for single braces. Examples:
// Format("{0:00}:{1:00}", 5, 7) == "05:07",
// Format("{0}{1:000000}", 1600000000, 7) == "1600000000000007".
//
// A malformed item, or an index without an argument, is logged as a warning
// and copied to the result as it stands; formatting never fails.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/FormatArg.hpp"

namespace pimo::platform {

class TextFormat {
public:
    static std::string FormatList(std::string_view format, std::span<const FormatArg> args);

    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatList(format, list);
    }
};

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return TextFormat::Format(format, args...);
}

}  // namespace pimo::platform
