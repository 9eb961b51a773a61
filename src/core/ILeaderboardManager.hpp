#pragma once
// The leaderboard service as the start-up and the main menu reach it.
namespace pimo {

class IMainGameManager;

class ILeaderboardManager {
public:
    virtual ~ILeaderboardManager() = default;
    // Keeps the game manager, its 2D screen manager and its run controller.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Sends the session's high score to "score/set2".
    virtual void SendHighScoreToServer() = 0;
};

}  // namespace pimo
