#pragma once
// Numbers as text, following the .NET invariant-culture rules for the subset
// the game uses.
//
// Default text: integers in decimal; doubles and floats in the shortest form
// that reads back to the same value, switching to "1E+15" / "1E-05" notation
// for very large or small magnitudes; "NaN", "Infinity", "-Infinity".
//
// Format patterns:
// - standard "F<n>" / "f<n>": fixed point with n decimals (2 when n is absent);
//   "G" and "R" without digits give the default text;
// - anything else is a custom pattern: "0" (digit or zero), "#" (digit if
//   any), "." (decimal point), "," (group separator "," between digit places,
//   or divide by 1000 just before the point), "%" (times 100), quoted text or a
//   backslash escape, and every other character as a literal (a blank too, so
//   "### ### ###" keeps leading blanks for short numbers). Up to three
//   sections "positive;negative;zero": an empty or missing negative section
//   means the positive one with "-" in front; a number that rounds to zero
//   uses the zero section and shows no sign.
// Rounding is to the nearest, midpoints away from zero, judged on the exact
// binary value (the double nearest 2.675 lies below it, so "0.00" gives "2.67";
// 0.125 is exact and gives "0.13").
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace pimo::platform {

// Integer types formatted as numbers (bool and character types are not).
template <typename T>
concept IntegerNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, signed char> && !std::same_as<T, unsigned char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                        !std::same_as<T, char32_t>;

class NumberText {
public:
    static std::string ToString(double value);
    static std::string ToString(float value);
    static std::string ToSignedString(int64_t value);
    static std::string ToUnsignedString(uint64_t value);
    template <IntegerNumber T>
    static std::string ToString(T value) {
        if constexpr (std::signed_integral<T>) return ToSignedString(value);
        else return ToUnsignedString(value);
    }

    // `pattern` as described above; an empty pattern gives the default text. An
    // unknown standard pattern (a letter with at most two digits, such as "X4") is
    // logged and gives the default text.
    static std::string Format(double value, std::string_view pattern);
    static std::string Format(float value, std::string_view pattern);
    static std::string FormatSigned(int64_t value, std::string_view pattern);
    static std::string FormatUnsigned(uint64_t value, std::string_view pattern);
    template <IntegerNumber T>
    static std::string Format(T value, std::string_view pattern) {
        if constexpr (std::signed_integral<T>) return FormatSigned(value, pattern);
        else return FormatUnsigned(value, pattern);
    }
};

}  // namespace pimo::platform
