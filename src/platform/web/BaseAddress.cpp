#include "platform/web/BaseAddress.hpp"

#include <algorithm>

#include "platform/text/InvariantText.hpp"

namespace pimo::platform {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::optional<std::string> BaseAddress::Normalize(std::string_view url) {
    const std::string lower = InvariantText::ToLower(url);
    std::size_t hostStart = 0;
    bool secure = false;
    if (StartsWith(lower, "https://")) {
        hostStart = 8;
        secure = true;
    } else if (StartsWith(lower, "http://")) {
        hostStart = 7;
    } else {
        return std::nullopt;
    }
    // Host (with its port) up to the path; no user part, no blanks or control characters.
    const std::size_t hostEnd = std::min(lower.find_first_of("/?#", hostStart), lower.size());
    const std::string_view authority = std::string_view(lower).substr(hostStart, hostEnd - hostStart);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    for (unsigned char c : lower)
        if (c <= 0x20 || c == 0x7F) return std::nullopt;
    if (lower.find_first_of("?#") != std::string::npos) return std::nullopt;
    if (!secure) {
        std::string_view host = authority;
        if (StartsWith(host, "[")) {
            host = host.substr(0, host.find(']') + 1);
        } else {
            host = host.substr(0, host.find(':'));
        }
        if (host != "127.0.0.1" && host != "localhost" && host != "[::1]") return std::nullopt;
    }
    std::string address(url);
    if (address.back() != '/') address += '/';
    return address;
}

}  // namespace pimo::platform
