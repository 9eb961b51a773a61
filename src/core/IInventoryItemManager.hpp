#pragma once
// The inventory service as the start-up and the run reach it.
#include "core/PartsType.hpp"
#include "platform/engine/Routine.hpp"

namespace pimo {

class IMainGameManager;

class IInventoryItemManager {
public:
    virtual ~IInventoryItemManager() = default;
    virtual void SetMainGameManager(IMainGameManager& mainGameManager) = 0;
    // Loads the parts, costume parts, event parts and items tables into the
    // session lists; finishes in its first step.
    virtual platform::Routine LoadItemData() = 0;
    // Sends the item id and quantity of the session's parts entry `pt` ("inventory/set").
    virtual void NewSavePartsToServer(PartsType pt) = 0;
    // The same for the entry at `index`.
    virtual void NewSavePartsToServerByIndex(int index) = 0;
    // Sends `qty` as the total held of `item_id`.
    virtual void SaveNewPartsToServer2(int item_id, int qty) = 0;
};

}  // namespace pimo
