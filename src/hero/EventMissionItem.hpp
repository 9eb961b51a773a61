#pragma once
// An event-mission pickup: taken, it only moves out of sight and stays in
// play until its manager recycles it.
#include "hero/APickableTrackObject.hpp"

namespace pimo {

class EventMissionItem final : public APickableTrackObject {
public:
    PIMO_COMPONENT(EventMissionItem)

    void OnPickUp() override;
};

}  // namespace pimo
