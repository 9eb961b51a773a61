#include "gacha/LootBoxManager.hpp"

#include "core/IMainGameManager.hpp"

namespace pimo {

void LootBoxManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_uiManager = mainGameManager.uiManager();
    m_gameplayManager = mainGameManager.gameplayManager();
}

platform::Routine LootBoxManager::LoadLootBoxData() { co_return; }

}  // namespace pimo
