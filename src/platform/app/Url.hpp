#pragma once
// Small checks on address texts, shared by the address opener, the web view
// and the deep links.
#include <optional>
#include <string>
#include <string_view>

namespace pimo::platform {

class Url {
public:
    // The scheme in lower case ("https" for "HTTPS://a"), or nullopt when the
    // text does not start with a well-formed scheme and ':'.
    static std::optional<std::string> Scheme(std::string_view url);
    // "http" or "https" with "//" and a non-empty host, and no control characters.
    static bool IsWebAddress(std::string_view url);
    // Any character below 0x20 or DEL.
    static bool HasControlCharacters(std::string_view text);
    // Decodes %XX escapes (and '+' as a blank when `plusIsBlank`); a broken
    // escape is kept as it stands.
    static std::string PercentDecode(std::string_view text, bool plusIsBlank);
};

}  // namespace pimo::platform
