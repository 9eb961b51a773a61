#pragma once
// An RGBA colour with float channels in 0..1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pimo::platform {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // 8-bit channels, each divided by 255.
    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); anything else is nullopt.
    static std::optional<Color> FromHex(std::string_view text);

    // Channel-wise a + (b - a) * t with t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);

    // "#RRGGBB" / "#RRGGBBAA", channels clamped to 0..1 and rounded to bytes.
    std::string ToHexRGB() const;
    std::string ToHexRGBA() const;

    // Same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;

    static const Color White;
    static const Color Black;
    static const Color Clear;  // transparent black
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;  // warm yellow, bytes (255, 235, 4)
    static const Color Cyan;
    static const Color Magenta;
    static const Color Gray;  // 0.5 grey
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Yellow = Color::FromBytes(255, 235, 4);
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace pimo::platform
