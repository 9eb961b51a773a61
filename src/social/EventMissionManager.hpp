#pragma once
// The event-mission service: reads the catalogue "EventMission" for its screen.
#include "core/IEventMissionManager.hpp"

namespace pimo {

class EventMissionManager final : public IEventMissionManager {
public:
    static constexpr const char* kCatalogue = "EventMission";

    void SetMainGameManager(IMainGameManager& mainGameManager) override { m_mainGame = &mainGameManager; }
    platform::Routine LoadEventMissionData() override;
    const EventMissionList& GetEventMissionList() const override { return m_eventMissionList; }

private:
    IMainGameManager* m_mainGame = nullptr;  // borrowed
    EventMissionList m_eventMissionList;
};

}  // namespace pimo
