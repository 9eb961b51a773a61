#pragma once
// The shop catalogue service as the start-up reaches it.
#include "platform/engine/Routine.hpp"

namespace pimo {

class IMainGameManager;

class IShopManager {
public:
    virtual ~IShopManager() = default;
    // Keeps the game manager, its run controller and its 2D screen manager.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Loads the diamond packages, the shop items and the daily shop items;
    // finishes in its first step.
    virtual platform::Routine LoadShopItemData() = 0;
};

}  // namespace pimo
