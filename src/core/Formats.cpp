/*
 * Builds number patterns and grouped number texts. The raw pattern is the base: the number and
 * currency formats wrap it in a composite placeholder, and the formatting methods then apply that
 * to the value. Patterns are cached by text length and group size, so 1234 and 9876 share one
 * entry. Non-negative plain numbers skip the patterns altogether.
 */
#include "core/Formats.hpp"

#include <map>
#include <utility>

#include "platform/text/NumberText.hpp"
#include "platform/text/TextFormat.hpp"

namespace pimo {

namespace {

// Main thread only, like every caller of the formats.
std::map<std::pair<std::size_t, int>, std::string>& RawPatternCache() {
    static std::map<std::pair<std::size_t, int>, std::string> cache;
    return cache;
}

std::string BuildRawPattern(std::size_t places, int numberSeparation) {
    std::string reversed = "0";
    for (std::size_t i = 1; i < places; ++i) {
        // The test for a positive group size must come first, as it keeps a zero out of the
        // modulus and a negative out of the unsigned cast. Four places in groups of 2 collect "0#
        // ##", which reversed reads "## #0".
        if (numberSeparation > 0 && i % static_cast<std::size_t>(numberSeparation) == 0) reversed += ' ';
        reversed += '#';
    }
    return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

std::string Formats::GetRawNumberFormat(std::int64_t value, int numberSeparation) {
    const std::size_t places = platform::NumberText::ToString(value).size();
    auto& cache = RawPatternCache();
    const auto key = std::make_pair(places, numberSeparation);
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.emplace(key, BuildRawPattern(places, numberSeparation)).first;
    return found->second;
}

std::string Formats::GetNumberFormat(std::int64_t value, int numberSeparation) {
    // Doubled braces come out as single ones, so 1234 in groups of 3 gives "{0:# ##0}".
    return platform::TextFormat::Format("{{0:{0}}}", GetRawNumberFormat(value, numberSeparation));
}

std::string Formats::GetFormattedNumber(std::int64_t value, int numberSeparation) {
    // The loop below would count the minus sign as a digit and turn -123456 into "- 123 456", so
    // negatives go through the pattern.
    if (value < 0) return platform::TextFormat::Format(GetNumberFormat(value, numberSeparation), value);
    // The text the number's pattern gives, built directly: a score or coin count
    // fits the string's own buffer, so the HUD's refresh allocates nothing.
    const std::string digits = platform::NumberText::ToString(value);
    const auto group = static_cast<std::size_t>(numberSeparation > 0 ? numberSeparation : 0);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes in where the digits left form whole groups: 12345 in groups of 3 breaks at
        // i = 2, giving "12 345". The i > 0 test stops 123456 from starting with a blank.
        if (i > 0 && group > 0 && (digits.size() - i) % group == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

std::string Formats::GetCurrencyFormat(std::int64_t value, int numberSeparation) {
    return platform::TextFormat::Format("{{0}} {{1:{0}}}", GetRawNumberFormat(value, numberSeparation));
}

std::string Formats::GetFormattedCurrency(std::int64_t value, std::string_view currency, int numberSeparation) {
    return platform::TextFormat::Format(GetCurrencyFormat(value, numberSeparation), currency, value);
}

}  // namespace pimo
