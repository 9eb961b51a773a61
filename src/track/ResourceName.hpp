#pragma once
// Names from area content that become part of a resource path (an area's
// resource word, a template or stage name, a boss name) must name one entry:
// no separators, no "..", nothing absolute.
#include <string_view>

namespace pimo {

class ResourceName {
public:
    static bool IsSafe(std::string_view name);
};

}  // namespace pimo
