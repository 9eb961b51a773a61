#pragma once
// Rules for bundle names. A name is exact and lower-case, and names both a
// file and a cache folder, so it must never climb out of either: 1 to 64
// characters of a-z, 0-9, "_", "-" and ".", not starting with ".".
#include <cstddef>
#include <string_view>

namespace pimo::platform {

class BundleName {
public:
    static constexpr std::size_t kMaxLength = 64;
    static bool IsValid(std::string_view name);
};

}  // namespace pimo::platform
