#include "social/LeaderboardManager.hpp"

#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"

namespace pimo {

void LeaderboardManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_uiManager = mainGameManager.uiManager();
    m_gameplayManager = mainGameManager.gameplayManager();
}

void LeaderboardManager::SendHighScoreToServer() {
    ++m_uploadsAsked;
    PimoDebugger::Print("Leaderboard: the high score upload is not available yet; it stays pending");
}

}  // namespace pimo
