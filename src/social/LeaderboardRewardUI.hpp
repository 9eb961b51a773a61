#pragma once
// The leaderboard reward preview ("Leaderboard/LeaderboardRewardUI"): one
// icon and quantity per row of the reward table. It pays nothing; the rewards
// reach the player as mailbox messages.
#include <string>
#include <vector>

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

class LeaderboardRewardUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(LeaderboardRewardUI)

    static constexpr int kSlots = 5;

    static void BuildTemplate(platform::GameObject& root);

    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override { BackButton(); }
    void BackButton();

    // The icon a reward id shows: "coin", "premium", "premium2", a part's icon, or the random part.
    static std::string IconName(const std::string& itemRewardId, const class PlayerSession* session);
    std::vector<std::string> slotTexts() const;

    void Awake() override;

private:
    IUIManager* m_uiManager = nullptr;              // borrowed
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    std::vector<platform::Image*> rewardIconList;
    std::vector<platform::Text*> rewardQtyList;
    platform::Button* closeButton = nullptr;
};

}  // namespace pimo
