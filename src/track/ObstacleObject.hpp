#pragma once
// A pooled obstacle. Only the track-object behaviour so far; the obstacle
// kinds and their behaviours build on it.
#include "track/ATrackObject.hpp"

namespace pimo {

class ObstacleObject : public ATrackObject {
public:
    PIMO_COMPONENT(ObstacleObject)
};

}  // namespace pimo
