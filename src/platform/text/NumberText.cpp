/*
 * Turns numbers into text by first writing them as a string of decimal digits with a scale, so
 * that rounding and layout work on characters instead of binary arithmetic. Default text of
 * doubles and floats takes the shortest digits that read back and lays them out in GeneralText. A
 * non-empty pattern goes to FormatDecimal, which classifies it and passes the digits to FixedText
 * or CustomText; both round through RoundAt before they write anything. Floating-point values
 * bring their exact binary expansion to that step, because rounding looks at a single digit and
 * would misjudge midpoints on digits that were already shortened. NaN and the infinities are
 * answered before any digits are made.
 */
#include "platform/text/NumberText.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "platform/log/Log.hpp"

namespace pimo::platform {
namespace {

// A decimal number: 0.d1d2d3... x 10^scale, digits without leading or trailing
// zeros. No digits means zero.
struct Decimal {
    std::string digits;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return digits.empty(); }
};

// Keeps `digits` to at most `pos` digits, rounding midpoints up (the digits are
// exact, so this is away from zero on the exact value).
void RoundAt(Decimal& number, int pos) {
    // `pos` counts from the first significant digit and may be zero or negative when the value is
    // far smaller than the last place shown. A negative `pos` never equals `kept`, so the number
    // becomes zero.
    std::string& dig = number.digits;
    int kept = 0;
    while (kept < pos && kept < static_cast<int>(dig.size())) ++kept;
    // With `pos` 0 the first digit alone decides: 0.5 cut to no decimals has digits "5" and scale
    // 0, and becomes "1" with scale 1.
    if (kept == pos && kept < static_cast<int>(dig.size()) && dig[static_cast<size_t>(kept)] >= '5') {
        while (kept > 0 && dig[static_cast<size_t>(kept) - 1] == '9') --kept;
        if (kept > 0) {
            ++dig[static_cast<size_t>(kept) - 1];
        } else {
            // All kept digits were nines, or none were kept, so the carry makes a new leading 1:
            // 9.99 cut to two digits goes from "999" with scale 1 to "1" with scale 2, which is
            // 10.
            ++number.scale;
            dig[0] = '1';
            kept = 1;
        }
    } else {
        while (kept > 0 && dig[static_cast<size_t>(kept) - 1] == '0') --kept;
    }
    dig.resize(static_cast<size_t>(kept));
    // A number rounded away must look like any other zero, without a sign, since callers choose
    // sections and signs by these fields.
    if (kept == 0) {
        number.scale = 0;
        number.negative = false;
    }
}

// Reads the digits and exponent of a "d.ddde+XX" text.
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal number;
    number.negative = negative;
    // The text must contain an 'e' with an exponent after it; both callers ensure this by asking
    // for scientific notation.
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') number.digits.push_back(text[i]);
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a '+' has to be stepped over first.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // The point moves from behind the first digit to in front of it, which raises the exponent by
    // one: "1.5e+01" becomes "15" with scale 2.
    number.scale = exponent + 1;
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.scale = 0;
    return number;
}

// Every digit of the binary value (a double has at most 767 significant ones).
Decimal ExactDecimal(double value) {
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) return Decimal{{}, 0, negative};
    // 770 decimals plus the first digit, the point and an exponent of up to three digits need 777
    // characters, so 800 hold any finite double. FromScientific copies the digits out, so the next
    // call on this thread may overwrite the buffer.
    static thread_local std::array<char, 800> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific, 770);
    return FromScientific(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())), negative);
}

// The fewest digits that read back to `value` (as its own type).
template <typename Float>
Decimal ShortestDecimal(Float value) {
    const bool negative = std::signbit(value);
    const Float magnitude = std::fabs(value);
    if (magnitude == 0) return Decimal{{}, 0, negative};
    std::array<char, 64> buffer;
    // The overload for Float matters: 0.1f gives "1e-01" as a float, but widened to double it
    // would need many more digits.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
    return FromScientific(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())), negative);
}

Decimal IntegerDecimal(uint64_t magnitude, bool negative) {
    Decimal number;
    // Besides being the form of zero, this early return guarantees the trimming loop below a
    // non-zero digit to stop at.
    if (magnitude == 0) return number;
    std::array<char, 24> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    number.digits.assign(buffer.data(), result.ptr);
    // The scale has to be taken before trailing zeros are trimmed: 1200 keeps scale 4 while its
    // digits shrink to "12".
    number.scale = static_cast<int>(number.digits.size());
    number.negative = negative;
    while (number.digits.back() == '0') number.digits.pop_back();
    return number;
}

Decimal SignedDecimal(int64_t value) {
    // Negating in unsigned arithmetic also covers the lowest int64_t, whose magnitude of 2^63 does
    // not fit the signed type.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return IntegerDecimal(magnitude, value < 0);
}

// General layout of the shortest digits; `precision` picks the switch to
// exponent notation (15 for doubles, 7 for floats).
std::string GeneralText(const Decimal& number, int precision) {
    std::string out;
    // The sign comes before the zero test, so negative zero reads "-0" here.
    if (number.negative) out.push_back('-');
    if (number.IsZero()) {
        out.push_back('0');
        return out;
    }
    const int count = static_cast<int>(number.digits.size());
    int digPos = number.scale;
    // With precision 15, 1e14 has scale 15 and stays plain, while 1e15 has scale 16 and becomes
    // "1E+15". Numbers with more digits than the precision stay plain as long as all their digits
    // lie before the point. At the small end 0.0001 has scale -3 and stays plain; 0.00001 has
    // scale -4 and becomes "1E-05".
    const bool scientific = digPos > std::max(count, precision) || digPos < -3;
    if (scientific) digPos = 1;
    size_t cur = 0;
    if (digPos > 0) {
        // Places beyond the stored digits are the trimmed zeros, so "12" with scale 4 comes out as
        // "1200".
        for (; digPos > 0; --digPos) out.push_back(cur < number.digits.size() ? number.digits[cur++] : '0');
    } else {
        out.push_back('0');
    }
    // A negative digPos is the number of zeros between the point and the first digit: 0.0012 is
    // "12" with scale -2.
    if (cur < number.digits.size() || digPos < 0) {
        out.push_back('.');
        for (; digPos < 0; ++digPos) out.push_back('0');
        out.append(number.digits, cur, std::string::npos);
    }
    if (scientific) {
        const int exponent = number.scale - 1;
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
    }
    return out;
}

std::string FixedText(Decimal number, int decimals) {
    // Scale plus decimals is the number of significant digits to keep. Sign, count and scale must
    // be read after this, since rounding can change all three: -0.001 with two decimals gives
    // "0.00" without a sign.
    RoundAt(number, number.scale + decimals);
    std::string out;
    if (number.negative) out.push_back('-');
    const int count = static_cast<int>(number.digits.size());
    if (number.scale > 0) {
        for (int i = 0; i < number.scale; ++i) out.push_back(i < count ? number.digits[static_cast<size_t>(i)] : '0');
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out.push_back('.');
        // `i` is an index into the digits, and negative values stand for zeros after the point:
        // 0.05 with two decimals has scale -1, so i = -1 writes '0' and i = 0 writes '5'.
        for (int i = number.scale; i < number.scale + decimals; ++i)
            out.push_back(i >= 0 && i < count ? number.digits[static_cast<size_t>(i)] : '0');
    }
    return out;
}

// Start of section `section` (0, 1 or 2) of a custom pattern; 0 when that
// section is missing or empty.
size_t FindSection(std::string_view format, int section) {
    // The fallback result 0 is also the start of the first section, so a missing section simply
    // means the positive one.
    if (section == 0) return 0;
    size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        // Quoted and escaped semicolons do not separate sections, so they are skipped here just as
        // in CustomText's scans.
        if (ch == '\'' || ch == '"') {
            while (src < format.size() && format[src] != ch) ++src;
            if (src < format.size()) ++src;
        } else if (ch == '\\') {
            if (src < format.size()) ++src;
        } else if (ch == ';') {
            if (--section != 0) continue;
            if (src < format.size() && format[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

// Works in two passes over the section: the first counts places and settles scaling and rounding,
// the second writes the text. Both must skip quotes and escapes alike, or places would be
// miscounted.
std::string CustomText(Decimal number, std::string_view format) {
    size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);

    int digitCount = 0, decimalPos = -1, firstDigit = INT_MAX, lastDigit = 0;
    bool groups = false;
    // Runs at most twice: a second round happens when rounding gives zero and moves to another
    // section, and a zero is not rounded again. The counters start afresh because that section has
    // its own layout.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        groups = false;
        int scaleAdjust = 0, groupPos = -1, groupCount = 0;
        for (size_t src = section; src < format.size() && format[src] != ';'; ++src) {
            const char ch = format[src];
            switch (ch) {
                case '#': ++digitCount; break;
                case '0':
                    if (firstDigit == INT_MAX) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    if (digitCount > 0 && decimalPos < 0) {
                        // A second comma at the same place adds another division by 1000; one at a
                        // later place shows that the earlier comma stood between digits and meant
                        // grouping.
                        if (groupPos >= 0) {
                            if (groupPos == digitCount) {
                                ++groupCount;
                                break;
                            }
                            groups = true;
                        }
                        groupPos = digitCount;
                        groupCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                case '\'':
                case '"':
                    while (src + 1 < format.size() && format[src + 1] != ch) ++src;
                    if (src + 1 < format.size()) ++src;
                    break;
                case '\\':
                    if (src + 1 < format.size()) ++src;
                    break;
                default: break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (groupPos >= 0) {
            // The last run of commas divides if it touches the point or the end of the places:
            // "0,," has groupPos 1 and groupCount 2, so the scale drops by 6 and 1234567 gives
            // "1". In "#,##0" groupPos is 1 but decimalPos 4, so it groups.
            if (groupPos == decimalPos) scaleAdjust -= groupCount * 3;
            else groups = true;
        }
        if (!number.IsZero()) {
            // Scaling must precede rounding, as it decides which digits are visible: 0.1256 in
            // "0.0%" gets scale 2, keeps three digits and gives "12.6%".
            number.scale += scaleAdjust;
            RoundAt(number, number.scale + digitCount - decimalPos);
            // Sections were chosen by the unrounded value, so -0.001 in "0.00;(0.00);nil" starts
            // in the negative section and has to move on to "nil".
            if (number.IsZero()) {
                const size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        }
        break;
    }

    // From here both limits are measured from the point: firstDigit is the number of integer
    // places that must show, lastDigit is zero or minus the number of decimals that must show.
    // "##00.0#" gives 2 and -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    // digPos is the place being written: 1 is the units place, 0 the first decimal. A positive
    // adjust counts digits with no place of their own, a negative one places ahead of the first
    // digit; 5 in "000" gives -2 and "005".
    int digPos = std::max(number.scale, decimalPos);
    int adjust = number.scale - decimalPos;

    std::string out;
    // A negative section of its own supplies its own sign, so the minus is added just when the
    // positive section stands in.
    if (number.negative && section == 0) out.push_back('-');
    const std::string& dig = number.digits;
    size_t cur = 0;
    auto nextDigit = [&]() -> char { return cur < dig.size() ? dig[cur++] : '0'; };
    // A group separator follows an integer digit when whole groups of three remain.
    auto afterIntegerDigit = [&]() {
        if (groups && digPos > 1 && (digPos - 1) % 3 == 0) out.push_back(',');
    };
    bool decimalWritten = false;
    for (size_t src = section; src < format.size() && format[src] != ';'; ++src) {
        const char ch = format[src];
        // The point triggers this too, so that ".00" still shows the integer part: 12.5 gives
        // "12.50".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than places: the first place takes the excess.
            for (; adjust > 0; --adjust, --digPos) {
                out.push_back(nextDigit());
                afterIntegerDigit();
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c = '\0';
                if (adjust < 0) {
                    ++adjust;
                    // Past the point digPos is 0 or less, so the zeros before a small fraction's
                    // first digit appear even for '#': 0.05 in "#.##" gives ".05".
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros continue through the units and the required
                    // decimals, then nothing: 100 in "###" stays "100", and 1.5 in "0.0##" ends at
                    // "1.5".
                    c = cur < dig.size() ? dig[cur++] : digPos > lastDigit ? '0' : '\0';
                }
                if (c != '\0') {
                    out.push_back(c);
                    afterIntegerDigit();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point needs something after it, a required decimal or a digit left over, so
                // 5 in "0.##" gives "5".
                if (lastDigit < 0 || (decimalPos < digitCount && cur < dig.size())) {
                    out.push_back('.');
                    decimalWritten = true;
                }
                break;
            case ',': break;
            case '%': out.push_back('%'); break;
            case '\'':
            case '"':
                while (src + 1 < format.size() && format[src + 1] != ch) out.push_back(format[++src]);
                if (src + 1 < format.size()) ++src;
                break;
            case '\\':
                if (src + 1 < format.size()) out.push_back(format[++src]);
                break;
            default: out.push_back(ch); break;
        }
    }
    return out;
}

const char* NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return nullptr;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class PatternKind { Default, Fixed, Custom };

struct PatternClass {
    PatternKind kind = PatternKind::Default;
    int decimals = 2;  // for Fixed
};

// Sorts a pattern into default, fixed point or custom pattern.
PatternClass ClassifyPattern(std::string_view pattern) {
    if (pattern.empty()) return {};
    const char letter = pattern[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    // One non-digit after the letter is enough to make the pattern custom: "F2" is fixed point,
    // but "F0.00" is a literal F followed by places.
    const bool standard = isLetter && pattern.size() <= 3 && std::all_of(pattern.begin() + 1, pattern.end(), IsDigit);
    if (!standard) return {PatternKind::Custom, 0};
    const bool hasDigits = pattern.size() > 1;
    switch (letter) {
        case 'F':
        case 'f': {
            int decimals = 2;
            // At most two digits get here, so the result lies between 0 and 99.
            if (hasDigits) std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), decimals);
            return {PatternKind::Fixed, decimals};
        }
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            if (!hasDigits) return {};
            break;
        default: break;
    }
    Log::Warning("NumberText: unsupported standard format \"" + std::string(pattern) + "\", using the default text");
    return {};
}

// The default text comes ready-made from the caller, because it cannot be rebuilt from the exact
// digits of a floating-point value.
std::string FormatDecimal(Decimal number, std::string_view pattern, const std::string& defaultText) {
    if (number.IsZero()) number.negative = false;  // -0 formats as 0
    const PatternClass kind = ClassifyPattern(pattern);
    switch (kind.kind) {
        case PatternKind::Default: return defaultText;
        case PatternKind::Fixed: return FixedText(std::move(number), kind.decimals);
        case PatternKind::Custom: return CustomText(std::move(number), pattern);
    }
    return defaultText;
}

}  // namespace

std::string NumberText::ToString(double value) {
    if (const char* text = NonFiniteText(value)) return text;
    return GeneralText(ShortestDecimal(value), 15);
}

std::string NumberText::ToString(float value) {
    if (const char* text = NonFiniteText(value)) return text;
    return GeneralText(ShortestDecimal(value), 7);
}

std::string NumberText::ToSignedString(int64_t value) { return std::to_string(value); }
std::string NumberText::ToUnsignedString(uint64_t value) { return std::to_string(value); }

std::string NumberText::Format(double value, std::string_view pattern) {
    if (const char* text = NonFiniteText(value)) return text;
    if (pattern.empty()) return ToString(value);
    return FormatDecimal(ExactDecimal(value), pattern, ToString(value));
}

std::string NumberText::Format(float value, std::string_view pattern) {
    if (const char* text = NonFiniteText(value)) return text;
    if (pattern.empty()) return ToString(value);
    // Widening to double is exact, so the pattern sees the float's own value: 0.1f with ten
    // decimals gives 0.1000000015. The default text still uses the float overload.
    return FormatDecimal(ExactDecimal(static_cast<double>(value)), pattern, ToString(value));
}

std::string NumberText::FormatSigned(int64_t value, std::string_view pattern) {
    if (pattern.empty()) return ToSignedString(value);
    return FormatDecimal(SignedDecimal(value), pattern, ToSignedString(value));
}

std::string NumberText::FormatUnsigned(uint64_t value, std::string_view pattern) {
    if (pattern.empty()) return ToUnsignedString(value);
    return FormatDecimal(IntegerDecimal(value, false), pattern, ToUnsignedString(value));
}

}  // namespace pimo::platform
