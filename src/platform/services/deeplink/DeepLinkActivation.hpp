#pragma once
// A link the app was opened or brought to the front with.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pimo::platform {

struct DeepLinkActivation {
    std::string Uri;             // the whole link
    std::string RawQueryString;  // after '?' and before '#', still encoded
    // Decoded parameters; a repeated name keeps its last value, a name
    // without '=' has an empty value.
    std::map<std::string, std::string, std::less<>> QueryString;

    // Nothing for a text that is not a link (no scheme, or control characters).
    static std::optional<DeepLinkActivation> Parse(std::string_view uri);
};

}  // namespace pimo::platform
