#include "social/FriendshipManager.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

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
    m_friendshipDataList = std::move(catalogue.friendshipData);
    if (!m_mainGameManager) co_return;

    std::vector<FriendshipLevel>& levels = m_mainGameManager->playerSession().FriendshipLevelList();
    if (levels.size() == m_friendshipDataList.size()) co_return;
    levels.clear();
    for (const FriendshipData& entry : m_friendshipDataList) {
        FriendshipLevel level;
        level.index = entry.index;
        level.powerup_id = entry.powerup_id;
        level.name = entry.name;
        level.level = 1;
        levels.push_back(std::move(level));
    }
    m_mainGameManager->SaveSession();
}

int FriendshipManager::GetFriendshipIdByName(std::string_view characterName) const {
    for (const FriendshipData& entry : m_friendshipDataList)
        if (entry.name == characterName) return entry.powerup_id;
    return 0;
}

int FriendshipManager::GetFriendshipIdByIndex(int index) const {
    for (const FriendshipData& entry : m_friendshipDataList)
        if (entry.index == index) return entry.powerup_id;
    return 0;
}

int FriendshipManager::GetFriendshipLevelByIndex(int index) const {
    if (!m_mainGameManager) return 0;
    for (const FriendshipLevel& level : m_mainGameManager->playerSession().FriendshipLevelList())
        if (level.index == index) return level.level;
    return 0;
}

const FriendshipsDetail* FriendshipManager::Row(int index, int level) const {
    for (const FriendshipData& entry : m_friendshipDataList) {
        if (entry.index != index) continue;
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

int FriendshipManager::GetReqPart(int index, int level) const {
    const FriendshipsDetail* row = Row(index, level);
    return row ? row->req_part : 0;
}

int FriendshipManager::GetReqCoin(int index, int level) const {
    const FriendshipsDetail* row = Row(index, level);
    return row ? row->req_coin : 0;
}

}  // namespace pimo
