/*
 * Decides when a menu badge shows and what it says. Events and activations run the Check methods,
 * which rewrite static flags shared by all badges, and then UpdateNotification, which each badge
 * runs for itself. The checks take effect only on the shared instance, the first badge to wake; on
 * the others they return at once and the badge reads the flags as they stand. The check therefore
 * has to come before the update, and the gacha coin count is read from the wallet at each update
 * instead of being kept in a flag.
 */
#include "social/BubbleNotificationUI.hpp"

#include "core/IFriendshipManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/IMessagesManager.hpp"
#include "core/Identifiers.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/MailboxEvents.hpp"
#include "shell/ScreenTemplates.hpp"
#include "shell/SettingsUI.hpp"
#include "social/AchievementsManager.hpp"
#include "social/DailyTasksManager.hpp"
#include "social/SocialTemplates.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

// The marker and its label are built and named before the component is added, because Awake finds
// them by these names. The watch flags all start false, so the badge stays hidden until the caller
// sets some and an update follows.
BubbleNotificationUI& BubbleNotificationUI::AddTo(GameObject& button) {
    GameObject& holder = button.AddChild("BubbleNotification");
    ScreenTemplates::Stretch(holder);
    platform::Text* label = nullptr;
    SocialTemplates::Badge(holder, "Marker", Vector2(78.0f, 78.0f), Vector2(68.0f, 68.0f), Theme::kDangerBottom, &label);
    label->gameObject().SetName("notificationText");
    return holder.AddComponent<BubbleNotificationUI>();
}

void BubbleNotificationUI::Awake() {
    m_marker = SocialTemplates::FindObject(gameObject(), "Marker");
    _notificationText = m_marker ? SocialTemplates::Find<platform::Text>(*m_marker, "notificationText") : nullptr;
    // Only the badge that takes the shared role looks up the game manager; on the others
    // m_mainGameManager stays null. The tagged scene object is tried first, then the global
    // instance.
    if (!s_instance) {
        s_instance = this;
        platform::Scene* scene = gameObject().scene();
        GameObject* main = scene ? scene->FindWithTag(Identifiers::MainGameManagerTag) : nullptr;
        m_mainGameManager = main ? main->GetComponent<IMainGameManager>() : nullptr;
        if (!m_mainGameManager) m_mainGameManager = IMainGameManager::Instance();
    }
    m_subscriptions.push_back(AchievementsManager::AchievementRewardGiven.Subscribe([this](AchievementProgressTracker&) {
        CheckAchievementClaimable();
        UpdateNotification();
    }));
    m_subscriptions.push_back(AchievementsManager::CollectRefused.Subscribe([this] { ForceUpdateStatus(); }));
    m_subscriptions.push_back(DailyTasksManager::DailyTaskRewardGiven.Subscribe([this](const DailyTaskConfiguration&) {
        CheckDailyTaskClaimable();
        UpdateNotification();
    }));
    m_subscriptions.push_back(PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [this](AchievementActionType type, float, AchievementProgressionType) {
            // Progress reports of other kinds are ignored; these two are the ones after which a
            // reward may be waiting. The checks rescan the session, so the reported value is not
            // needed.
            if (type != AchievementActionType::DailyTaskFinished && type != AchievementActionType::AchievementsFinished) return;
            CheckAchievementClaimable();
            CheckDailyTaskClaimable();
            UpdateNotification();
        }));
    m_subscriptions.push_back(SettingsUI::onSettingClosed.Subscribe([this] { ForceUpdateStatus(); }));
    const auto newsOrMessages = [this] {
        CheckIsThereAnyNewNews();
        CheckIsThereAnyNewMessages();
        UpdateNotification();
    };
    m_subscriptions.push_back(MailboxEvents::backButtonPressed.Subscribe(newsOrMessages));
    m_subscriptions.push_back(MailboxEvents::onNewsCompleteLoad.Subscribe(newsOrMessages));
    m_subscriptions.push_back(IMessagesManager::OnNewNews.Subscribe(newsOrMessages));
}

void BubbleNotificationUI::Start() { ForceUpdateStatus(); }
void BubbleNotificationUI::OnEnable() { ForceUpdateStatus(); }

// Destroying an ordinary badge leaves the shared role where it is. When the shared badge goes, the
// role is free for the next badge that wakes, and the flags keep their last values.
void BubbleNotificationUI::OnDestroy() {
    m_subscriptions.clear();
    if (s_instance == this) s_instance = nullptr;
}

void BubbleNotificationUI::ForceUpdateStatus() {
    CheckAchievementClaimable();
    CheckDailyTaskClaimable();
    CheckFriendshipUpgradeable();
    CheckIsThereAnyNewNews();
    CheckIsThereAnyNewMessages();
    UpdateNotification();
}

// The flag is cleared and then combined over all trackers, so it drops again once no tier waits.
// The early return leaves it untouched.
void BubbleNotificationUI::CheckAchievementClaimable() {
    if (!IsInstance() || !m_mainGameManager) return;
    s_achievement = false;
    for (const AchievementProgressTracker& t : m_mainGameManager->playerSession().AchievementProgressTrackers())
        s_achievement |= AchievementsManager::IsWaiting(t);
}

void BubbleNotificationUI::CheckDailyTaskClaimable() {
    if (!IsInstance() || !m_mainGameManager) return;
    s_dailyTask = !m_mainGameManager->playerSession().UnrewardedDailyTaskTrackers().empty();
}

// Called only from ForceUpdateStatus here, so this flag follows starts, activations, closed
// settings and refused collects, not a change in the parts themselves.
void BubbleNotificationUI::CheckFriendshipUpgradeable() {
    if (!IsInstance() || !m_mainGameManager) return;
    s_friendship = false;
    IFriendshipManager* friendship = m_mainGameManager->friendshipManager();
    if (!friendship) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    const std::vector<PartsSession>& parts = session.PartsSessionsList();
    for (const FriendshipLevel& level : session.FriendshipLevelList()) {
        // Levels above 9 are never counted as upgradeable. The index is checked before it is used
        // on the parts list, so an entry without matching parts is passed over.
        if (level.level > 9 || level.index < 0 || level.index >= static_cast<int>(parts.size())) continue;
        // Holding exactly the required number is enough: 20 parts for a requirement of 20 set the
        // flag. One hit settles it, so the search ends there.
        if (parts[static_cast<std::size_t>(level.index)].qty >= friendship->GetReqPart(level.index, level.level)) {
            s_friendship = true;
            return;
        }
    }
}

void BubbleNotificationUI::CheckIsThereAnyNewNews() {
    if (!IsInstance() || !m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    // Tests for a difference, not for a higher number, so any change of the server's id counts as
    // news.
    s_news = session.LastNewsID() != session.NewsFromServerID();
}

void BubbleNotificationUI::CheckIsThereAnyNewMessages() {
    if (!IsInstance() || !m_mainGameManager) return;
    s_messages = m_mainGameManager->playerSession().NewMessages() != 0;
}

// A source counts only if this badge watches it and it has something waiting; one such source is
// enough. Without a wallet the coin count is 0.
void BubbleNotificationUI::UpdateNotification() {
    const CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
    const int gachaCoins = wallet ? wallet->GachaCoin() : 0;
    const bool show = (_notifyAchievement && s_achievement) || (_notifyDailyTask && s_dailyTask) ||
                      (_notifyFriendships && s_friendship) || (_notifyNews && s_news) ||
                      (_notifyMessages && s_messages) || (_notifyGachaCoin && gachaCoins > 0);
    if (show && _notificationText) {
        std::string text = "!";
        // A badge that watches news and messages shows the message count when there are any, and
        // otherwise "!". Ordinary badges have no manager of their own and take the count through
        // the shared instance.
        if (_notifyNews) {
            if (_notifyMessages && s_messages && m_mainGameManager)
                text = std::to_string(m_mainGameManager->playerSession().NewMessages());
            else if (_notifyMessages && s_messages && s_instance && s_instance->m_mainGameManager)
                text = std::to_string(s_instance->m_mainGameManager->playerSession().NewMessages());
        } else if (_notifyGachaCoin && !(_notifyMessages || _notifyAchievement || _notifyDailyTask || _notifyFriendships)) {
            // Reached only by a badge that watches nothing but coins: 99 coins read "99", 100 read
            // "99+".
            text = gachaCoins >= 100 ? "99+" : std::to_string(gachaCoins);
        }
        _notificationText->SetText(text);
    }
    // The active state is set only when it changes, so repeated updates do not switch the object
    // again. The label keeps its last text while the marker is hidden.
    if (m_marker && m_marker->activeSelf() != show) m_marker->SetActive(show);
    if (_extraObject && _extraObject->activeSelf() != show) _extraObject->SetActive(show);
}

bool BubbleNotificationUI::shown() const { return m_marker && m_marker->activeSelf(); }
std::string BubbleNotificationUI::text() const { return _notificationText ? _notificationText->text() : std::string(); }

}  // namespace pimo
