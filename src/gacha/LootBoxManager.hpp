#pragma once
// The gacha data service. The six gacha tables and the spin requests come
// with the gacha issue; until then the load finishes at once.
#include "core/ILootBoxManager.hpp"

namespace pimo {

class IGameplayManager;
class IUIManager;

class LootBoxManager final : public ILootBoxManager {
public:
    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadLootBoxData() override;

private:
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    IGameplayManager* m_gameplayManager = nullptr;   // borrowed
};

}  // namespace pimo
