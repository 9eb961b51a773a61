#pragma once
// The built-in templates of the track: the lane manager that carries the
// track director, and the chunk, obstacle and prop templates of AmbrelTown.
#include <string_view>

namespace pimo {

class TrackPrefabs {
public:
    static constexpr std::string_view LaneManager = "Prefab/LaneManager";

    // Chunk geometry, in a chunk's own frame (the road runs along +z).
    static constexpr float ChunkLength = 80.0f;
    static constexpr float RoadWidth = 9.0f;   // three lanes
    static constexpr float TurnReach = 40.0f;  // a bend runs 40 ahead, then 40 to the side
    static constexpr float ForkAt = 40.0f;     // where a junction splits
    static constexpr float EntryDepth = 8.0f;   // depth of an entry trigger along the road
    static constexpr float EntryHeight = 10.0f;  // height of an entry trigger above the road

    // Registers every template with the prefab registry (replacing older ones).
    static void Register();
};

}  // namespace pimo
