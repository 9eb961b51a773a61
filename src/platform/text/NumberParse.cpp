/*
 * Prepares number text for std::from_chars, which does the conversion. Whole numbers only lose
 * their blanks and a leading plus; reals are checked and rewritten by Clean, which also estimates
 * their size so that ParseReal can tell underflow from overflow. ToCount stands apart and adds up
 * its digits itself.
 */
#include "platform/text/NumberParse.hpp"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace pimo::platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

template <typename Int>
std::optional<Int> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so the plus is dropped; without the check that
    // follows, "+-5" would read as -5.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') return std::nullopt;  // "+-5"
    }
    if (text.empty()) return std::nullopt;
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters fail the whole text: "12a" stops after 12 and gives nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A validated number text rewritten for from_chars: sign, digits, point, exponent.
struct Cleaned {
    std::string text;
    bool negative = false;
    long magnitude = 0;  // decimal exponent of the first non-zero digit, roughly
    bool allZero = true;
};

std::optional<Cleaned> Clean(std::string_view text) {
    text = Trim(text);
    Cleaned out;
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) out.negative = text[pos++] == '-';
    if (out.negative) out.text.push_back('-');

    long wholeDigits = 0, leadingFractionZeros = 0;
    bool sawDigit = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            out.text.push_back(c);
            sawDigit = true;
            // Zeros before the first non-zero digit do not count: "0012" has two whole digits.
            if (c != '0' || !out.allZero) {
                out.allZero = false;
                ++wholeDigits;
            }
        } else if (c == ',' && sawDigit) {
            continue;
        } else {
            break;
        }
    }
    if (pos < text.size() && text[pos] == '.') {
        out.text.push_back('.');
        ++pos;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
            out.text.push_back(text[pos]);
            sawDigit = true;
            if (text[pos] != '0') out.allZero = false;
            else if (out.allZero) ++leadingFractionZeros;
        }
    }
    // A lone sign or point has no digit and fails, while "5." and ".5" pass.
    if (!sawDigit) return std::nullopt;
    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        out.text.push_back('e');
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negativeExponent = text[pos++] == '-';
        if (negativeExponent) out.text.push_back('-');
        if (pos >= text.size() || !IsDigit(text[pos])) return std::nullopt;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
            out.text.push_back(text[pos]);
            // Growth stops once the value reaches 100,000,000, so it stays below 1,000,000,000 and
            // cannot overflow long; the text keeps every digit for from_chars.
            if (exponent < 100'000'000) exponent = exponent * 10 + (text[pos] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (pos != text.size()) return std::nullopt;
    // "1234.5e2" gives 4 + 2 = 6, and "0.00012" gives -3.
    out.magnitude = (wholeDigits > 0 ? wholeDigits : -leadingFractionZeros) + exponent;
    return out;
}

template <typename Float>
std::optional<Float> ParseReal(std::string_view text) {
    const std::optional<Cleaned> cleaned = Clean(text);
    if (!cleaned) return std::nullopt;
    const std::string& s = cleaned->text;
    Float value{};
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars reports the same error for too large and too small, so the estimate decides:
    // "1e-400" has magnitude 1 - 400 = -399 and reads as zero, keeping its sign, while "1e400" has
    // 401 and fails.
    if (error == std::errc::result_out_of_range) {
        // Too small reads as zero; too large fails.
        if (cleaned->allZero || cleaned->magnitude < 0) return cleaned->negative ? -Float(0) : Float(0);
        return std::nullopt;
    }
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> NumberParse::ToInt32(std::string_view text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> NumberParse::ToInt64(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<double> NumberParse::ToDouble(std::string_view text) { return ParseReal<double>(text); }
// Converted directly as float, which avoids rounding twice by way of double.
std::optional<float> NumberParse::ToFloat(std::string_view text) { return ParseReal<float>(text); }

std::optional<uint32_t> NumberParse::ToCount(std::string_view text, uint32_t max) {
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        // Checked at each digit, so value never exceeds max between steps and the next
        // multiplication fits in 64 bits: with max 65535, "70000" fails on its last digit.
        if (value > max) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

}  // namespace pimo::platform
