#include "economy/InventoryItemManager.hpp"

#include <string>

#include "core/PimoDebugger.hpp"

namespace pimo {

platform::Routine InventoryItemManager::LoadItemData() { co_return; }

void InventoryItemManager::NewSavePartsToServer(PartsType pt) {
    ++m_uploadsAsked;
    PimoDebugger::Print("Inventory: the upload of parts " + std::to_string(static_cast<int>(pt)) +
                        " is not available yet");
}

}  // namespace pimo
