#pragma once
// A pooled decoration prop: placed, turned with its chunk and parked like
// any track object.
#include "track/ATrackObject.hpp"

namespace pimo {

class PropsObject : public ATrackObject {
public:
    PIMO_COMPONENT(PropsObject)
};

}  // namespace pimo
