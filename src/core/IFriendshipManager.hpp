#pragma once
// The friendship service as the start-up, the screens and the run reach it.
#include <string_view>
#include <vector>

#include "core/FriendshipData.hpp"
#include "platform/engine/Routine.hpp"

namespace pimo {

class IMainGameManager;

class IFriendshipManager {
public:
    virtual ~IFriendshipManager() = default;
    // Keeps the game manager and its 2D screen manager.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Reads the catalogue "Power" and fits the session's level list to it;
    // finishes in its first step.
    virtual platform::Routine LoadData() = 0;
    // `powerup_id` of the first entry with that name / index; 0 when there is none.
    virtual int GetFriendshipIdByName(std::string_view characterName) const = 0;
    virtual int GetFriendshipIdByIndex(int index) const = 0;
    // The stored level of the first session record with that index; 0 when none.
    virtual int GetFriendshipLevelByIndex(int index) const = 0;
    // Parts / coins of the level-up of entry `index` from `level` (row clamped to 0..9).
    virtual int GetReqPart(int index, int level) const = 0;
    virtual int GetReqCoin(int index, int level) const = 0;
    virtual const std::vector<FriendshipData>& friendshipDataList() const = 0;
    // Sends the stored level of the entry `index` ("powerup/set"); the reply changes nothing.
    virtual void SaveFriendshipDataToServer(int index) = 0;
    // Every entry of the session's level list is still at level 1 (the levels add up to 6).
    virtual bool CheckIsFriendshipNew() const = 0;
};

}  // namespace pimo
