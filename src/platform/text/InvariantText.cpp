/*
 * Maps case and compares text byte by byte, folding only ASCII letters, so results do not depend
 * on the locale.
 */
#include "platform/text/InvariantText.hpp"

namespace pimo::platform {
namespace {

unsigned char Lower(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

unsigned char Upper(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - ('a' - 'A')) : u;
}

// Compares the mapped bytes as unsigned, so bytes of 0x80 and up sort after ASCII; when one text
// is a prefix of the other, the shorter comes first.
template <typename Map>
int CompareBy(std::string_view a, std::string_view b, Map map) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = map(a[i]), y = map(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

std::string InvariantText::ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(Upper(c));
    return out;
}

std::string InvariantText::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(Lower(c));
    return out;
}

bool InvariantText::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareBy(a, b, Lower) == 0;
}

// The second pass runs only on a tie: "a" and "B" already differ once folded and give -1, while
// "A" and "a" tie and then compare as 65 < 97, also -1.
int InvariantText::Compare(std::string_view a, std::string_view b) {
    if (const int folded = CompareBy(a, b, Lower)) return folded;
    return CompareBy(a, b, [](char c) { return static_cast<unsigned char>(c); });
}

}  // namespace pimo::platform
