/*
 * Builds a mask by looking up each name and setting the bit of its layer, so a repeated name
 * changes nothing and an empty list gives an empty mask.
 */
#include "platform/physics/LayerMask.hpp"

#include <string>

#include "platform/log/Log.hpp"
#include "platform/physics/Layers.hpp"

namespace pimo::platform {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask: no layer named \"" + std::string(name) + "\"");
            continue;
        }
        mask.value |= 1u << layer;
    }
    return mask;
}

}  // namespace pimo::platform
