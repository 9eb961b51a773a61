#pragma once
// A pooled obstacle: its length along the track and the coin and explosion
// offsets of its kind. The obstacle kinds and their behaviours build on it.
#include <vector>

#include "platform/math/MathTypes.hpp"
#include "track/ATrackObject.hpp"

namespace pimo {

class ObstacleObject : public ATrackObject {
public:
    PIMO_COMPONENT(ObstacleObject)

    float length = 1.0f;  // along the track, grid units
    std::vector<platform::Vector3> coinPositions{{0.0f, 0.0f, 0.0f}};
    std::vector<platform::Vector3> explosionPositions{{0.0f, 0.0f, 0.0f}};

    float Length() const { return length; }
    const std::vector<platform::Vector3>& CoinPositions() { return coinPositions; }
    const std::vector<platform::Vector3>& ExplosionPositions() { return explosionPositions; }
};

}  // namespace pimo
