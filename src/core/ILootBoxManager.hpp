#pragma once
// The gacha data service as the start-up and the run reach it.
#include "platform/engine/Routine.hpp"

namespace pimo {

class IMainGameManager;

class ILootBoxManager {
public:
    virtual ~ILootBoxManager() = default;
    // Keeps the game manager, its 2D screen manager and its run controller.
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Loads the gacha data, the price lists, the coin jar list and the shake
    // price list; finishes in its first step.
    virtual platform::Routine LoadLootBoxData() = 0;
};

}  // namespace pimo
