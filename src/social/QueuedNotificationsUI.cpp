/*
 * Turns three kinds of game event into toasts played one at a time. Awake looks up the panels by
 * the names BuildTemplate gave them and subscribes; the handlers filter the events and hand a
 * Notice to Queue, which starts ShowQueue unless it is already running. ShowQueue takes notices
 * from the front and lets Fill write the texts and choose the panel. A Notice carries only a kind
 * and an id or type, so a toast shows the tracker's value at the moment it starts, not when its
 * event was raised.
 */
#include "social/QueuedNotificationsUI.hpp"

#include <cstdio>
#include <string>

#include "core/GameLanguage.hpp"
#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PlayerSession.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "hero/GachaCoinItem.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ScreenTemplates.hpp"
#include "social/AchievementsManager.hpp"
#include "social/DailyTasksManager.hpp"
#include "social/SocialTemplates.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

namespace {

// Item tasks may toast on every tracker update and show a count such as "3/10"; the other types
// toast only once the requirement is met and show no count. An item type left out of this list
// gets the second treatment.
bool IsItemTask(DailyTaskType type) {
    switch (type) {
        case DailyTaskType::ItemComicBook:
        case DailyTaskType::ItemWateringCan:
        case DailyTaskType::ItemGoggle:
        case DailyTaskType::ItemFrisbee:
        case DailyTaskType::ItemBowl:
        case DailyTaskType::ItemShuriken: return true;
        default: return false;
    }
}

// Rounds to a whole number, so 3.0 reads "3". A result too long for the buffer is cut by snprintf,
// not written past its end.
std::string Whole(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return buffer;
}

// All panels take the same place on screen, so no two may be active together. They start inactive,
// and ShowQueue switches on one at a time.
GameObject& Toast(GameObject& root, const char* name) {
    GameObject& panel = root.AddChild(name);
    ScreenTemplates::Place(panel, Vector2(0.0f, 640.0f), Vector2(820.0f, 150.0f));
    platform::Image& card = panel.AddComponent<platform::Image>();
    Theme::StylePanel(card);
    card.SetRaycastTarget(false);  // the run goes on below it
    panel.SetActive(false);
    return panel;
}

}  // namespace

void QueuedNotificationsUI::BuildTemplate(GameObject& root) {
    ScreenTemplates::Stretch(root);
    root.AddComponent<QueuedNotificationsUI>();

    GameObject& achievement = Toast(root, "achievementPanel");
    Theme::AddIcon(achievement, "Trophy", platform::ImageShape::Trophy, Vector2(-330.0f, 0.0f), 96.0f);
    SocialTemplates::Label(achievement, "achievementText", Vector2(40.0f, 30.0f), Vector2(560.0f, 70.0f),
                           Theme::TextRole::Heading);
    GameObject& stars = achievement.AddChild("achievementStar");
    ScreenTemplates::Place(stars, Vector2(40.0f, -38.0f), Vector2(240.0f, 60.0f));
    // Counts from 1 because Awake builds the same names to find the stars again. The x positions
    // come out as -80, 0 and 80.
    for (int i = 1; i <= 3; ++i) {
        GameObject& star = stars.AddChild("AchievementStar" + std::to_string(i));
        ScreenTemplates::Place(star, Vector2(-80.0f + 80.0f * static_cast<float>(i - 1), 0.0f), Vector2(56.0f, 56.0f));
        Theme::AddIcon(star, "AchievementStarEmpty", platform::ImageShape::Star, Vector2(0.0f), 56.0f).SetColor(Theme::kCardEdge);
        // Lies at the same place and size as the empty star. Fill switches this one only, so an
        // unreached star leaves the empty one to be seen.
        Theme::AddIcon(star, "AchievementStarFill", platform::ImageShape::Star, Vector2(0.0f), 56.0f);
    }

    GameObject& task = Toast(root, "dailyTaskPanel");
    Theme::AddIcon(task, "dailyTaskImage", platform::ImageShape::Star, Vector2(-330.0f, 0.0f), 90.0f);
    SocialTemplates::Label(task, "dailyTaskDescription", Vector2(20.0f, 30.0f), Vector2(560.0f, 60.0f),
                           Theme::TextRole::Label);
    SocialTemplates::Label(task, "dailyTaskText", Vector2(20.0f, -34.0f), Vector2(300.0f, 60.0f), Theme::TextRole::Number);
    SocialTemplates::Badge(task, "dailyTaskCheckmarkImage", Vector2(330.0f, 0.0f), Vector2(76.0f, 76.0f),
                           Theme::kAccentBottom);

    GameObject& gacha = Toast(root, "gachaCoinPanel");
    Theme::AddIcon(gacha, "gachaCoinImage", platform::ImageShape::GachaCoin, Vector2(-330.0f, 0.0f), 96.0f);
    SocialTemplates::Label(gacha, "gachaCoinText", Vector2(20.0f, 0.0f), Vector2(400.0f, 90.0f), Theme::TextRole::Number);
}

void QueuedNotificationsUI::Awake() {
    GameObject& root = gameObject();
    achievementPanel = SocialTemplates::FindObject(root, "achievementPanel");
    dailyTaskPanel = SocialTemplates::FindObject(root, "dailyTaskPanel");
    gachaCoinPanel = SocialTemplates::FindObject(root, "gachaCoinPanel");
    achievementText = SocialTemplates::Find<platform::Text>(root, "achievementPanel/achievementText");
    // Pushed in the order 1 to 3, so slot s in Fill is the star's rank. A star that is not found
    // leaves a null slot and does not shift the others, hence the null checks later.
    for (int i = 1; i <= 3; ++i)
        achivementStarImages.push_back(SocialTemplates::Find<platform::Image>(
            root, "achievementPanel/achievementStar/AchievementStar" + std::to_string(i) + "/AchievementStarFill"));
    dailyTaskText = SocialTemplates::Find<platform::Text>(root, "dailyTaskPanel/dailyTaskText");
    dailyTaskDescription = SocialTemplates::Find<platform::Text>(root, "dailyTaskPanel/dailyTaskDescription");
    dailyTaskCheckmarkImage = SocialTemplates::FindObject(root, "dailyTaskPanel/dailyTaskCheckmarkImage");
    gachaCoinText = SocialTemplates::Find<platform::Text>(root, "gachaCoinPanel/gachaCoinText");

    m_subscriptions.push_back(AchievementsManager::AchievementTrackerUpdated.Subscribe([this](AchievementProgressTracker& t) {
        const int i = t.currentTrackedTierIndex;
        // An index equal to the number of tiers means that none is left to reach, so there is
        // nothing to announce. The check also guards the tiers access below.
        if (i < 0 || i >= static_cast<int>(t.achievement.tiers.size())) return;
        // Reaching the requirement exactly is enough: with a requirement of 50, a value of 49
        // queues nothing and 50 queues a notice.
        if (t.currentValue >= static_cast<float>(t.achievement.tiers[static_cast<std::size_t>(i)].Requirement()))
            Queue({Kind::Achievement, t.achievement.achievement_id});
    }));
    m_subscriptions.push_back(DailyTasksManager::DailyTaskTrackerUpdated.Subscribe([this](DailyTaskMissionProgressTracker& t) {
        // Once the session reports the current daily task completed, further updates are dropped,
        // item pickups included. Without a manager this filter is skipped.
        if (m_mainGameManager && m_mainGameManager->playerSession().CurrentDailyTaskCompleted()) return;
        const std::optional<DailyTaskType> type = t.task.Type();
        // Fill finds the tracker again by its type, so a task without one could not be shown.
        if (!type) return;
        if (IsItemTask(*type) || t.currentValue >= t.requirement) Queue({Kind::DailyTask, 0, *type});
    }));
    m_subscriptions.push_back(GachaCoinItem::GachaCoinPickedUp.Subscribe([this](GachaCoinItem*) { Queue({Kind::GachaCoin}); }));
}

void QueuedNotificationsUI::OnDestroy() { ResetEventHandler(); }
// The handlers capture this, so the subscriptions must be gone before the component is.
void QueuedNotificationsUI::ResetEventHandler() { m_subscriptions.clear(); }

// The game manager is always taken from the UI manager, so null clears both, and Fill then shows
// no panel.
void QueuedNotificationsUI::SetUIManager(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
}

void QueuedNotificationsUI::Show() { gameObject().SetActive(true); }
void QueuedNotificationsUI::Hide() { gameObject().SetActive(false); }

// With 3 tiers and index 1, the result is 1 star, or 2 when the tracked tier is just reached. The
// last tier gives 3 stars even if there are fewer tiers: with 2 tiers, index 1 and the tier
// reached, i + 1 == tiers, so the result is 3.
int QueuedNotificationsUI::StarsFor(int i, int tiers, bool reachesTrackedTier) {
    if (i >= tiers) return 3;
    if (reachesTrackedTier) return i + 1 == tiers ? 3 : i + 1;
    return i;
}

void QueuedNotificationsUI::Queue(Notice notice) {
    m_queue.push_back(notice);
    // One routine serves the whole queue. A notice that arrives during a toast only joins the
    // queue, and the running loop picks it up; a second routine would overwrite m_showing.
    if (m_running) return;
    m_running = true;
    gameObject().SetActive(true);
    StartRoutine(ShowQueue());
}

platform::Routine QueuedNotificationsUI::ShowQueue() {
    while (!m_queue.empty()) {
        // Copied, because pop_front destroys the element that a reference would point to.
        const Notice notice = m_queue.front();
        m_queue.pop_front();
        Fill(notice);
        // Null when Fill had no manager or found no matching tracker.
        if (m_showing) m_showing->SetActive(true);
        ++m_toastsShown;
        if (m_mainGameManager)
            if (IGameplayManager* run = m_mainGameManager->gameplayManager()) run->PlayGameplaySound("achievement_alarm", false);
        // The panel stays active through both waits, so a notice takes 3 + 1 = 4 s and three
        // queued together take about 12 s.
        co_await platform::WaitForSecondsRealtime(kShowSeconds);
        co_await platform::WaitForSecondsRealtime(kFadeSeconds);
        if (m_showing) m_showing->SetActive(false);
        m_showing = nullptr;
    }
    // No wait lies between finding the queue empty and clearing the flag, so a notice cannot slip
    // in between and be left without a routine.
    m_running = false;
    gameObject().SetActive(false);
}

void QueuedNotificationsUI::Fill(const Notice& notice) {
    // Cleared first, so that a notice whose tracker is gone does not bring up the panel of an
    // earlier one.
    m_showing = nullptr;
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    switch (notice.kind) {
        case Kind::Achievement: {
            for (const AchievementProgressTracker& t : session.AchievementProgressTrackers()) {
                if (t.achievement.achievement_id != notice.achievementId) continue;
                const int i = t.currentTrackedTierIndex;
                const int tiers = static_cast<int>(t.achievement.tiers.size());
                // i < tiers is tested first, so tiers[i] is not read once the index has passed the
                // last tier; StarsFor then returns 3 whatever reaches is.
                const bool reaches = i < tiers && t.currentValue >= static_cast<float>(t.achievement.tiers[static_cast<std::size_t>(i)].Requirement());
                const int n = StarsFor(i, tiers, reaches);
                // Slots below n are lit and the rest switched off, which also clears the stars of
                // the previous toast: n = 2 lights slots 0 and 1.
                for (std::size_t s = 0; s < achivementStarImages.size(); ++s)
                    if (achivementStarImages[s]) achivementStarImages[s]->gameObject().SetActive(static_cast<int>(s) < n);
                if (achievementText && m_uiManager) achievementText->SetText(m_uiManager->GetLanguage().GetText(t.achievement.name));
                m_showing = achievementPanel;
            }
            break;
        }
        case Kind::DailyTask: {
            for (const DailyTaskMissionProgressTracker& t : session.CurrentDailyTaskTracker().missionProgressTrackers) {
                // Type() is an optional, and an empty one never equals a type, so tasks without a
                // type are passed over.
                if (t.task.Type() != notice.taskType) continue;
                if (dailyTaskCheckmarkImage) dailyTaskCheckmarkImage->SetActive(t.requirement <= t.currentValue);
                // Other tasks get an empty string, so the count of an earlier item toast does not
                // stay on the shared panel.
                if (dailyTaskText)
                    dailyTaskText->SetText(IsItemTask(notice.taskType) ? Whole(t.currentValue) + "/" + Whole(t.requirement) : "");
                if (dailyTaskDescription && m_uiManager) {
                    std::string text = m_uiManager->GetLanguage().GetText(t.task.Description());
                    // Replaces the first placeholder only, 3 being the length of "{0}": "Collect
                    // {0}" with a requirement of 5 reads "Collect 5". A text without a placeholder
                    // stays as it is.
                    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, Whole(t.requirement));
                    dailyTaskDescription->SetText(text);
                }
                m_showing = dailyTaskPanel;
                break;
            }
            break;
        }
        case Kind::GachaCoin: {
            // The toast shows the wallet's total, not the number just picked up, and 0 when there
            // is no wallet instance.
            const CurrencyServerManager* wallet = CurrencyServerManager::TryInstance();
            if (gachaCoinText) gachaCoinText->SetText(std::to_string(wallet ? wallet->GachaCoin() : 0));
            m_showing = gachaCoinPanel;
            break;
        }
    }
}

std::string QueuedNotificationsUI::showing() const {
    if (!m_showing) return {};
    if (m_showing == achievementPanel) {
        int stars = 0;
        // The condition is a bool, so a lit star adds 1 and a null slot or an unlit star adds 0.
        for (platform::Image* star : achivementStarImages) stars += star && star->gameObject().activeSelf();
        return "achievement " + achievementText->text() + " " + std::to_string(stars);
    }
    if (m_showing == dailyTaskPanel)
        return "task " + dailyTaskText->text() + (dailyTaskCheckmarkImage->activeSelf() ? " done" : "");
    return "gacha " + gachaCoinText->text();
}

}  // namespace pimo
