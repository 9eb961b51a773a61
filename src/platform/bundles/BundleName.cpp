/*
 * Accepts a name only if it can serve as a single path component: separators are refused, and so
 * is a leading dot.
 */
#include "platform/bundles/BundleName.hpp"

namespace pimo::platform {

bool BundleName::IsValid(std::string_view name) {
    if (name.empty() || name.size() > kMaxLength || name.front() == '.') return false;
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

}  // namespace pimo::platform
