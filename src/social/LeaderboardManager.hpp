#pragma once
// The leaderboard service. Nothing is loaded at start-up. The score upload
// comes with the social issue; until then a beaten best score stays pending
// (the session's SentHighScore is left as it is), so the main menu asks again.
#include <cstddef>

#include "core/ILeaderboardManager.hpp"

namespace pimo {

class IGameplayManager;
class IUIManager;

class LeaderboardManager final : public ILeaderboardManager {
public:
    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    void SendHighScoreToServer() override;

    std::size_t uploadsAsked() const { return m_uploadsAsked; }

private:
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    IGameplayManager* m_gameplayManager = nullptr;   // borrowed
    std::size_t m_uploadsAsked = 0;
};

}  // namespace pimo
