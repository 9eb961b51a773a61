#pragma once
// A set of physics layers as a 32-bit field (bit n = layer n), the filter of
// ray casts: 6144 = {Lane, Ramp}, 5120 = {SideRamp, Ramp}, 4096 = {Ramp}.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace pimo::platform {

struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    // From the bits themselves; explicit so a layer number is not taken for a mask.
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    // From layer numbers; numbers outside 0-31 are left out.
    static constexpr LayerMask FromLayers(std::initializer_list<int> layers) {
        std::uint32_t bits = 0;
        for (int layer : layers)
            if (layer >= 0 && layer < 32) bits |= 1u << layer;
        return LayerMask(bits);
    }
    // From layer names; an unknown name is logged and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }
    constexpr LayerMask operator&(LayerMask other) const { return LayerMask(value & other.value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace pimo::platform
