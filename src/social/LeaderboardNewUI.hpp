#pragma once
// The simpler leaderboard screen: one global board of rows built from a row
// template, the player's own panel and a button to the reward preview. No
// tabs, no group board, no close event. It is built from its template
// (kTemplatePath) but hosted by no screen path: the game's board is
// `LeaderboardUI`. Each opening pushes a beaten best score, reads the reward
// table, then loads the board behind a connecting panel shown for at least a
// second.
#include <string>
#include <string_view>
#include <vector>

#include "core/LeaderboardsList.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/math/Color.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

class IMainGameManager;
class ILeaderboardManager;

class LeaderboardNewUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(LeaderboardNewUI)

    static constexpr std::string_view kTemplatePath = "Prefab/UI/Leaderboard/LeaderboardNewUI";
    static constexpr float kRowHeight = 200.0f;
    static constexpr float kWideBadge = 140.0f;  // the badge's width from rank 4 on

    static void BuildTemplate(platform::GameObject& root);
    static void RegisterTemplate();

    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override;
    void RankingRewardsButton();

    // One row per entry of the board, once (the container is built only while empty).
    void BuildRows(const LeaderboardsList& board);
    // The badge of a rank: `rankingSprites` at the rank, or the last one past its end.
    static int BadgeIndex(int rank, int badges);
    // A flag for ID, PH, SG, MY, VN and TH only.
    static bool HasFlag(std::string_view countryCode);

    // --- for tests ---
    struct ShownRow {
        std::string ordinal, name, score, flag;  // flag: the code, or "-"
        int badge = 0;
        float badgeWidth = 0.0f;
        float ordinalSize = 0.0f;
    };
    std::vector<ShownRow> shownRows() const;
    bool connecting() const;
    bool messageShown() const;
    bool rowsShown() const;
    std::string messageText() const;
    std::string messageExpression() const { return m_expression; }  // "shocked", "persuasive" or ""
    std::string ownPanelText() const;  // "<nickname> <score> <flag or ->"
    float containerHeight() const;

    std::vector<platform::Color> rankingSprites;  // the badges' looks, indexed by rank

    void Awake() override;

private:
    platform::Routine Loading();
    void FillOwnPanel();
    void ShowMessage(std::string_view key, bool shocked);
    void SetFlag(platform::Image* flag, platform::Text* text, const std::string& country) const;

    IUIManager* m_uiManager = nullptr;              // borrowed
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    ILeaderboardManager* m_leaderboard = nullptr;   // borrowed
    std::vector<platform::Subscription> m_subscriptions;
    bool connectionAttemptDone = false;
    bool leaderboardsLoaded = false;
    double connectionAttemptUnixTotalSeconds = 0.0;
    std::string m_expression;

    // The five widget lists of the rows.
    std::vector<platform::Text*> m_names, m_scores, m_ordinals;
    std::vector<platform::Image*> m_badges, m_flags;

    // Found in the template when the screen is created.
    platform::GameObject* scrollViewContentContainer = nullptr;
    platform::GameObject* scrollViewContentPanel = nullptr;
    platform::GameObject* localPanel = nullptr;
    platform::GameObject* connectingPanel = nullptr;
    platform::GameObject* messagePanel = nullptr;
    platform::Image* selfPlayerCountry = nullptr;
    platform::Text* selfPlayerCountryText = nullptr;
    platform::Text* selfPlayerNickname = nullptr;
    platform::Text* selfPlayerScore = nullptr;
    platform::Image* selfPlayerRankingImage = nullptr;
    platform::Text* selfPlayerRankingText = nullptr;
    platform::Text* messageTextLabel = nullptr;
    platform::Image* messageExpressionImage = nullptr;
    platform::Text* titleText = nullptr;
    platform::Text* connectingText = nullptr;
    platform::Text* globalText = nullptr;
    platform::Text* rewardButtonText = nullptr;
    platform::Button* closeButton = nullptr;
    platform::Button* rankingRewardsButton = nullptr;
};

}  // namespace pimo
