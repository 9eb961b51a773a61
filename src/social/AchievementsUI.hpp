#pragma once
// The achievements tab of the missions screen: one row per achievement with
// its title, the next tier's description and diamonds, a progress bar, up to
// three stars and a collect button; tiers waiting for collection come first,
// completed achievements last.
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

class AchievementsManager;
class IMainGameManager;
class IUIManager;
struct AchievementProgressTracker;

class AchievementsUI final : public platform::Component {
public:
    PIMO_COMPONENT(AchievementsUI)

    static constexpr int kRows = 12;  // row slots in the template

    static void BuildTemplate(platform::GameObject& root);

    // Binds the services and wires one row per tracker.
    void Initialize(IUIManager* uiManager);
    // Sorts, then refreshes the rows.
    void UpdateAchievementsUI();
    void SortAchievementPanel();
    void UpdateAchievementDescriptions();
    void CollectRewardButtonListener(int index);
    // Waiting tiers first, completed achievements last, each group by name key.
    static bool ComesBefore(const AchievementProgressTracker& x, const AchievementProgressTracker& y);

    // --- for tests ---
    // Per shown row: "<title>|<description>|<reward>|<stars>|collect|dimmed|completed" (the last three when shown).
    std::vector<std::string> rowTexts() const;

    void Awake() override;
    void OnEnable() override;

private:
    // Shows one row per tracker, up to the template's slots.
    void FitRows();
    // Looks up the template's row slots once.
    void FindRows();
    struct Row {
        platform::GameObject* root = nullptr;
        platform::Text* nameText = nullptr;
        platform::Text* descriptionText = nullptr;
        platform::Text* rewardText = nullptr;
        platform::GameObject* completedTextObject = nullptr;
        platform::Button* rewardCollectButton = nullptr;
        platform::GameObject* rewardCollectButtonDimmer = nullptr;
        std::vector<platform::Image*> starImages;
        platform::Image* progressSlider = nullptr;
    };

    IUIManager* m_uiManager = nullptr;              // borrowed
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    AchievementsManager* m_achievements = nullptr;  // borrowed
    std::vector<Row> m_rows;
    int m_rowCount = 0;
    std::vector<platform::Subscription> m_subscriptions;
};

}  // namespace pimo
