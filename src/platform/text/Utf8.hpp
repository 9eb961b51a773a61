#pragma once
// Measures and cuts UTF-8 text in UTF-16 code units, the unit of the game's
// text lengths (input limits, minimum name lengths).
#include <cstddef>
#include <string_view>

namespace pimo::platform {

class Utf8 {
public:
    // Code points up to U+FFFF count 1, higher ones 2 (a surrogate pair). An
    // ill-formed sequence counts 1, as the replacement character it decodes to.
    static size_t Utf16Length(std::string_view text);
    // The longest prefix of `text` of at most `maxUnits` UTF-16 units that ends
    // on a code-point boundary.
    static std::string_view TruncateToUtf16(std::string_view text, size_t maxUnits);
    // True when `text` is well-formed UTF-8.
    static bool IsValid(std::string_view text);
    // The code point at `pos`, moving `pos` past it; an ill-formed sequence
    // gives U+FFFD and moves past its longest well-formed start.
    static char32_t Next(std::string_view text, size_t& pos);
};

}  // namespace pimo::platform
