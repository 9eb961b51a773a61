#pragma once
// A menu badge: the marker on a menu button that says something waits behind
// it (a tier or a day reward to collect, a friendship level that can be
// bought, news or messages, gacha coins). Each badge watches some of six
// sources; five are shared flags that the shared instance (the first badge
// that woke) recomputes for all, the sixth is the wallet's gacha coins.
#include <string>
#include <vector>

#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class IMainGameManager;

class BubbleNotificationUI final : public platform::Component {
public:
    PIMO_COMPONENT(BubbleNotificationUI)

    // What this badge watches (set in the template).
    bool _notifyDailyTask = false;
    bool _notifyAchievement = false;
    bool _notifyFriendships = false;
    bool _notifyGachaCoin = false;
    bool _notifyNews = false;
    bool _notifyMessages = false;

    // A red badge at the top right of `button`, named "BubbleNotification", watching what is set after.
    static BubbleNotificationUI& AddTo(platform::GameObject& button);

    // The shared flags (set only by the shared instance).
    static bool achievementRewardClaimable() { return s_achievement; }
    static bool dailyTaskRewardClaimable() { return s_dailyTask; }
    static bool friendshipUpgradeable() { return s_friendship; }
    static bool isThereAnyNewNews() { return s_news; }
    static bool isThereAnyNewMessages() { return s_messages; }
    static BubbleNotificationUI* instance() { return s_instance; }
    // Forgets the shared instance (before a restart).
    static void ResetInstance() { s_instance = nullptr; }

    bool IsInstance() const { return s_instance == this; }
    // Recomputes the shared flags (on the shared instance) and refreshes this badge.
    void ForceUpdateStatus();
    // Shows or hides this badge from the flags and the wallet.
    void UpdateNotification();
    void CheckAchievementClaimable();
    void CheckDailyTaskClaimable();
    void CheckFriendshipUpgradeable();
    void CheckIsThereAnyNewNews();
    void CheckIsThereAnyNewMessages();

    bool shown() const;
    std::string text() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline BubbleNotificationUI* s_instance = nullptr;
    static inline bool s_achievement = false;
    static inline bool s_dailyTask = false;
    static inline bool s_friendship = false;
    static inline bool s_news = false;
    static inline bool s_messages = false;

    IMainGameManager* m_mainGameManager = nullptr;  // the shared instance's only
    platform::Text* _notificationText = nullptr;
    platform::GameObject* _extraObject = nullptr;
    platform::GameObject* m_marker = nullptr;  // the drawn badge (child "Marker")
    std::vector<platform::Subscription> m_subscriptions;
};

}  // namespace pimo
