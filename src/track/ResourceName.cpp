/*
 * Refuses control bytes along with path characters; reading each byte as unsigned keeps UTF-8
 * bytes from 0x80 up from looking negative and being refused.
 */
#include "track/ResourceName.hpp"

namespace pimo {

bool ResourceName::IsSafe(std::string_view name) {
    if (name.empty()) return true;  // names nothing; lookups simply miss
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    if (name.find("..") != std::string_view::npos) return false;
    if (name.find(':') != std::string_view::npos) return false;  // drive letters
    for (unsigned char c : name)
        if (c < 0x20) return false;
    return true;
}

}  // namespace pimo
