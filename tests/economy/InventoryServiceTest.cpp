#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyWorld.hpp"
#include "economy/InventoryItemManager.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

// Has no behaviour of its own; it is a component on which the loading routine can be started.
class Host final : public platform::Component {
public:
    PIMO_COMPONENT(Host)
};

// Builds rows whose texts follow from the id: 7 becomes name "N7" and image "img7".
std::vector<PartsData> Catalogue(const std::vector<int>& ids) {
    std::vector<PartsData> rows;
    for (int id : ids) rows.push_back({id, "N" + std::to_string(id), "D", "img" + std::to_string(id)});
    return rows;
}

std::vector<int> Ids(PlayerSession& s) {
    std::vector<int> ids;
    for (const PartsSession& p : s.PartsSessionsList()) ids.push_back(p.item_id);
    return ids;
}

TEST(InventoryService, AFreshSessionGetsOneEntryPerCatalogueRowInTheLayoutTheGameAddresses) {
    AccountGame game;
    InventoryItemManager inventory;
    inventory.SetMainGameManager(game);
    HeadlessScene world;
    // No frame is stepped afterwards, so the session must be filled by the time StartRoutine
    // returns.
    world.Create("Host").AddComponent<Host>().StartRoutine(inventory.LoadItemData());

    std::vector<PartsSession>& parts = game.session.PartsSessionsList();
    ASSERT_EQ(parts.size(), 21u);
    const std::vector<std::pair<PartsType, int>> layout = {
        {PartsType::PimoPowerUpParts, 3001}, {PartsType::TansyPowerUpParts, 3006}, {PartsType::LuloPowerUpParts, 3005},
        {PartsType::CoinCollectorParts, 3007}, {PartsType::PimoPowerUp, 3008}, {PartsType::LuloPowerUp, 3009},
        {PartsType::NessaPowerUp, 3013}};
    // The enum's value is used directly as the position in the list. Inserting a catalogue row
    // before one of these would make the type point at another part.
    for (auto [type, id] : layout) EXPECT_EQ(parts[static_cast<std::size_t>(type)].item_id, id);
    int costumes = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool costume = std::to_string(parts[i].item_id).starts_with("50");
        // Positions 7 to 14 are the eight entries counted below.
        EXPECT_EQ(costume, i >= 7 && i <= 14) << "costume entries lie between the coin jar parts and the power-ups";
        costumes += costume;
        EXPECT_EQ(parts[i].qty, parts[i].item_id == 5001 ? 1 : 0);
    }
    EXPECT_EQ(costumes, 8);
    EXPECT_EQ(parts[0].path, "parts_pimo") << "the image becomes the entry's path";
    EXPECT_EQ(game.session.CostumesPartSessionList().size(), inventory.costumePartsDataList().CostumePartsData.size());
    EXPECT_EQ(game.session.EventPartsSessionsList().size(), 1u);
    ASSERT_EQ(game.session.ItemsSessionList().size(), 1u);
    EXPECT_EQ(game.session.ItemsSessionList()[0].qty, 0);
    EXPECT_GE(game.saves, 1);
}

TEST(InventoryService, TheMergeReidentifiesMovedIdsAppendsNewRowsAndGuardsAShorterCatalogue) {
    struct Case {
        const char* name;
        std::vector<int> owned;  // ids held, quantity = position + 10
        std::vector<int> catalogue;
        std::vector<int> ids;   // afterwards
        bool warned;
    };
    // Rows are matched by position, not by id. In "ids moved" the held quantities 10 and 11 stay
    // at positions 0 and 1 while their ids become 9 and 8; row 7 is appended with quantity 0.
    const Case cases[] = {
        {"fresh", {}, {1, 2, 5001}, {1, 2, 5001}, false},
        {"new rows appended", {1, 2}, {1, 2, 3, 4}, {1, 2, 3, 4}, false},
        {"ids moved", {1, 2}, {9, 8, 7}, {9, 8, 7}, false},
        {"a longer session keeps what the catalogue has no row for", {1, 2, 3}, {9, 8}, {9, 8, 3}, true},
        {"no catalogue at all", {1, 2}, {}, {1, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        PlayerSession session;
        // Quantities from 10 upwards differ from the 0 or 1 a new row gets, so an entry that was
        // reset instead of kept would show.
        for (std::size_t i = 0; i < c.owned.size(); ++i)
            session.PartsSessionsList().push_back({c.owned[i], "old", "", "", static_cast<int>(i) + 10});
        InventoryItemManager::MergeParts(session, Catalogue(c.catalogue));
        EXPECT_EQ(Ids(session), c.ids);
        for (std::size_t i = 0; i < c.owned.size(); ++i)
            EXPECT_EQ(session.PartsSessionsList()[i].qty, static_cast<int>(i) + 10) << "quantities stay";
        for (std::size_t i = c.owned.size(); i < c.ids.size(); ++i)
            EXPECT_EQ(session.PartsSessionsList()[i].qty, c.ids[i] == 5001 ? 1 : 0);
        EXPECT_EQ(log.lines.empty(), !c.warned);
    }

    PlayerSession session;
    session.CostumesPartSessionList().push_back({6001, "held", "", "", 4});
    // Unlike MergeParts, this merge does not append the missing row 6002.
    InventoryItemManager::MergeCostumeParts(session, {{{6001, "a", "", ""}, {6002, "b", "", ""}}});
    EXPECT_EQ(session.CostumesPartSessionList().size(), 1u) << "a list that holds entries gains no rows";
}

TEST_F(EconomyTest, AnUploadSendsTheEntrysTotalAndAPositionThatDoesNotExistSendsNothing) {
    InventoryItemManager inventory;
    inventory.SetMainGameManager(game);
    // With just two entries, positions 5 and -1 fall outside the list at either end, and the
    // single request counted below must come from position 0.
    game.session.PartsSessionsList() = {{3001, "p", "", "", 7}, {3002, "n", "", "", 0}};
    LogCapture log;
    inventory.NewSavePartsToServer(PartsType::PimoPowerUpParts);
    inventory.NewSavePartsToServerByIndex(5);
    inventory.NewSavePartsToServerByIndex(-1);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(server.Count("inventory/set"), 1u);
    const StandInRecord sent = server.Records("inventory/set").front();
    EXPECT_EQ(sent.claims["item_id"], 3001);
    EXPECT_EQ(sent.claims["qty"], 7);
    EXPECT_EQ(server.Account(kEconomyGuest)->at("part")[0]["qty"], 7);
    EXPECT_TRUE(log.Contains("no parts entry at 5"));
}

}  // namespace
}  // namespace pimo::test
