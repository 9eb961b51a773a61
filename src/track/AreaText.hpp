#pragma once
// Reading and writing whole area texts for the authoring tool: a text that
// is not an area is refused with the line and the reason.
#include <optional>
#include <string>
#include <string_view>

#include "track/AreaData.hpp"

namespace pimo {

class AreaText {
public:
    struct Error {
        int line = 0;  // 1-based; 0 when no line applies
        std::string reason;
    };
    struct Result {
        std::optional<AreaData> area;
        Error error;  // set when `area` is not
    };

    // Parses and checks the text as the game would read it.
    static Result Read(std::string_view text);
    // The area as the game reads it, one key per line.
    static std::string Write(const AreaData& area);

    // The 1-based line of a byte offset.
    static int LineOf(std::string_view text, std::size_t offset);
};

}  // namespace pimo
