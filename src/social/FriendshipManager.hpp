#pragma once
// The friendship service: the catalogue "Power", the session's level list made
// from it, the costs of each level-up, and the level-up itself: the request
// "powerup/save" and the server's answer applied to the session and wallet.
#include <functional>
#include <optional>
#include <string>

#include "core/IFriendshipManager.hpp"
#include "platform/json/JsonValue.hpp"

namespace pimo {

class IUIManager;

class FriendshipManager final : public IFriendshipManager {
public:
    static constexpr const char* kCatalogue = "Power";
    static constexpr const char* kLevelUpPath = "powerup/save";
    static constexpr const char* kSavePath = "powerup/set";
    static constexpr int kMaxLevel = 10;

    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadData() override;
    int GetFriendshipIdByName(std::string_view characterName) const override;
    int GetFriendshipIdByIndex(int index) const override;
    int GetFriendshipLevelByIndex(int index) const override;
    int GetReqPart(int index, int level) const override;
    int GetReqCoin(int index, int level) const override;
    const std::vector<FriendshipData>& friendshipDataList() const override { return m_friendshipDataList; }
    void SaveFriendshipDataToServer(int index) override;
    bool CheckIsFriendshipNew() const override;

    // What a level-up reply did.
    struct LevelUp {
        int index = 0;      // the catalogue entry raised
        int level = 0;      // its new level, as the server holds it
        int cost = 0;       // coins taken
        std::string name;   // the entry's name
    };
    using LevelUpDone = std::function<void(const LevelUp&)>;
    using LevelUpFailed = std::function<void()>;
    // Asks the server to raise entry `index` one level for its parts and coins
    // (in the foreground). Refused without a request at the highest level or
    // for an entry the catalogue lacks.
    bool SendLevelUp(int index, LevelUpDone onDone, LevelUpFailed onFailed);
    // Applies a verified "powerup/save" reply for entry `index`: the level, the
    // entry's parts and the coins become the server's. nullopt (nothing
    // changed, logged) for a reply about another power-up, a level that is not
    // the next one, or a level past the highest.
    std::optional<LevelUp> ApplyLevelUp(int index, const platform::json::JsonValue& reply);

private:
    const FriendshipsDetail* Row(int index, int level) const;
    const FriendshipData* Entry(int index) const;

    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    std::vector<FriendshipData> m_friendshipDataList;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace pimo
