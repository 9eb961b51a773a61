/*
 * Checks a server address against the allowed schemes and hosts, working on a lowercased copy, and
 * returns the caller's own spelling with a closing slash. The steps narrow from scheme to
 * authority to host and port, each returning nullopt at the first breach.
 */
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
    // The whole address is scanned, path included. The unsigned type matters: as negative chars,
    // bytes from 0x80 up would compare below 0x20 and be refused.
    for (unsigned char c : lower)
        if (c <= 0x20 || c == 0x7F) return std::nullopt;
    if (lower.find_first_of("?#") != std::string::npos) return std::nullopt;
    std::string_view host = authority;
    // An IPv6 host is bracketed because it holds colons itself, so its end is the bracket and not
    // the first colon.
    if (StartsWith(host, "[")) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = host.substr(0, close + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return std::nullopt;
    // A port, when given, is a number from 1 to 65535.
    if (host.size() < authority.size()) {
        const std::string_view port = authority.substr(host.size());
        // Whatever follows the host must be a colon and one to five digits: ":8080" passes, ":"
        // and "]x" leftovers do not. Five digits also keep the sum below from overflowing.
        if (port.size() < 2 || port.size() > 6 || port.front() != ':') return std::nullopt;
        unsigned number = 0;
        for (const char c : port.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            number = number * 10 + static_cast<unsigned>(c - '0');
        }
        if (number < 1 || number > 65535) return std::nullopt;
    }
    // The host is compared whole, so "localhost.example" does not count as this machine.
    if (!secure && host != "127.0.0.1" && host != "localhost" && host != "[::1]") return std::nullopt;
    std::string address(url);
    if (address.back() != '/') address += '/';
    return address;
}

}  // namespace pimo::platform
