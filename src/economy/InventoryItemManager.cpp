/*
 * Fills the player session from the built-in catalogues and sends single part quantities to the
 * server. Loading reads each catalogue into a member, then the static Merge functions add what the
 * session lacks; they never lower a quantity. Parts have their own merge rules, while the three
 * other lists are filled only when empty. Uploads by position end in SaveNewPartsToServer2, which
 * builds the signed request.
 */
#include "economy/InventoryItemManager.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

namespace {

// The catalogue at `path`; nullopt when the resource is missing or does not read.
template <class List>
std::optional<List> ReadCatalogue(std::string_view path) {
    const std::optional<std::string> text = platform::Resources::LoadText(path);
    if (!text) {
        PimoDebugger::PrintWarning("Inventory: no catalogue \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // Text that is found but does not parse comes back as nullopt too, so the caller treats a
    // broken catalogue like a missing one.
    std::optional<List> list = platform::json::FromJson<List>(*text);
    if (!list) platform::Log::Warning("Inventory: the catalogue \"" + std::string(path) + "\" does not read");
    return list;
}

}  // namespace

platform::Routine InventoryItemManager::LoadItemData() {
    // A catalogue that cannot be read leaves its member as it was. The other catalogues are still
    // read, and on a first load the merge for the failed one gets an empty list.
    if (auto parts = ReadCatalogue<PartsDataList>("PartsData")) m_partsDataList = std::move(parts->PartsData);
    if (auto costumes = ReadCatalogue<CostumePartsDataList>("CostumePartsData")) m_costumePartsDataList = std::move(*costumes);
    if (auto events = ReadCatalogue<EventPartsDataList>("EventPartsData")) m_eventPartsDataList = std::move(*events);
    if (auto items = ReadCatalogue<ItemsDataList>("ItemsData")) m_itemsDataList = std::move(*items);
    if (m_mainGameManager) {
        PlayerSession& session = m_mainGameManager->playerSession();
        MergeParts(session, m_partsDataList);
        Save();
        MergeCostumeParts(session, m_costumePartsDataList);
        MergeEventParts(session, m_eventPartsDataList);
        MergeItems(session, m_itemsDataList);
    }
    // Nothing above suspends; the co_return is what makes this function a coroutine.
    co_return;
}

void InventoryItemManager::Save() {
    if (m_mainGameManager) m_mainGameManager->SaveSession();
}

void InventoryItemManager::MergeParts(PlayerSession& session, const std::vector<PartsData>& catalogue) {
    std::vector<PartsSession>& owned = session.PartsSessionsList();
    // A catalogue whose ids moved: each entry takes the id of the row at its position and
    // keeps its quantity. Entries beyond the catalogue have no row to follow and stay.
    if (!owned.empty() && !catalogue.empty() && owned.front().item_id != catalogue.front().item_id) {
        // With five owned entries and three rows, the first three entries take new ids and the
        // last two keep theirs. The smaller size keeps both indexes in range.
        const std::size_t rows = std::min(owned.size(), catalogue.size());
        for (std::size_t i = 0; i < rows; ++i) owned[i].item_id = catalogue[i].item_id;
        if (owned.size() > catalogue.size())
            platform::Log::Warning("Inventory: " + std::to_string(owned.size() - catalogue.size()) +
                                   " parts entries lie beyond the catalogue and keep their ids");
    } else if (!owned.empty() && catalogue.empty()) {
        platform::Log::Warning("Inventory: no parts catalogue; the session's parts stay as they are");
    }
    // A session with more entries than the catalogue gets nothing appended. With equal or fewer
    // entries, each row is still looked up by id.
    if (catalogue.size() < owned.size()) return;
    for (const PartsData& row : catalogue) {
        const bool held = std::any_of(owned.begin(), owned.end(),
                                      [&](const PartsSession& entry) { return entry.item_id == row.item_id; });
        if (held) continue;
        // The row with id 5001 starts with a quantity of 1, so the player owns the default costume
        // from the start; other new rows start at 0.
        owned.push_back(PartsSession{row.item_id, row.name, row.description, row.image,
                                     row.item_id == kDefaultCostume ? 1 : 0});
    }
}

void InventoryItemManager::MergeCostumeParts(PlayerSession& session, const CostumePartsDataList& catalogue) {
    std::vector<CostumePartsSession>& owned = session.CostumesPartSessionList();
    // One existing entry is enough to skip the whole catalogue, so held quantities stay untouched.
    if (!owned.empty()) return;
    for (const CostumePartsData& row : catalogue.CostumePartsData)
        owned.push_back(CostumePartsSession{row.ID, row.Name, row.Description, row.Image, 0});
}

void InventoryItemManager::MergeEventParts(PlayerSession& session, const EventPartsDataList& catalogue) {
    std::vector<EventPartsSession>& owned = session.EventPartsSessionsList();
    if (!owned.empty()) return;
    for (const EventPartsData& row : catalogue.EventPartsData)
        owned.push_back(EventPartsSession{row.ID, row.Name, row.Description, row.Image, 0});
}

void InventoryItemManager::MergeItems(PlayerSession& session, const ItemsDataList& catalogue) {
    std::vector<ItemsSession>& owned = session.ItemsSessionList();
    if (!owned.empty()) return;
    // An item row carries just an id and a name, so description and image stay empty.
    for (const ItemsData& row : catalogue.ItemsData) owned.push_back(ItemsSession{row.ID, row.Name, "", "", 0});
}

void InventoryItemManager::NewSavePartsToServerByIndex(int index) {
    if (!m_mainGameManager) return;
    const std::vector<PartsSession>& owned = m_mainGameManager->playerSession().PartsSessionsList();
    // The negative test has to come before the cast, which would turn -1 into a huge unsigned
    // position.
    if (index < 0 || static_cast<std::size_t>(index) >= owned.size()) {
        platform::Log::Warning("Inventory: no parts entry at " + std::to_string(index) + "; nothing is uploaded");
        return;
    }
    SaveNewPartsToServer2(owned[static_cast<std::size_t>(index)].item_id, owned[static_cast<std::size_t>(index)].qty);
}

void InventoryItemManager::SaveNewPartsToServer2(int item_id, int qty) {
    // Counts calls, not successes: it rises before the request is built or answered.
    ++m_uploadsAsked;
    using Value = platform::json::JsonValue;
    auto request = SecuredConnectionRequest::Create("inventory/set");
    request->AddSignedPayload("item_id", Value(item_id));
    request->AddSignedPayload("qty", Value(qty));
    request->SetResponsePayloadKeysToVerify({"item_id", "qty"});
    request->Build();
    SecuredConnectionManager::Request(request, true, true);
}

}  // namespace pimo
