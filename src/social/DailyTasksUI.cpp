/*
 * Builds the daily-task screen as a tree of named nodes, finds those nodes again by name, and
 * fills them from the player session. Initialize subscribes to the manager's events, shows what
 * the session already holds and starts the server time check. The event handlers and the check
 * share connectionAttemptDone: a handler sets it, and the waiting routine then switches panels and
 * redraws. The refresh methods read the session directly; the manager is called only to check the
 * time and to pay a reward.
 */
#include "social/DailyTasksUI.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/Extensions.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/IUIManager.hpp"
#include "shell/ItemIcons.hpp"
#include "shell/LangText.hpp"
#include "shell/ScreenTemplates.hpp"
#include "social/DailyTasksManager.hpp"
#include "social/SocialTemplates.hpp"

namespace pimo {

using platform::GameObject;
using platform::Vector2;

namespace {

// Only the first match is replaced, and a text without the placeholder comes back unchanged.
std::string ReplaceFirst(std::string text, std::string_view what, const std::string& with) {
    const std::size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// Rounds to the nearest whole number instead of cutting, so 12.6 shows as 13.
std::string Whole(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return buffer;
}

}  // namespace

// --- template ---

void DailyTasksUI::BuildTemplate(GameObject& root) {
    // The node names given below are the ones Awake searches for, so renaming or moving a node
    // here needs the same change in the paths there.
    root.AddComponent<DailyTasksUI>();
    SocialTemplates::Label(root, "timerText", Vector2(300.0f, 560.0f), Vector2(360.0f, 80.0f), Theme::TextRole::Number);

    GameObject& tasks = root.AddChild("dailyTaskDescriptionPanel");
    ScreenTemplates::Place(tasks, Vector2(0.0f, 300.0f), Vector2(960.0f, 460.0f));
    GameObject& parent = tasks.AddChild("dailyTaskDescriptionParent");
    ScreenTemplates::Place(parent, Vector2(0.0f), Vector2(960.0f, 460.0f));
    for (int i = 0; i < kTaskRows; ++i) {
        GameObject& row = parent.AddChild("Task" + std::to_string(i));
        // Rows are 100 high and 112 apart, which leaves a gap of 12: row 0 sits at 170, row 1 at
        // 58.
        ScreenTemplates::Place(row, Vector2(0.0f, 170.0f - 112.0f * static_cast<float>(i)), Vector2(940.0f, 100.0f));
        Theme::StylePanel(row.AddComponent<platform::Image>());
        Theme::AddIcon(row, "descriptionImage", platform::ImageShape::Star, Vector2(-410.0f, 0.0f), 70.0f);
        SocialTemplates::Label(row, "descriptionText", Vector2(-60.0f, 0.0f), Vector2(560.0f, 80.0f), Theme::TextRole::Label);
        SocialTemplates::Label(row, "statusText", Vector2(310.0f, 0.0f), Vector2(180.0f, 80.0f), Theme::TextRole::Number);
        SocialTemplates::Badge(row, "checkmark", Vector2(425.0f, 0.0f), Vector2(64.0f, 64.0f), Theme::kAccentBottom);
    }

    GameObject& connecting = root.AddChild("dailyTaskConnectingPanel");
    ScreenTemplates::Place(connecting, Vector2(0.0f, 300.0f), Vector2(900.0f, 300.0f));
    SocialTemplates::Label(connecting, "connectingText", Vector2(0.0f), Vector2(800.0f, 120.0f), Theme::TextRole::Heading,
                           LangID::LABEL_GENERAL_CONNECTING, Theme::kInkSoft);
    GameObject& offline = root.AddChild("dailyTaskNoInternetPanel");
    ScreenTemplates::Place(offline, Vector2(0.0f, 300.0f), Vector2(900.0f, 300.0f));
    SocialTemplates::Label(offline, "noInternetText", Vector2(0.0f), Vector2(860.0f, 200.0f), Theme::TextRole::Heading,
                           LangID::LABEL_MISSIONS_NO_INTERNET);
    // Starts hidden; CheckAndUpdateDailyTask shows it when the check ends with daily tasks
    // unavailable.
    offline.SetActive(false);

    // One preview per day: the day, its rewards, and collect / completed.
    GameObject& previews = root.AddChild("dailyTaskRewardPreviewParent");
    ScreenTemplates::Place(previews, Vector2(0.0f, -420.0f), Vector2(1000.0f, 860.0f));
    for (int d = 0; d < kDays; ++d) {
        GameObject& day = previews.AddChild("Day" + std::to_string(d));
        // Cards are 112 high and 122 apart, so day 0 sits at 375 and day 1 at 253 with a gap of
        // 10.
        ScreenTemplates::Place(day, Vector2(0.0f, 375.0f - 122.0f * static_cast<float>(d)), Vector2(960.0f, 112.0f));
        platform::Image& card = day.AddComponent<platform::Image>();
        Theme::StylePanel(card);
        GameObject& highlight = day.AddChild("backgroundHighlight");
        ScreenTemplates::Stretch(highlight);
        platform::Image& glow = highlight.AddComponent<platform::Image>();
        glow.SetColor(Theme::kPrimaryTop.WithAlpha(0.35f));
        glow.SetCornerRadius(Theme::kCorner);
        // The glow is stretched over the whole card and is only decoration, so it must not catch
        // taps.
        glow.SetRaycastTarget(false);
        // Only the final card gets this extra background, and Awake looks for it only there.
        if (d == kDays - 1) {
            GameObject& last = day.AddChild("lastDayRewardPreviewBackgroundImage");
            ScreenTemplates::Stretch(last);
            platform::Image& gold = last.AddComponent<platform::Image>();
            gold.SetColor(Theme::kTrophy.WithAlpha(0.25f));
            gold.SetCornerRadius(Theme::kCorner);
            gold.SetRaycastTarget(false);
        }
        // The caption above its number, each line in a box of its own.
        SocialTemplates::Label(day, "dayCaption", Vector2(-400.0f, 24.0f), Vector2(140.0f, 44.0f), Theme::TextRole::Caption,
                               LangID::LABEL_MISSIONS_DAY, Theme::kInkSoft);
        SocialTemplates::Label(day, "dayText", Vector2(-400.0f, -24.0f), Vector2(140.0f, 52.0f), Theme::TextRole::Heading);
        for (int s = 0; s < kRewardSlots; ++s) {
            GameObject& slot = day.AddChild("Reward" + std::to_string(s));
            // Slots are 160 wide and 170 apart: the first is centred at -210, the second at -40.
            ScreenTemplates::Place(slot, Vector2(-210.0f + 170.0f * static_cast<float>(s), 0.0f), Vector2(160.0f, 90.0f));
            Theme::AddIcon(slot, "rewardImage", platform::ImageShape::Coin, Vector2(-45.0f, 0.0f), 64.0f);
            SocialTemplates::Label(slot, "rewardText", Vector2(35.0f, 0.0f), Vector2(90.0f, 70.0f), Theme::TextRole::Number);
        }
        platform::Text* label = nullptr;
        platform::Button& collect = ScreenTemplates::AddButton(day, "collectButton", Vector2(330.0f, 0.0f),
                                                               Vector2(260.0f, 90.0f), label, Theme::ButtonKind::Accent);
        label->gameObject().SetName("CollectButtonText");
        label->gameObject().AddComponent<LangText>(LangID::LABEL_GENERAL_COLLECT);
        // As a child of the button, the dimmer disappears with it when RefreshCollectButtons hides
        // the button of a collected day.
        GameObject& dimmer = collect.gameObject().AddChild("collectButtonDimmer");
        ScreenTemplates::Stretch(dimmer);
        platform::Image& shade = dimmer.AddComponent<platform::Image>();
        shade.SetColor(Theme::kPanel.WithAlpha(0.7f));
        shade.SetCornerRadius(Theme::kCorner);  // takes the taps meant for the button
        // Has the same place and size as the collect button. RefreshCollectButtons shows one of
        // the two and hides the other, so they never overlap on screen.
        GameObject& done = day.AddChild("completedTextObject");
        ScreenTemplates::Place(done, Vector2(330.0f, 0.0f), Vector2(260.0f, 90.0f));
        SocialTemplates::Label(done, "completedText", Vector2(0.0f), Vector2(250.0f, 80.0f), Theme::TextRole::Label,
                               LangID::LABEL_MISSIONS_COMPLETED, Theme::kAccentBottom);
    }
}

// --- creation ---

void DailyTasksUI::Awake() {
    // Turns the template's names into pointers once, so later refreshes need no search. A missing
    // row or day is skipped, and the refresh methods test the single parts for null before using
    // them.
    GameObject& root = gameObject();
    timerText = SocialTemplates::Find<platform::Text>(root, "timerText");
    dailyTaskDescriptionPanel = SocialTemplates::FindObject(root, "dailyTaskDescriptionPanel");
    dailyTaskNoInternetPanel = SocialTemplates::FindObject(root, "dailyTaskNoInternetPanel");
    dailyTaskConnectingPanel = SocialTemplates::FindObject(root, "dailyTaskConnectingPanel");
    for (int i = 0; i < kTaskRows; ++i) {
        GameObject* row = SocialTemplates::FindObject(root, "dailyTaskDescriptionPanel/dailyTaskDescriptionParent/Task" +
                                                                std::to_string(i));
        if (!row) continue;
        m_rows.push_back({row, SocialTemplates::Find<platform::Text>(*row, "descriptionText"),
                          SocialTemplates::Find<platform::Text>(*row, "statusText"),
                          SocialTemplates::FindObject(*row, "checkmark")});
    }
    // The order matters: the other methods take a preview's position in m_previews as its day
    // index, and treat the last one as the final day of the schedule.
    for (int d = 0; d < kDays; ++d) {
        GameObject* day = SocialTemplates::FindObject(root, "dailyTaskRewardPreviewParent/Day" + std::to_string(d));
        if (!day) continue;
        Preview preview;
        preview.root = day;
        preview.backgroundHighlight = SocialTemplates::FindObject(*day, "backgroundHighlight");
        preview.dayText = SocialTemplates::Find<platform::Text>(*day, "dayText");
        for (int s = 0; s < kRewardSlots; ++s) {
            GameObject* slot = SocialTemplates::FindObject(*day, "Reward" + std::to_string(s));
            if (!slot) continue;
            // The three slot lists grow together, with null entries kept, so that one index
            // reaches the object, text and image of the same slot in FillPreviews.
            preview.slots.push_back(slot);
            preview.slotTexts.push_back(SocialTemplates::Find<platform::Text>(*slot, "rewardText"));
            preview.slotImages.push_back(SocialTemplates::Find<platform::Image>(*slot, "rewardImage"));
        }
        preview.completedTextObject = SocialTemplates::FindObject(*day, "completedTextObject");
        preview.collectButton = SocialTemplates::Find<platform::Button>(*day, "collectButton");
        preview.collectButtonDimmer = SocialTemplates::FindObject(*day, "collectButton/collectButtonDimmer");
        m_previews.push_back(preview);
        if (d == kDays - 1) lastDayRewardPreviewBackgroundImage = SocialTemplates::FindObject(*day, "lastDayRewardPreviewBackgroundImage");
    }
}

// Accepts a null uiManager: the game manager and task pointers then become null too, and the fill
// and refresh methods return early.
void DailyTasksUI::Initialize(IUIManager* uiManager) {
    m_uiManager = uiManager;
    m_mainGameManager = uiManager ? uiManager->GetMainGameManager() : nullptr;
    // A daily-task manager of another class gives null here, and the screen then neither starts a
    // time check nor pays rewards.
    m_tasks = m_mainGameManager ? dynamic_cast<DailyTasksManager*>(m_mainGameManager->dailyTaskManager()) : nullptr;
    // Drops the old subscriptions first, so that calling Initialize again does not leave two sets
    // of handlers.
    m_subscriptions.clear();
    // Success and failure set the same flag, since the routine only needs to know that the check
    // has ended; isAvailable tells it which panel to show.
    m_subscriptions.push_back(DailyTasksManager::OnLoadSuccess.Subscribe([this] { connectionAttemptDone = true; }));
    m_subscriptions.push_back(DailyTasksManager::OnLoadFailed.Subscribe([this] { connectionAttemptDone = true; }));
    m_subscriptions.push_back(DailyTasksManager::DailyTaskCreated.Subscribe([this] {
        RefreshTasks();
        RefreshHighlights();
    }));
    // A new draw changes the reward types, so the icons are filled again, not just the button
    // states.
    m_subscriptions.push_back(DailyTasksManager::DailyTaskPartRewardsRandomized.Subscribe([this] { FillPreviews(); }));
    m_subscriptions.push_back(DailyTasksManager::DailyTaskRewardGiven.Subscribe([this](const DailyTaskConfiguration& config) {
        if (m_mainGameManager) {
            const auto& rewards = config.Rewards();
            // A day with several rewards plays one combined sound; a day with a single reward
            // plays the sound for its type, and some types play none.
            if (rewards.size() > 1) {
                m_mainGameManager->PlayUISound(Paths::SFX_UI_MISSIONS_COMBINED_REWARD);
            } else if (rewards.size() == 1) {
                const RewardType type = rewards[0].Type();
                if (type == RewardType::Coins || type == RewardType::GachaCoins)
                    m_mainGameManager->PlayUISound("UI/screen_gachapool_gacha_coin_reward");
                else if (type == RewardType::Diamonds)
                    m_mainGameManager->PlayUISound("UI/general_diamond_reward");
                else if (static_cast<int>(type) <= 5 || type == RewardType::UpgradeParts)
                    m_mainGameManager->PlayUISound("UI/screen_gachapool_gacha_part_reward");
            }
        }
        RefreshCollectButtons();
    }));
    m_subscriptions.push_back(SecuredConnectionManager::InternetReachabilityChanged.Subscribe([this](SecuredConnectionManager*) {
        // Losing the connection also ends the wait, so the connecting panel does not stay up for
        // an answer that may not come. Regaining it changes nothing here.
        if (!SecuredConnectionManager::InternetReachable()) connectionAttemptDone = true;
    }));
    // Filled from the session before the server answers, so the screen has contents from the
    // start; the check redraws the tasks and button states when it finishes.
    FillPreviews();
    RefreshTasks();
    // The routine runs on the game manager, not on this screen, and is not started if the manager
    // is not a component.
    if (auto* host = dynamic_cast<platform::Component*>(m_mainGameManager)) host->StartRoutine(CheckAndUpdateDailyTask());
}

// Leaves only the connecting panel visible. CheckAndUpdateDailyTask does not call this itself, but
// it hides that panel again when it ends.
void DailyTasksUI::ShowConnectingPanel() {
    if (dailyTaskConnectingPanel) dailyTaskConnectingPanel->SetActive(true);
    if (dailyTaskDescriptionPanel) dailyTaskDescriptionPanel->SetActive(false);
    if (dailyTaskNoInternetPanel) dailyTaskNoInternetPanel->SetActive(false);
}

platform::Routine DailyTasksUI::CheckAndUpdateDailyTask() {
    // Cleared before the request is sent. Clearing it afterwards could wipe out an answer that had
    // already come, and the wait below would not end.
    connectionAttemptDone = false;
    connectionAttemptUnixTotalSeconds = Extensions::UnixTotalSeconds(platform::Clocks::LocalNow());
    if (m_tasks) co_await m_tasks->PerformLoadDailyTaskFromServer();
    // The manager's routine returns after one frame, well before an answer need be there, so the
    // flag has to be awaited separately.
    co_await platform::WaitUntil([this] { return connectionAttemptDone; });
    // Holds the connecting panel for at least a second from the start of the attempt, so a quick
    // answer does not make it flash. An attempt begun at second 100 and answered at once switches
    // panels at 101; one answered at 105 does not wait further.
    co_await platform::WaitUntil([this] {
        return Extensions::UnixTotalSeconds(platform::Clocks::LocalNow()) - connectionAttemptUnixTotalSeconds >= 1.0;
    });
    if (dailyTaskConnectingPanel) dailyTaskConnectingPanel->SetActive(false);
    // The same value drives both panels in opposite ways, so exactly one of the task list and the
    // no-internet notice is shown.
    if (dailyTaskDescriptionPanel) dailyTaskDescriptionPanel->SetActive(IDailyTasksManager::isAvailable);
    if (dailyTaskNoInternetPanel) dailyTaskNoInternetPanel->SetActive(!IDailyTasksManager::isAvailable);
    // The check may have moved to another day, so tasks, buttons and highlight are all read from
    // the session again.
    RefreshTasks();
    RefreshCollectButtons();
    RefreshHighlights();
}

void DailyTasksUI::OnEnable() {
    // Restarts the time mark, so the time spent disabled is not added to m_elapsedTime by the
    // first Update.
    m_lastRealTime = platform::Time::realtimeSinceStartup();
    LangText::RefreshAll(gameObject());
}

void DailyTasksUI::Update() {
    const double now = platform::Time::realtimeSinceStartup();
    // Adds up real time and rewrites the timer text about once a second instead of every frame.
    m_elapsedTime += now - m_lastRealTime;
    m_lastRealTime = now;
    if (m_elapsedTime < 1.0) return;
    // Keeps the fraction, so the ticks do not drift: 2.4 seconds becomes 0.4. One rewrite is
    // enough for the two seconds passed, because the text comes from SecondsToNextDay and not from
    // a count of ticks.
    m_elapsedTime -= static_cast<double>(static_cast<long long>(m_elapsedTime));
    if (timerText) timerText->SetText(CountDownText(PimoEventCallbacks::SecondsToNextDay));
}

// 3725 seconds gives 01:02:05. Hours wrap at 24, so a full day of 86400 seconds shows as 00:00:00.
std::string DailyTasksUI::CountDownText(long long s) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", (s / 3600) % 24, (s / 60) % 60, s % 60);
    return buffer;
}

// --- contents ---

void DailyTasksUI::FillPreviews() {
    // Runs at the start and again after each draw of parts, so it has to leave the same result
    // however often it is called.
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    std::vector<DailyTaskConfiguration>& days = session.DailyTaskConfigurations();
    for (std::size_t i = 0; i < m_previews.size(); ++i) {
        Preview& preview = m_previews[i];
        // The template's last slot is the schedule's last day.
        const bool last = i + 1 == m_previews.size();
        // With seven previews and five days, the first four show days 1 to 4, the last shows day 5
        // and the two between are hidden. With ten days, the first six show days 1 to 6 and the
        // last shows day 10. For an empty schedule the subtraction wraps around, but shown is
        // false and the value is not used.
        const std::size_t day = last ? days.size() - 1 : i;
        const bool shown = !days.empty() && (last || i + 1 < days.size());
        preview.root->SetActive(shown);
        if (!shown) continue;
        const DailyTaskConfiguration& config = days[day];
        if (preview.dayText) preview.dayText->SetText(std::to_string(day + 1));
        if (preview.collectButton) {
            // Without this, each refill would add another listener and one tap would ask for the
            // reward several times.
            preview.collectButton->onClick().RemoveAllListeners();
            // The listener keeps the day number, not a reference to the configuration, because the
            // session's list can be replaced before the tap. It looks the day up afresh each time
            // and does nothing if the day is gone.
            const int dayNumber = config.Day();
            preview.collectButton->onClick().AddListener([this, dayNumber] {
                if (!m_mainGameManager) return;
                for (const DailyTaskConfiguration& c : m_mainGameManager->playerSession().DailyTaskConfigurations())
                    if (c.Day() == dayNumber) {
                        TaskRewardButtonListener(c);
                        return;
                    }
            });
        }
        for (std::size_t s = 0; s < preview.slots.size(); ++s) {
            // Slots without a reward are hidden. Rewards beyond the number of slots are not shown,
            // though TryGiveReward still goes through them.
            const bool used = s < config.Rewards().size();
            preview.slots[s]->SetActive(used);
            if (!used) continue;
            const RewardData& reward = config.Rewards()[s];
            if (preview.slotTexts[s]) preview.slotTexts[s]->SetText(std::to_string(reward.Amount()));
            if (preview.slotImages[s]) ItemIcons::Apply(*preview.slotImages[s], ItemIcons::OfRewardType(reward.Type()));
        }
    }
    RefreshCollectButtons();
    RefreshHighlights();
}

// Gives each preview one of three states: completed, ready to collect, or dimmed. It relies on the
// day index, the completed flag and the list of unrewarded days agreeing with each other.
void DailyTasksUI::RefreshCollectButtons() {
    if (!m_mainGameManager) return;
    PlayerSession& session = m_mainGameManager->playerSession();
    const int n = static_cast<int>(session.DailyTaskConfigurations().size());
    const int c = session.CurrentDailyTaskIndex();
    const bool done = session.CurrentDailyTaskCompleted();
    // The extra background shows until the last day becomes the current one: with seven days, for
    // indices 0 to 5 but not 6.
    if (lastDayRewardPreviewBackgroundImage) lastDayRewardPreviewBackgroundImage->SetActive(c < n - 1);
    for (std::size_t p = 0; p < m_previews.size(); ++p) {
        Preview& preview = m_previews[p];
        // The same mapping as in FillPreviews: the last preview stands for the schedule's last
        // day, the others for their own position.
        const int i = p + 1 == m_previews.size() ? n - 1 : static_cast<int>(p);
        bool unclaimed = false;
        for (const DailyTaskProgressTracker& entry : session.UnrewardedDailyTaskTrackers()) unclaimed |= entry.index == i;
        // A past day, or the current one once done, counts as collected when it has no entry left
        // in the unrewarded list. With index 2 done and only index 1 unclaimed, days 1 and 3 show
        // as completed, day 2 can be collected and day 4 is dimmed.
        const bool collected = (i < c && !unclaimed) || (i == c && done && !unclaimed);
        if (preview.collectButton) preview.collectButton->gameObject().SetActive(!collected);
        if (preview.completedTextObject) preview.completedTextObject->SetActive(collected);
        // Covers the button for the current day until its tasks are done, and for the days still
        // to come.
        if (preview.collectButtonDimmer) preview.collectButtonDimmer->SetActive((i == c && !done) || i > c);
    }
}

// Marks the preview of the current day. With more days than previews, a day without a preview of
// its own highlights nothing: with ten days and seven previews, index 7 matches none.
void DailyTasksUI::RefreshHighlights() {
    if (!m_mainGameManager) return;
    const int c = m_mainGameManager->playerSession().CurrentDailyTaskIndex();
    const int n = static_cast<int>(m_mainGameManager->playerSession().DailyTaskConfigurations().size());
    for (std::size_t p = 0; p < m_previews.size(); ++p) {
        const int i = p + 1 == m_previews.size() ? n - 1 : static_cast<int>(p);
        if (m_previews[p].backgroundHighlight) m_previews[p].backgroundHighlight->SetActive(i == c);
    }
}

void DailyTasksUI::RefreshTasks() {
    // The UI manager is needed too, as the task descriptions come from its language.
    if (!m_mainGameManager || !m_uiManager) return;
    const DailyTaskProgressTracker& tracker = m_mainGameManager->playerSession().CurrentDailyTaskTracker();
    const GameLanguage& language = m_uiManager->GetLanguage();
    for (std::size_t k = 0; k < m_rows.size(); ++k) {
        TaskRow& row = m_rows[k];
        // Rows without a task are hidden, and tasks beyond the last row are not shown.
        const bool shown = k < tracker.missionProgressTrackers.size();
        row.root->SetActive(shown);
        if (!shown) continue;
        const DailyTaskMissionProgressTracker& task = tracker.missionProgressTrackers[k];
        const std::vector<float>& requirements = task.task.Requirements();
        // Prefers the requirement listed for the task's difficulty and falls back to the value
        // stored with the task when the difficulty is out of range. The text, the status and the
        // checkmark all use this one number, so they agree with each other.
        const float r = task.difficulty >= 0 && task.difficulty < static_cast<int>(requirements.size())
                            ? requirements[static_cast<std::size_t>(task.difficulty)]
                            : task.requirement;
        if (row.descriptionText)
            row.descriptionText->SetText(
                ReplaceFirst(language.GetCountText(task.task.Description(), std::lround(r)), "{0}", Whole(r)));
        // Shows progress against the target, such as 30/100; the checkmark appears once the first
        // number reaches the second.
        if (row.statusText) row.statusText->SetText(Whole(task.currentValue) + "/" + Whole(r));
        if (row.checkmark) row.checkmark->SetActive(r <= task.currentValue);
    }
}

// The sounds answer the tap itself and play before anything is paid. TryGiveReward decides whether
// the day pays, and the buttons change later, when DailyTaskRewardGiven arrives.
void DailyTasksUI::TaskRewardButtonListener(const DailyTaskConfiguration& config) {
    if (m_mainGameManager) {
        m_mainGameManager->PlayUISound(Paths::SFX_UI_GENERAL_POP);
        m_mainGameManager->PlayUISound(Paths::SFX_UI_MISSIONS_COIN_REWARD);
    }
    if (m_tasks) m_tasks->TryGiveReward(config);
}

// --- reads for tests ---

bool DailyTasksUI::connecting() const { return dailyTaskConnectingPanel && dailyTaskConnectingPanel->activeSelf(); }
bool DailyTasksUI::tasksShown() const { return dailyTaskDescriptionPanel && dailyTaskDescriptionPanel->activeSelf(); }
bool DailyTasksUI::noInternetShown() const { return dailyTaskNoInternetPanel && dailyTaskNoInternetPanel->activeSelf(); }

// Hidden previews are left out, so a position in the result matches a day only while no preview
// before it is hidden.
std::vector<std::string> DailyTasksUI::previewStates() const {
    std::vector<std::string> states;
    for (const Preview& preview : m_previews) {
        if (!preview.root->activeSelf()) continue;
        if (preview.completedTextObject && preview.completedTextObject->activeSelf())
            states.push_back("completed");
        else if (preview.collectButtonDimmer && preview.collectButtonDimmer->activeSelf())
            states.push_back("dimmed");
        else
            states.push_back("collect");
    }
    return states;
}

// Joins description, status and a closing mark for the visible rows, so a finished task ends in
// something like "100/100 done". It expects the texts and checkmark of those rows to have been
// found by Awake.
std::vector<std::string> DailyTasksUI::taskTexts() const {
    std::vector<std::string> texts;
    for (const TaskRow& row : m_rows)
        if (row.root->activeSelf())
            texts.push_back(row.descriptionText->text() + " " + row.statusText->text() +
                            (row.checkmark->activeSelf() ? " done" : ""));
    return texts;
}

// Searches by the number shown on the card, which counts from 1, not by position. With ten days
// and seven previews, 10 finds the last card, while 8 has no card and gives null.
platform::Button* DailyTasksUI::collectButton(int day) const {
    for (const Preview& preview : m_previews)
        if (preview.root->activeSelf() && preview.dayText && preview.dayText->text() == std::to_string(day))
            return preview.collectButton;
    return nullptr;
}

}  // namespace pimo
