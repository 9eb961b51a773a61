#pragma once
// A pooled decoration prop.
#include "track/ATrackObject.hpp"

namespace pimo {

class PropsObject : public ATrackObject {
public:
    PIMO_COMPONENT(PropsObject)
};

}  // namespace pimo
