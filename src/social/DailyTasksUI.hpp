#pragma once
// The daily tasks tab of the missions screen: the day's tasks with their
// progress, one reward preview per day of the schedule with a collect button
// on each day that can be collected, and the count-down to the next local day.
// Each time it is brought up it runs the server time check behind a
// connecting panel shown for at least a second.
#include <vector>

#include "core/DailyTaskConfiguration.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

class DailyTasksManager;
class IMainGameManager;
class IUIManager;
class PlayerSession;

class DailyTasksUI final : public platform::Component {
public:
    PIMO_COMPONENT(DailyTasksUI)

    static constexpr int kTaskRows = 4;
    static constexpr int kDays = 7;         // preview slots in the template
    static constexpr int kRewardSlots = 3;  // per day

    // The tab's part of the missions template, below `root`.
    static void BuildTemplate(platform::GameObject& root);

    // Binds the services, fills the previews and starts the first check on the game manager.
    void Initialize(IUIManager* uiManager);
    void ShowConnectingPanel();
    // The check routine: the server time check, then the panels.
    platform::Routine CheckAndUpdateDailyTask();
    void TaskRewardButtonListener(const DailyTaskConfiguration& config);

    // "hh:mm:ss" of whole seconds.
    static std::string CountDownText(long long seconds);

    // --- for tests ---
    bool connecting() const;
    bool tasksShown() const;
    bool noInternetShown() const;
    // Per preview: "collect", "dimmed" (collect under the dimmer) or "completed".
    std::vector<std::string> previewStates() const;
    std::vector<std::string> taskTexts() const;  // "<description> <status>[ done]"
    platform::Button* collectButton(int day) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct TaskRow {
        platform::GameObject* root = nullptr;
        platform::Text* descriptionText = nullptr;
        platform::Text* statusText = nullptr;
        platform::GameObject* checkmark = nullptr;
    };
    struct Preview {
        platform::GameObject* root = nullptr;
        platform::GameObject* backgroundHighlight = nullptr;
        platform::Text* dayText = nullptr;
        std::vector<platform::GameObject*> slots;
        std::vector<platform::Text*> slotTexts;
        std::vector<platform::Image*> slotImages;
        platform::GameObject* completedTextObject = nullptr;
        platform::Button* collectButton = nullptr;
        platform::GameObject* collectButtonDimmer = nullptr;
    };
    void FillPreviews();
    void RefreshCollectButtons();
    void RefreshTasks();
    void RefreshHighlights();

    IUIManager* m_uiManager = nullptr;              // borrowed
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    DailyTasksManager* m_tasks = nullptr;           // borrowed
    bool connectionAttemptDone = false;
    double connectionAttemptUnixTotalSeconds = 0.0;
    double m_elapsedTime = 0.0;
    double m_lastRealTime = 0.0;
    std::vector<TaskRow> m_rows;
    std::vector<Preview> m_previews;
    platform::Text* timerText = nullptr;
    platform::GameObject* dailyTaskDescriptionPanel = nullptr;
    platform::GameObject* dailyTaskNoInternetPanel = nullptr;
    platform::GameObject* dailyTaskConnectingPanel = nullptr;
    platform::GameObject* lastDayRewardPreviewBackgroundImage = nullptr;
    std::vector<platform::Subscription> m_subscriptions;
};

}  // namespace pimo
