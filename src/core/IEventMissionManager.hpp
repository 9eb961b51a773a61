#pragma once
// The event-mission service as the start-up and its screen reach it.
#include "core/EventMissionData.hpp"
#include "platform/engine/Routine.hpp"

namespace pimo {

class IMainGameManager;

class IEventMissionManager {
public:
    virtual ~IEventMissionManager() = default;
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Reads "EventMission" in its first step; a missing resource leaves the list empty.
    virtual platform::Routine LoadEventMissionData() = 0;
    virtual const EventMissionList& GetEventMissionList() const = 0;
};

}  // namespace pimo
