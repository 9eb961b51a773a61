#include "inbox/NewsManager.hpp"

#include "core/IMainGameManager.hpp"

namespace pimo {

void NewsManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_uiManager = mainGameManager.uiManager();
    m_gameplayManager = mainGameManager.gameplayManager();
}

}  // namespace pimo
