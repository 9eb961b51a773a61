/*
 * Turns colours into hex text and back, and blends them. Parsing checks the length and the leading
 * '#' first, then reads digit pairs, and one bad digit rejects the whole text. Writing clamps each
 * channel and rounds it to a byte, so a parsed colour writes back the same bytes, with upper-case
 * digits.
 */
#include "platform/math/Color.hpp"

#include <cmath>

#include "platform/math/Mathf.hpp"

namespace pimo::platform {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs at least two characters, which the length check in FromHex guarantees.
std::optional<std::uint8_t> HexByte(std::string_view two) {
    const int high = HexDigit(two[0]);
    const int low = HexDigit(two[1]);
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<std::uint8_t>(high * 16 + low);
}

void AppendHexByte(std::string& out, float channel) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // A channel of 0.5 gives 127.5, which lround takes to 128, written as "80".
    const int byte = static_cast<int>(std::lround(Mathf::Clamp01(channel) * 255.0f));
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the seven-character form is opaque: its loop runs three times, the
    // nine-character one four.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const auto byte = HexByte(text.substr(1 + i * 2, 2));
        if (!byte) return std::nullopt;
        bytes[i] = *byte;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

std::string Color::ToHexRGB() const {
    std::string out = "#";
    AppendHexByte(out, r);
    AppendHexByte(out, g);
    AppendHexByte(out, b);
    return out;
}

std::string Color::ToHexRGBA() const {
    std::string out = ToHexRGB();
    AppendHexByte(out, a);
    return out;
}

}  // namespace pimo::platform
