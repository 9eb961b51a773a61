#pragma once
// Physics layers 0-31: the numbers the game uses and their names.
#include <string_view>

namespace pimo::platform {

class Layers {
public:
    static constexpr int kCount = 32;

    static constexpr int Default = 0;
    static constexpr int UI = 5;              // screen-ray targets ("UI")
    static constexpr int SideRamp = 10;       // tested only by the side rays of a lane change
    static constexpr int Lane = 11;           // lane ground ("Lane")
    static constexpr int Ramp = 12;           // ramps ("Ramp")
    static constexpr int EntryPoint = 13;     // chunk entry triggers ("EntryPoint")
    static constexpr int ControlScheme = 14;  // lane-lock triggers

    // The layer with this exact name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    static constexpr bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
};

}  // namespace pimo::platform
