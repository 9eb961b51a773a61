/*
 * Checks and decodes address text with plain character scans that hold no state. IsWebAddress
 * first refuses control characters, then takes the scheme from Scheme and cuts the host out of
 * what follows. PercentDecode stands apart and has no failure result. The character helpers
 * compare ASCII ranges directly, so the locale has no say.
 */
#include "platform/app/Url.hpp"

namespace pimo::platform {

namespace {
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<std::string> Url::Scheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(url[0])) return std::nullopt;
    std::string scheme;
    scheme.reserve(colon);
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
        scheme.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return scheme;
}

bool Url::IsWebAddress(std::string_view url) {
    if (HasControlCharacters(url)) return false;
    const std::optional<std::string> scheme = Scheme(url);
    if (!scheme || (*scheme != "http" && *scheme != "https")) return false;
    // Scheme lower-cases one character to one, so its length also fits the original text; the 1
    // skips the ':'.
    const std::string_view rest = url.substr(scheme->size() + 1);
    if (rest.substr(0, 2) != "//") return false;
    const std::string_view afterSlashes = rest.substr(2);
    std::string_view host = afterSlashes.substr(0, afterSlashes.find_first_of("/?#"));
    if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    if (!host.empty() && host.front() != '[') host = host.substr(0, host.find(':'));
    return !host.empty() && host.find(' ') == std::string_view::npos;
}

bool Url::HasControlCharacters(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

std::string Url::PercentDecode(std::string_view text, bool plusIsBlank) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both digits must lie inside the text: "%41" has i + 2 = 2 < 3 and gives 'A', while "%4"
        // falls through and is copied character by character.
        if (c == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(plusIsBlank && c == '+' ? ' ' : c);
    }
    return out;
}

}  // namespace pimo::platform
