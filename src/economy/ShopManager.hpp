#pragma once
// The shop catalogue service. From its creation it resets the daily shop's
// price steps when the local day changes. The catalogues come with the
// economy issue; until then the load finishes at once.
#include "core/IShopManager.hpp"
#include "platform/events/Event.hpp"

namespace pimo {

class IGameplayManager;
class IUIManager;

class ShopManager final : public IShopManager {
public:
    // Subscribes to the day change.
    ShopManager();

    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadShopItemData() override;

private:
    void OnDayChanged();

    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IGameplayManager* m_gameplayManager = nullptr;   // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    platform::Subscription m_onDayChanged;
};

}  // namespace pimo
