#pragma once
// Coin and explosion offsets of each obstacle kind, in the obstacle's own
// axes (x across the track, y up, z forward from its origin). The world
// point of an offset is the obstacle's position plus its rotation applied
// to (offset + (0, 1, 0)).
#include <vector>

#include "platform/math/MathTypes.hpp"
#include "track/ObstacleType.hpp"

namespace pimo {

class ObstacleUtilities {
public:
    static constexpr float LaneOffset = 3.0f;  // not the hero's lane spacing
    static constexpr float HalfPair = 0.5f;    // half the gap of a coin pair

    // Coin pairs (+0.5 first), in place order; empty for an unknown kind.
    static std::vector<platform::Vector3> GetCoinPositions(ObstacleType type);
    // One point per place of the coin pairs, at height 0.
    static std::vector<platform::Vector3> GetExplosionPositions(ObstacleType type);
};

}  // namespace pimo
