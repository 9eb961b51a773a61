/*
 * Maps layer numbers to names and back through one table built at compile time, in which numbers
 * without a name hold an empty view.
 */
#include "platform/physics/Layers.hpp"

#include <array>

namespace pimo::platform {

namespace {
constexpr std::array<std::string_view, Layers::kCount> kNames = [] {
    std::array<std::string_view, Layers::kCount> names{};
    names[Layers::Default] = "Default";
    names[Layers::UI] = "UI";
    names[Layers::SideRamp] = "SideRamp";
    names[Layers::Lane] = "Lane";
    names[Layers::Ramp] = "Ramp";
    names[Layers::EntryPoint] = "EntryPoint";
    names[Layers::ControlScheme] = "ControlScheme";
    return names;
}();
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Layer 1 has no name, so without this test an empty string would match it.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kCount; ++layer)
        if (kNames[layer] == name) return layer;
    return -1;
}

std::string_view Layers::LayerToName(int layer) { return IsValid(layer) ? kNames[layer] : std::string_view{}; }

}  // namespace pimo::platform
