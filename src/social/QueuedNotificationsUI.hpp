#pragma once
// The in-run toasts ("QueuedNotificationsUI"): short notices over the game,
// one after another, for an achievement tier reached, a daily task's progress
// (every pickup of a task item, the completion of any other task) and a gacha
// coin picked up. Each shows 3 s and fades out in 1 s of real time, so a
// paused run does not hold it up. It shows itself when a notice arrives and
// hides when the queue is empty.
#include <deque>
#include <vector>

#include "core/DailyTaskType.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/RoutineHandle.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "shell/IChangeUI.hpp"

namespace pimo {

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class IMainGameManager;

class QueuedNotificationsUI final : public platform::Component, public IChangeUI {
public:
    PIMO_COMPONENT(QueuedNotificationsUI)

    static constexpr double kShowSeconds = 3.0;
    static constexpr double kFadeSeconds = 1.0;

    static void BuildTemplate(platform::GameObject& root);

    void SetUIManager(IUIManager* uiManager) override;
    void Show() override;
    void Hide() override;
    // Detaches the three listeners (before a restart, and when destroyed).
    void ResetEventHandler();

    // Stars lit for a tracker: the tiers reached, counting one just reached, 3 once all are.
    static int StarsFor(int trackedTierIndex, int tiers, bool reachesTrackedTier);

    // --- for tests ---
    std::size_t queued() const { return m_queue.size(); }
    // "achievement <title> <stars>", "task <text> [done]", "gacha <coins>", or "" when none shows.
    std::string showing() const;
    int toastsShown() const { return m_toastsShown; }

    void Awake() override;
    void OnDestroy() override;

private:
    enum class Kind { Achievement, DailyTask, GachaCoin };
    struct Notice {
        Kind kind;
        int achievementId = 0;
        DailyTaskType taskType = DailyTaskType::TimeRunning;
    };
    void Queue(Notice notice);
    platform::Routine ShowQueue();
    void Fill(const Notice& notice);

    IUIManager* m_uiManager = nullptr;              // borrowed
    IMainGameManager* m_mainGameManager = nullptr;  // borrowed
    std::deque<Notice> m_queue;
    bool m_running = false;
    int m_toastsShown = 0;
    platform::GameObject* m_showing = nullptr;
    platform::GameObject* achievementPanel = nullptr;
    platform::GameObject* dailyTaskPanel = nullptr;
    platform::GameObject* gachaCoinPanel = nullptr;
    platform::Text* achievementText = nullptr;
    std::vector<platform::Image*> achivementStarImages;
    platform::Text* dailyTaskText = nullptr;
    platform::Text* dailyTaskDescription = nullptr;
    platform::GameObject* dailyTaskCheckmarkImage = nullptr;
    platform::Text* gachaCoinText = nullptr;
    std::vector<platform::Subscription> m_subscriptions;
};

}  // namespace pimo
