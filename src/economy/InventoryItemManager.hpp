#pragma once
// The inventory service. The item catalogues, trades and the
// "inventory/set" upload come with the economy issue; until then the load
// finishes at once, leaving the session's lists as they are, and an upload
// stays pending.
#include <cstddef>

#include "core/IInventoryItemManager.hpp"

namespace pimo {

class InventoryItemManager final : public IInventoryItemManager {
public:
    void SetMainGameManager(IMainGameManager& mainGameManager) override { m_mainGameManager = &mainGameManager; }
    platform::Routine LoadItemData() override;
    void NewSavePartsToServer(PartsType pt) override;

    std::size_t uploadsAsked() const { return m_uploadsAsked; }

private:
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    std::size_t m_uploadsAsked = 0;
};

}  // namespace pimo
