#pragma once
// The inventory service. At start-up it reads the built-in catalogues of
// parts, costume parts, event parts and items and gives the session one owned
// entry per catalogue row, so the game can address parts by position (the
// position of a parts entry is its PartsType). It uploads an entry's total
// quantity with "inventory/set".
#include <cstddef>
#include <vector>

#include "core/IInventoryItemManager.hpp"
#include "economy/InventoryCatalogues.hpp"

namespace pimo {

class PlayerSession;

class InventoryItemManager final : public IInventoryItemManager {
public:
    static constexpr int kDefaultCostume = 5001;

    void SetMainGameManager(IMainGameManager& mainGameManager) override { m_mainGameManager = &mainGameManager; }
    // Reads the four catalogues and merges them into the session; finishes in its first step.
    platform::Routine LoadItemData() override;
    void NewSavePartsToServer(PartsType pt) override { NewSavePartsToServerByIndex(static_cast<int>(pt)); }
    // Uploads the id and quantity of the session's parts entry at `index`; a position
    // the list does not have is logged and sends nothing.
    void NewSavePartsToServerByIndex(int index) override;
    // Uploads `qty` as the total held of `item_id`.
    void SaveNewPartsToServer2(int item_id, int qty) override;

    // The merge rules on their own, for a session and catalogue given.
    static void MergeParts(PlayerSession& session, const std::vector<PartsData>& catalogue);
    static void MergeCostumeParts(PlayerSession& session, const CostumePartsDataList& catalogue);
    static void MergeEventParts(PlayerSession& session, const EventPartsDataList& catalogue);
    static void MergeItems(PlayerSession& session, const ItemsDataList& catalogue);

    const std::vector<PartsData>& partsDataList() const { return m_partsDataList; }
    const CostumePartsDataList& costumePartsDataList() const { return m_costumePartsDataList; }
    const EventPartsDataList& eventPartsDataList() const { return m_eventPartsDataList; }
    const ItemsDataList& itemsDataList() const { return m_itemsDataList; }
    std::size_t uploadsAsked() const { return m_uploadsAsked; }

private:
    void Save();

    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    std::vector<PartsData> m_partsDataList;
    CostumePartsDataList m_costumePartsDataList;
    EventPartsDataList m_eventPartsDataList;
    ItemsDataList m_itemsDataList;
    std::size_t m_uploadsAsked = 0;
};

}  // namespace pimo
