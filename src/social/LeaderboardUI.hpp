#pragma once
// The leaderboard screen ("Leaderboard/LeaderboardUI"): a global and a group
// tab of ranked rows (badge, ordinal, flag, nickname, score), the player's own
// panel with the rank on the selected board, and the group's size on its tab.
// Each opening first pushes what the server lacks (a beaten best score, the
// group, the country), then loads both boards behind a connecting panel shown
// for at least a second.
#include <string>
#include <vector>

#include "core/LeaderboardsList.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/ScreenClosedEvents.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

class IMainGameManager;
class LeaderboardManager;

class LeaderboardUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(LeaderboardUI)

    static constexpr int kRows = 8;  // rows shown per board

    // Raised each time the screen is hidden (class-wide).
    static inline platform::Event<>& backButtonPressed = ScreenClosedEvents::leaderboard;

    // The template: panels, tabs, own panel and kRows row slots per board.
    static void BuildTemplate(platform::GameObject& root);

    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override;
    void GlobalTabButtonListener();
    void GroupTabButtonListener();

    // --- for tests ---
    bool connecting() const;
    bool messageShown() const;
    bool groupTabShown() const;
    std::string messageText() const;
    std::string ownRankText() const;
    bool ownRankShown() const;
    std::string groupCountText() const;
    bool tabsClickable() const;
    // The shown rows of the selected board: "<ordinal> <nickname> <score> <flag code or ->".
    std::vector<std::string> shownRows() const;

    void Awake() override;

private:
    struct Row {
        platform::GameObject* root = nullptr;
        platform::Text* name = nullptr;
        platform::Text* score = nullptr;
        platform::Image* badge = nullptr;
        platform::Text* ordinal = nullptr;
        platform::Image* flag = nullptr;
        platform::Text* flagText = nullptr;
    };
    platform::Routine Loading();
    void FillOwnPanel();
    void FillRows(std::vector<Row>& rows, const LeaderboardsList& board);
    void SetRank(platform::Image* badge, platform::Text* ordinal, int rank, bool own);
    static void SetFlag(platform::Image* flag, platform::Text* text, const std::string& country);
    void ShowOwnRank(const LeaderboardsList& board);
    void SetTabColours(bool global);
    void Texts();

    IUIManager* m_uiManager = nullptr;              // borrowed
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    LeaderboardManager* m_leaderboard = nullptr;    // borrowed
    std::vector<platform::Subscription> m_subscriptions;

    bool connectionAttemptDone = false;
    bool connectionAttemptDone2 = false;
    bool leaderboardsLoaded = false;
    bool leaderboardsGroupLoaded = false;
    double connectionAttemptUnixTotalSeconds = 0.0;
    std::string _lastGroupNo;
    bool m_globalSelected = true;

    // Found in the template when the screen is created.
    platform::Text* titleText = nullptr;
    platform::Text* connectingText = nullptr;
    platform::Text* globalText = nullptr;
    platform::Text* groupTabGroupText = nullptr;
    platform::Text* groupTabCountText = nullptr;
    platform::Text* groupNameText = nullptr;
    platform::Text* messageTextLabel = nullptr;
    platform::Text* selfPlayerNickname = nullptr;
    platform::Text* selfPlayerScore = nullptr;
    platform::Text* selfPlayerRankingText = nullptr;
    platform::Image* selfPlayerRankingImage = nullptr;
    platform::Image* selfPlayerCountry = nullptr;
    platform::Text* selfPlayerCountryText = nullptr;
    platform::Image* globalTabGroupImage = nullptr;
    platform::Image* groupTabGroupImage = nullptr;
    platform::Button* globalTabGroupButton = nullptr;
    platform::Button* groupTabGroupButton = nullptr;
    platform::Button* closeButton = nullptr;
    platform::GameObject* localPanel = nullptr;
    platform::GameObject* groupPanel = nullptr;
    platform::GameObject* connectingPanel = nullptr;
    platform::GameObject* messagePanel = nullptr;
    platform::Image* messageExpressionImage = nullptr;
    std::vector<Row> m_globalRows;
    std::vector<Row> m_groupRows;
};

}  // namespace pimo
