#pragma once
// Event-mission progress. Not a stored record: the session's copy is rebuilt
// at every load.
namespace pimo {

struct EventMissionSession {
    int missionProgress = 0;
    int missionItemCollected = 0;
};

}  // namespace pimo
