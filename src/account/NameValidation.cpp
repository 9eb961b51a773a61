/*
 * Trims a name, searches it for banned words and then measures it. The first failed test settles
 * the verdict, so a short name that contains a banned word is reported as Banned.
 */
#include "account/NameValidation.hpp"

#include "platform/text/InvariantText.hpp"
#include "platform/text/Utf8.hpp"
#include "platform/ui/Text.hpp"

namespace pimo {

namespace {

// Matches ASCII blanks only. Bytes of multi-byte UTF-8 characters are 0x80 or higher, so trimming
// cannot cut one apart.
bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string NameValidation::Trim(std::string_view value) {
    while (!value.empty() && IsSpace(static_cast<unsigned char>(value.front()))) value.remove_prefix(1);
    while (!value.empty() && IsSpace(static_cast<unsigned char>(value.back()))) value.remove_suffix(1);
    return std::string(value);
}

NameValidation NameValidation::Check(std::string_view value, int maxLength, const std::vector<std::string>& bannedWords) {
    NameValidation result;
    const std::string name = Trim(value);
    const std::string lower = platform::InvariantText::ToLower(name);
    for (const std::string& word : bannedWords) {
        // Matches inside longer words too: a listed "cat" refuses "Concat".
        if (lower.find(platform::InvariantText::ToLower(word)) != std::string::npos) {
            result.verdict = Verdict::Banned;
            result.bannedWord = word;
            return result;
        }
    }
    // Counts UTF-16 units, not bytes: a letter plus an emoji that takes a surrogate pair makes 1 +
    // 2 = 3 and passes the minimum.
    const std::size_t length = platform::Utf8::Utf16Length(name);
    if (length < static_cast<std::size_t>(kMinLength))
        result.verdict = Verdict::TooShort;
    else if (length > static_cast<std::size_t>(maxLength))
        result.verdict = Verdict::TooLong;
    return result;
}

std::string NameValidation::Displayed(std::string_view name) { return platform::Text::Escape(name); }

}  // namespace pimo
