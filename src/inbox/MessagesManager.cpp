#include "inbox/MessagesManager.hpp"

#include "core/IMainGameManager.hpp"

namespace pimo {

void MessagesManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_uiManager = mainGameManager.uiManager();
    m_gameplayManager = mainGameManager.gameplayManager();
}

void MessagesManager::CheckNewMessages() { ++m_checksAsked; }

}  // namespace pimo
