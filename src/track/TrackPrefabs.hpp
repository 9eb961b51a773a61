#pragma once
// The built-in templates of the track: the lane manager that carries the
// track director, and for each world its chunk, obstacle and prop templates,
// each with recognisable shapes and colours.
#include <array>
#include <string_view>

namespace pimo {

class TrackPrefabs {
public:
    static constexpr std::string_view LaneManager = "Prefab/LaneManager";
    // The stage words of the worlds: their template folders and area texts.
    static constexpr std::array<std::string_view, 4> Stages = {"AmbrelTown", "BrackelCave", "Sewer", "QuillonHouse"};

    // Chunk geometry, in a chunk's own frame (the road runs along +z).
    static constexpr float ChunkLength = 80.0f;
    static constexpr float RoadWidth = 9.0f;   // three lanes
    static constexpr float TurnReach = 40.0f;  // a bend runs 40 ahead, then 40 to the side
    static constexpr float ForkAt = 40.0f;     // where a junction splits
    static constexpr float EntryDepth = 8.0f;   // depth of an entry trigger along the road
    static constexpr float EntryHeight = 10.0f;  // height of an entry trigger above the road

    // The short-lived effects of the effect pools: identifier, copies, template.
    struct Effect {
        std::string_view identifier;
        int copies;
        std::string_view path;
    };
    static constexpr std::array<Effect, 2> Effects = {{{"PowerUpSmoke", 40, "Prefab/Effect/PowerUpSmoke"},
                                                       {"Explosion", 24, "Prefab/Effect/Explosion"}}};

    // Registers every template with the prefab registry (replacing older ones).
    static void Register();
};

}  // namespace pimo
