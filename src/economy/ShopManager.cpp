#include "economy/ShopManager.hpp"

#include <algorithm>

#include "core/IMainGameManager.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"

namespace pimo {

ShopManager::ShopManager() {
    m_onDayChanged = PimoEventCallbacks::DayChanged.Subscribe([this](const void*) { OnDayChanged(); });
}

void ShopManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_gameplayManager = mainGameManager.gameplayManager();
    m_uiManager = mainGameManager.uiManager();
}

platform::Routine ShopManager::LoadShopItemData() { co_return; }

void ShopManager::OnDayChanged() {
    if (!m_mainGameManager) return;
    std::vector<int>& tracker = m_mainGameManager->playerSession().DailyShopItemPriceTracker();
    if (tracker.size() < 2) tracker.resize(2, 0);
    tracker[0] = 0;
    tracker[1] = 0;
}

}  // namespace pimo
