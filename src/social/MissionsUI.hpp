#pragma once
// The missions screen ("Missions/MissionsUI"): the daily tasks tab and the
// achievements tab. It opens on the daily tasks, which run their server check;
// closing it refreshes the main menu's nudges and the badges.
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

class AchievementsUI;
class DailyTasksUI;

class MissionsUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(MissionsUI)

    // Raised each time the screen is hidden (class-wide).
    static inline platform::Event<>& backButtonPressed = ScreenClosedEvents::missions;

    static void BuildTemplate(platform::GameObject& root);

    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override;
    void DailyTaskTabButtonListener();
    void AchievementTabButtonListener();

    DailyTasksUI* dailyTaskUI() const { return m_dailyTaskUI; }
    AchievementsUI* achievementsUI() const { return m_achievementsUI; }
    bool dailyTabSelected() const;

    void Awake() override;
    void OnEnable() override;

private:
    void Select(bool daily, bool sound);

    IUIManager* m_uiManager = nullptr;  // borrowed
    DailyTasksUI* m_dailyTaskUI = nullptr;
    AchievementsUI* m_achievementsUI = nullptr;
    platform::Button* dailyTaskTabGroupButton = nullptr;
    platform::Button* achievementTabGroupButton = nullptr;
    platform::Image* dailyTaskTabGroupImage = nullptr;
    platform::Image* achievementTabGroupImage = nullptr;
    platform::Text* dailyTaskTabGroupText = nullptr;
    platform::Text* achievementTabGroupText = nullptr;
    platform::Button* closeButton = nullptr;
};

}  // namespace pimo
