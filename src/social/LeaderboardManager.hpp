#pragma once
// The leaderboard service: uploads the best score ("score/set2"), fetches the
// global board ("score/get2") and the board of the player's group
// ("score/get_group2"), and reads the reward table "LeaderboardReward".
// Nothing is loaded at start-up; the screens load the boards each time they
// open. Board answers arrive as the class-wide load events.
#include <string_view>
#include <vector>

#include "core/ILeaderboardManager.hpp"
#include "platform/events/Event.hpp"
#include "platform/json/JsonValue.hpp"

namespace pimo {

class IGameplayManager;
class IUIManager;

class LeaderboardManager final : public ILeaderboardManager {
public:
    static constexpr const char* kRewardTable = "LeaderboardReward";
    static constexpr std::string_view kUploadPath = "score/set2";
    static constexpr std::string_view kBoardPath = "score/get2";
    static constexpr std::string_view kGroupBoardPath = "score/get_group2";

    // Answers of the board requests (class-wide; they survive a reload). A reply
    // whose code is neither 200 nor 201, or that carries no rows with 200, counts
    // as a failed load.
    static inline platform::Event<> OnLoadSuccess;
    static inline platform::Event<> OnLoadFailed;
    static inline platform::Event<> OnLoadGroupSuccess;
    static inline platform::Event<> OnLoadGroupFailed;
    // Keeps a screen's `done` and `loaded` flags in step with one board's load
    // events (`group`: the group board's); a lost connection ends it unloaded.
    // The subscriptions end with the vector.
    static void WatchLoad(std::vector<platform::Subscription>& subscriptions, bool group, bool& done, bool& loaded);
    // True from handing an upload over until its handler has run.
    static inline bool isSendingScoreToServer = false;

    void SetMainGameManager(IMainGameManager& mainGameManager) override;
    platform::Routine LoadLeaderboardData() override;
    platform::Routine LoadLeaderboardDataByGroup() override;
    platform::Routine LoadLeaderboardRewardData() override;
    const LeaderboardsList& GetLeaderboardsList() const override { return m_leaderboardList; }
    const LeaderboardsList& GetLeaderboardsGroupList() const override { return m_leaderboardGroupList; }
    const LeaderboardRewardList& GetLeaderboardRewardList() const override { return m_leaderboardRewardList; }
    void SendHighScoreToServer() override;
    int GetPlayerRank() const override { return 0; }
    int GetGroupCount() const override { return m_groupCount; }
    void ClearList() override;

    // The reply handlers, public for the tests that feed them replies.
    void OnBoardReply(const platform::json::JsonValue& reply);
    void OnGroupBoardReply(const platform::json::JsonValue& reply);
    void OnUploadReply(const platform::json::JsonValue& reply);

    // The group size written before the first "." of a group reply's "c";
    // false when it is missing or not a whole number.
    static bool ReadGroupCount(const platform::json::JsonValue& reply, int& count);

private:
    // Reads a board reply into `board`; false when it is not a board answer.
    static bool ReadBoard(const platform::json::JsonValue& reply, LeaderboardsList& board);

    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    IUIManager* m_uiManager = nullptr;              // borrowed
    IGameplayManager* m_gameplayManager = nullptr;   // borrowed
    LeaderboardsList m_leaderboardList;
    LeaderboardsList m_leaderboardGroupList;
    LeaderboardRewardList m_leaderboardRewardList;
    int m_groupCount = 0;
};

}  // namespace pimo
