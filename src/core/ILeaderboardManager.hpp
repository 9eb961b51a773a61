#pragma once
// The leaderboard service as the start-up, the main menu and the leaderboard
// screens reach it: the best-score upload, the global and group boards and the
// reward table.
#include "core/LeaderboardRewardList.hpp"
#include "core/LeaderboardsList.hpp"
#include "platform/engine/Routine.hpp"

namespace pimo {

class IMainGameManager;

class ILeaderboardManager {
public:
    virtual ~ILeaderboardManager() = default;
    // Keeps the game manager, its 2D screen manager and its run controller.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Sends the global board request, waits one frame and ends; the answer
    // comes later as the service's load event.
    virtual platform::Routine LoadLeaderboardData() = 0;
    // The same for the board of the player's group.
    virtual platform::Routine LoadLeaderboardDataByGroup() = 0;
    // Reads the reward table at once, then waits one frame.
    virtual platform::Routine LoadLeaderboardRewardData() = 0;
    virtual const LeaderboardsList& GetLeaderboardsList() const = 0;
    virtual const LeaderboardsList& GetLeaderboardsGroupList() const = 0;
    virtual const LeaderboardRewardList& GetLeaderboardRewardList() const = 0;
    // Sends the session's best score to "score/set2".
    virtual void SendHighScoreToServer() = 0;
    // Always 0: the screens number rows by position.
    virtual int GetPlayerRank() const = 0;
    // Players in the player's group, from the last group reply; 0 until one came.
    virtual int GetGroupCount() const = 0;
    // Empties both boards; the reward table and the group count stay.
    virtual void ClearList() = 0;
};

}  // namespace pimo
