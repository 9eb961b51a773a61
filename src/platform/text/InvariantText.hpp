#pragma once
// Culture-independent casing and ordering of text: ASCII letters change case,
// every other byte (all of non-ASCII UTF-8) stays as it is.
#include <string>
#include <string_view>

namespace pimo::platform {

class InvariantText {
public:
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    // The game's culture comparison: ASCII case-insensitive first, then ordinal
    // (byte order, which is code-point order) to break ties, so "A" < "a" < "B".
    // Negative, zero or positive as a sorts before, with or after b.
    static int Compare(std::string_view a, std::string_view b);
    // Comparison object for sorting with Compare.
    struct Less {
        bool operator()(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }
    };
};

}  // namespace pimo::platform
