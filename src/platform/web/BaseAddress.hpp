#pragma once
// The rule for the base address of a server the game talks to: https to any
// host, or plain http to this machine only (127.0.0.1, localhost, [::1]) for
// tests and local servers. Anything else would carry what the game sends and
// receives unverified over the network.
#include <optional>
#include <string>
#include <string_view>

namespace pimo::platform {

class BaseAddress {
public:
    // The address ending in "/", or nullopt when it is not allowed: not http(s),
    // no host, a user part, a query or fragment, blanks or control characters.
    static std::optional<std::string> Normalize(std::string_view url);
};

}  // namespace pimo::platform
