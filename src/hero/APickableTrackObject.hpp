#pragma once
// Base of every pickup: a pooled track object placed by the pickups' manager.
#include "track/ATrackObject.hpp"

namespace pimo {

class APickableTrackObject : public ATrackObject {
protected:
    APickableTrackObject() = default;
    APickableTrackObject(const APickableTrackObject&) = default;
};

}  // namespace pimo
