#pragma once
// The development overlay's handle on the track director: force a stage
// change, force a boss, drop a pickup.
#include <string_view>

namespace pimo {

// The worlds the overlay can force, as the chunk authoring tool numbers them.
enum class WorldLevel { AmbrelTown = 0, BrackelCave = 1, Sewer = 2, QuillonHouse = 3 };

class ForceWorldLevel {
public:
    virtual ~ForceWorldLevel() = default;
    virtual void ForceStage(WorldLevel wl) = 0;
    virtual void ForceBoss() = 0;
    virtual void SpawnPowerup(std::string_view pu) = 0;
};

}  // namespace pimo
