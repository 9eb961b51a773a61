/*
 * Keeps the friendship catalogue and turns it into the session's level list, answers level and
 * cost questions, and carries a level-up to the server and back. LoadData fills the catalogue that
 * every lookup searches, so the lookups find nothing before it has run. SendLevelUp signs a
 * request from the current level and costs, and its success handler passes the reply to
 * ApplyLevelUp, which checks it before it changes level, coins and parts and saves the session.
 * Levels live in the player session, not here; this class owns the catalogue and the flag that
 * tells late replies whether it still exists.
 */
#include "social/FriendshipManager.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "core/AnalyticsEventsManager.hpp"
#include "core/Extensions.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/json/DictionaryReads.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

using platform::json::JsonValue;

// Has to come before LoadData: without the main manager the catalogue is still loaded, but the
// session's level list is not matched to it.
void FriendshipManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_uiManager = mainGameManager.uiManager();
}

platform::Routine FriendshipManager::LoadData() {
    if (!platform::Resources::Exists(kCatalogue)) {
        PimoDebugger::Print("Friendship TextAsset Not Found");
        co_return;
    }
    const std::optional<std::string> text = platform::Resources::LoadText(kCatalogue);
    FriendshipDataList catalogue;
    if (!text || !platform::json::FromJsonOverwrite(*text, catalogue)) {
        platform::Log::Error("Friendship catalogue is not readable");
        co_return;
    }
    // The member is replaced after a successful parse, so an unreadable catalogue leaves the
    // earlier list in place.
    m_friendshipDataList = std::move(catalogue.friendshipData);
    if (!m_mainGameManager) co_return;

    std::vector<FriendshipLevel>& levels = m_mainGameManager->playerSession().FriendshipLevelList();
    // Equal counts leave the stored list as it stands; the entries themselves are not compared.
    if (levels.size() == m_friendshipDataList.size()) co_return;
    // A catalogue that gained or lost entries keeps the levels of the power-ups it still has.
    std::vector<FriendshipLevel> rebuilt;
    for (const FriendshipData& entry : m_friendshipDataList) {
        FriendshipLevel level;
        level.index = entry.index;
        level.powerup_id = entry.powerup_id;
        level.name = entry.name;
        level.level = 1;
        for (const FriendshipLevel& stored : levels)
            if (stored.powerup_id == entry.powerup_id) {
                // A stored level is brought into 1 to kMaxLevel: 0 becomes 1 and 14 becomes 10. An
                // entry with no stored record keeps the 1 set above.
                level.level = std::clamp(stored.level, 1, kMaxLevel);
                break;
            }
        rebuilt.push_back(std::move(level));
    }
    // `levels` refers to the session's own list, so this assignment changes the session. It waits
    // until the loop has finished reading the old records.
    levels = std::move(rebuilt);
    m_mainGameManager->SaveSession();
}

// The first entry with the name wins; 0 means that none has it.
int FriendshipManager::GetFriendshipIdByName(std::string_view characterName) const {
    for (const FriendshipData& entry : m_friendshipDataList)
        if (entry.name == characterName) return entry.powerup_id;
    return 0;
}

// Compares the entry's `index` field, not its position in the list.
int FriendshipManager::GetFriendshipIdByIndex(int index) const {
    for (const FriendshipData& entry : m_friendshipDataList)
        if (entry.index == index) return entry.powerup_id;
    return 0;
}

// Returns 0 without a main manager or a record. SendLevelUp counts on that 0 to refuse entries
// without a level.
int FriendshipManager::GetFriendshipLevelByIndex(int index) const {
    if (!m_mainGameManager) return 0;
    for (const FriendshipLevel& level : m_mainGameManager->playerSession().FriendshipLevelList())
        if (level.index == index) return level.level;
    return 0;
}

// The pointer leads into m_friendshipDataList and goes stale when LoadData replaces the list, so
// callers use it at once and do not keep it.
const FriendshipData* FriendshipManager::Entry(int index) const {
    for (const FriendshipData& entry : m_friendshipDataList)
        if (entry.index == index) return &entry;
    return nullptr;
}

// Six records at level 1 add up to 6. One level-up makes the sum 7, and an empty list gives 0;
// both answer false.
bool FriendshipManager::CheckIsFriendshipNew() const {
    if (!m_mainGameManager) return false;
    int sum = 0;
    for (const FriendshipLevel& level : m_mainGameManager->playerSession().FriendshipLevelList()) sum += level.level;
    return sum == 6;
}

// Sends the level the session already holds and changes nothing locally. The loop ends at the
// first record with the index, so one call makes one request at most.
void FriendshipManager::SaveFriendshipDataToServer(int index) {
    if (!m_mainGameManager) return;
    for (const FriendshipLevel& level : m_mainGameManager->playerSession().FriendshipLevelList()) {
        if (level.index != index) continue;
        auto request = SecuredConnectionRequest::Create(kSavePath);
        request->SetResponsePayloadKeysToVerify({"powerup_id", "level"})
            .AddSignedPayload("powerup_id", JsonValue(level.powerup_id))
            .AddSignedPayload("level", JsonValue(level.level))
            .Build();
        SecuredConnectionManager::Request(request, true, false);
        return;
    }
    platform::Log::Warning("Friendship: no level record for entry " + std::to_string(index));
}

// True means the request was handed over, not that the level rose; the outcome comes through one
// of the two callbacks. After false neither callback is called.
bool FriendshipManager::SendLevelUp(int index, LevelUpDone onDone, LevelUpFailed onFailed) {
    const FriendshipData* entry = Entry(index);
    if (!entry || !m_mainGameManager) return false;
    PlayerSession& session = m_mainGameManager->playerSession();
    const int level = GetFriendshipLevelByIndex(index);
    // Level 0 is the answer for a missing record, so this also stops an entry that has no level to
    // raise.
    if (level >= kMaxLevel || level < 1) {
        platform::Log::Warning("Friendship: " + entry->name + " is at the highest level");
        return false;
    }
    const std::vector<PartsSession>& parts = session.PartsSessionsList();
    // Parts are addressed by list position, unlike levels, which are matched by their `index`
    // field. A position outside the list gives item id 0.
    const int itemId = index >= 0 && index < static_cast<int>(parts.size()) ? parts[static_cast<std::size_t>(index)].item_id : 0;
    // The handlers can run after this object is gone. The weak pointer expires with m_alive, so
    // they test it before touching `this` or calling back.
    std::weak_ptr<bool> alive = m_alive;
    auto request = SecuredConnectionRequest::Create(kLevelUpPath);
    // The request names the level wanted and the costs of the level held: from level 3 it asks for
    // level 4 with the figures of cost row 3.
    request->SetResponsePayloadKeysToVerify({"powerup_id", "level", "item_id", "qty", "coin"})
        .AddSignedPayload("powerup_id", JsonValue(entry->powerup_id))
        .AddSignedPayload("level", JsonValue(level + 1))
        .AddSignedPayload("value", JsonValue(GetReqCoin(index, level)))
        .AddSignedPayload("item_id", JsonValue(itemId))
        .AddSignedPayload("qty", JsonValue(GetReqPart(index, level)))
        .AddSignedPayload("category", JsonValue("reward"))
        .AddSignedPayload("reference", JsonValue("upgrade"))
        .SetConnectionSuccessHandler([this, alive, index, onDone, onFailed](const JsonValue& reply) {
            if (alive.expired()) return;
            // A reply that arrives but fails the checks in ApplyLevelUp ends in onFailed, just as
            // a connection error does.
            if (std::optional<LevelUp> done = ApplyLevelUp(index, reply)) {
                if (onDone) onDone(*done);
            } else if (onFailed) {
                onFailed();
            }
        })
        .SetConnectionErrorHandler([alive, onFailed](const JsonValue&) {
            if (!alive.expired() && onFailed) onFailed();
        })
        .Build();
    SecuredConnectionManager::Request(request, false, true);
    return true;
}

// All checks stand before the first write, so a refused reply leaves session and wallet as they
// were.
std::optional<FriendshipManager::LevelUp> FriendshipManager::ApplyLevelUp(int index, const JsonValue& reply) {
    const FriendshipData* entry = Entry(index);
    if (!entry || !m_mainGameManager || !reply.is_object()) return std::nullopt;
    PlayerSession& session = m_mainGameManager->playerSession();
    const int powerupId = Extensions::GetInt(reply, "powerup_id");
    FriendshipLevel* record = nullptr;
    // The record is looked up by the power-up the reply names, then held against the entry asked
    // for, so both index and id have to agree.
    for (FriendshipLevel& level : session.FriendshipLevelList())
        if (level.powerup_id == powerupId) {
            record = &level;
            break;
        }
    const int newLevel = Extensions::GetInt(reply, "level");
    // Only the answer to this entry's own next level is taken.
    if (!record || record->index != index || powerupId != entry->powerup_id) {
        platform::Log::Warning("Friendship: a level-up reply names power-up " + std::to_string(powerupId) +
                               ", not the one asked for; it is ignored");
        return std::nullopt;
    }
    // With level 4 stored, a reply of 5 is taken while 4 or 6 is ignored. The same reply applied
    // twice therefore charges and raises once.
    if (newLevel != record->level + 1 || newLevel > kMaxLevel) {
        platform::Log::Warning("Friendship: a level-up reply gives level " + std::to_string(newLevel) + " after " +
                               std::to_string(record->level) + "; it is ignored");
        return std::nullopt;
    }
    LevelUp done;
    done.index = index;
    done.level = newLevel;
    // Read before record->level changes, because the stored level selects the cost row; after the
    // write it would give the price of the following step.
    done.cost = GetReqCoin(index, record->level);
    done.name = entry->name;
    // The server's figures: the coins it holds after the charge, the parts it left.
    if (CurrencyServerManager* wallet = CurrencyServerManager::instance()) {
        // Without a numeric "coin" the balance is worked out here: Coin() 500, deltaCoin() 50 and
        // a cost of 120 set 330.
        const JsonValue* coin = platform::json::Find(reply, "coin");
        if (coin && coin->is_number())
            wallet->SetCoin(Extensions::GetInt(reply, "coin"));
        else
            wallet->SetCoin(wallet->Coin() - wallet->deltaCoin() - done.cost);
    }
    record->level = newLevel;
    std::vector<PartsSession>& parts = session.PartsSessionsList();
    if (index >= 0 && index < static_cast<int>(parts.size()))
        parts[static_cast<std::size_t>(index)].qty = Extensions::GetInt(reply, "qty");
    // Saved after both level and parts are written, so the stored session holds the two together.
    m_mainGameManager->SaveSession();
    if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
        analytics->LogEventSpendVirtualCurrency("friendship", "coin", done.cost);
    // Levels rise here one at a time, so testing for exactly 3 raises the event on that step and
    // not on later ones.
    if (newLevel == 3)
        PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::LevelThreeFriendshipReached, 1.0f,
                                                     AchievementProgressionType::Accumulative);
    return done;
}

// Finds the cost row for a level of one entry; the pointer leads into the catalogue. Null means no
// such entry or a cost list that is too short.
const FriendshipsDetail* FriendshipManager::Row(int index, int level) const {
    for (const FriendshipData& entry : m_friendshipDataList) {
        if (entry.index != index) continue;
        // The level is the row number, held to 0 to 9: level 4 reads row 4, while level 10 reads
        // row 9 again.
        const auto row = static_cast<std::size_t>(std::clamp(level, 0, 9));
        if (row >= entry.friendship_detail.size()) {
            platform::Log::Error("Friendship entry " + std::to_string(index) + " has no cost row " +
                                     std::to_string(row));
            return nullptr;
        }
        return &entry.friendship_detail[row];
    }
    return nullptr;
}

// A missing row counts as 0 parts, which the screen treats as a requirement already met.
int FriendshipManager::GetReqPart(int index, int level) const {
    const FriendshipsDetail* row = Row(index, level);
    return row ? row->req_part : 0;
}

int FriendshipManager::GetReqCoin(int index, int level) const {
    const FriendshipsDetail* row = Row(index, level);
    return row ? row->req_coin : 0;
}

}  // namespace pimo
