#pragma once
// Whether a component is a T (a class or an interface), remembered per
// concrete class, so that the hit test and the event routing, which ask this
// of every component they pass, do not pay for a dynamic_cast each time.
#include <typeinfo>
#include <unordered_map>

#include "platform/scene/Component.hpp"

namespace pimo::platform::detail {

template <class T>
bool IsA(const Component& component) {
    // Keyed by the type_info's address: a second address for the same class
    // only costs a second entry with the same answer. Main thread only.
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(component);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    const bool is = dynamic_cast<const T*>(&component) != nullptr;
    known.emplace(type, is);
    return is;
}

}  // namespace pimo::platform::detail
