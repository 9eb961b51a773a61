/*
 * Keeps the daily-task state in the player session: the current tracker, the day index, the
 * completed flag, the streak, the completed days not yet paid, and a copy of the schedule holding
 * the drawn part kinds. The session must be set and the catalogue and schedule loaded before a day
 * can be made. Progress reports fill the current tracker, and a copy of it joins the unrewarded
 * list once its tasks are done. Server time results move the index and draw new tasks. Collecting
 * works on the unrewarded copy, partly through asynchronous wallet requests, so a day closes only
 * when its last reward is marked paid.
 */
#include "social/DailyTasksManager.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "core/Extensions.hpp"
#include "core/IInventoryItemManager.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/math/Random.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo {

using platform::json::JsonValue;

namespace {

// The concrete kinds a part reward can be drawn as. The general UpgradeParts is left out, so such
// a reward has to go through RandomizePartRewards before it can pay parts.
constexpr RewardType kPartKinds[] = {RewardType::UpgradePartsPimo,  RewardType::UpgradePartsNessa,
                                     RewardType::UpgradePartsBrumo, RewardType::UpgradePartsZeph,
                                     RewardType::UpgradePartsTansy, RewardType::UpgradePartsLulo};

bool IsPartKind(RewardType type) { return std::find(std::begin(kPartKinds), std::end(kPartKinds), type) != std::end(kPartKinds); }

// These types are paid by a wallet request and count as paid only on its confirmation; the others
// are settled at once in TryGiveReward.
bool IsCurrency(RewardType type) {
    return type == RewardType::Coins || type == RewardType::Diamonds || type == RewardType::GachaCoins;
}

// A missing resource, unreadable text and a failed parse all end as nullopt, so callers have one
// failure to handle and never receive a half-filled record.
template <class T>
std::optional<T> ReadResource(const char* path) {
    if (!platform::Resources::Exists(path)) return std::nullopt;
    const std::optional<std::string> text = platform::Resources::LoadText(path);
    T record;
    if (!text || !platform::json::FromJsonOverwrite(*text, record)) return std::nullopt;
    return record;
}

}  // namespace

// The settings are static and are read when CreateDailyTask next runs; the current day's tasks
// stay as they are.
void DailyTasksManager::ForceDailyTaskType(const void* /*caller*/, bool force, DailyTaskType type) {
    ForceType = force;
    ForcedType = type;
}

// The handlers can fire before SetMainGameManager is called. Each of them returns early while the
// manager or session pointer it needs is still null.
DailyTasksManager::DailyTasksManager() {
    m_onSessionReset = PlayerSessionStorage::SessionReset.Subscribe([this] { ResetDailyTask(); });
    m_onForceChange = PimoEventCallbacks::ForceChangeDailyTask.Subscribe([this](const void*) { OnForceChange(); });
    m_onProgress = PimoEventCallbacks::OnDailyTaskMissionEvent.Subscribe(
        [this](DailyTaskType type, float value, bool singleRun, bool save) { OnProgress(type, value, singleRun, save); });
}

// Request handlers hold a weak_ptr to m_alive and test expired(), which turns true when that
// member is destroyed just after this body.
DailyTasksManager::~DailyTasksManager() { *m_alive = false; }

void DailyTasksManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_session = &mainGameManager.playerSession();
}

void DailyTasksManager::Save() {
    if (m_mainGameManager) m_mainGameManager->SaveSession();
}

// A whole-day number, so the difference between two of them is the count of days passed, as
// OnServerTimeSuccess uses it.
int DailyTasksManager::ServerDay() { return Extensions::UnixDays(SecuredConnectionManager::AuthoritativeServerDate()); }

// --- loading ---

platform::Routine DailyTasksManager::LoadDailyTaskData() {
    // A missing catalogue does not stop the schedule from loading, but CreateDailyTask refuses to
    // work until m_catalogueLoaded is set.
    if (std::optional<DailyTaskMissionList> catalogue = ReadResource<DailyTaskMissionList>(kCatalogue)) {
        m_catalogue = std::move(*catalogue);
        m_catalogueLoaded = true;
    } else {
        platform::Log::Error("DailyTask JSON Not Found!");
    }
    std::optional<DailyTaskSchedule> schedule = ReadResource<DailyTaskSchedule>(kSchedule);
    if (!schedule) {
        platform::Log::Error("DailyTaskReward JSON Not Found!");
        co_return;
    }
    m_schedule = std::move(*schedule);
    m_scheduleLoaded = true;
    if (!m_session) co_return;
    // The session copy carries the parts already drawn, so a copy with the same number of days is
    // kept. Only the count is compared, not the contents.
    if (m_session->DailyTaskConfigurations().size() == m_schedule.dailyTaskConfigurations.size()) co_return;
    // A first start, or a schedule of another length: a new copy with newly drawn parts.
    m_session->DailyTaskConfigurations() = m_schedule.dailyTaskConfigurations;
    RandomizePartRewards();
    ResetTrackers();
}

// Restarts the cycle at its first day. Unclaimed entries go too, because they are found by day
// index, and an old entry for index 0 would pass for day 1 of the new cycle. The current tracker
// and the streak are left alone.
void DailyTasksManager::ResetTrackers() {
    m_session->SetCurrentDailyTaskCompleted(false);
    m_session->SetCurrentDailyTaskIndex(0);
    m_session->UnrewardedDailyTaskTrackers().clear();
}

// Draws without putting back: the bag holds twelve kinds, so one cycle gets at most three Pimo
// parts and one Lulo part. Only the type changes; the amount stays as scheduled. The callers make
// sure that m_session is set.
void DailyTasksManager::RandomizePartRewards() {
    std::vector<RewardType> bag = {RewardType::UpgradePartsPimo,  RewardType::UpgradePartsPimo,
                                   RewardType::UpgradePartsPimo,  RewardType::UpgradePartsNessa,
                                   RewardType::UpgradePartsNessa, RewardType::UpgradePartsBrumo,
                                   RewardType::UpgradePartsBrumo, RewardType::UpgradePartsZeph,
                                   RewardType::UpgradePartsZeph,  RewardType::UpgradePartsTansy,
                                   RewardType::UpgradePartsTansy, RewardType::UpgradePartsLulo};
    for (DailyTaskConfiguration& day : m_session->DailyTaskConfigurations())
        for (RewardData& reward : day.Rewards()) {
            const RewardType type = reward.Type();
            // Kinds drawn earlier are accepted as well as the general type; otherwise a new cycle
            // would find nothing left to redraw.
            if (type != RewardType::UpgradeParts && !IsPartKind(type)) continue;
            // With thirteen part rewards the thirteenth keeps the type it already has.
            if (bag.empty()) {
                platform::Log::Warning("Daily tasks: more part rewards than part kinds to draw");
                continue;
            }
            // The result is used as an index, so this relies on the upper bound of Range being
            // exclusive.
            const int at = platform::Random::Range(0, static_cast<int>(bag.size()));
            reward.SetType(bag[static_cast<std::size_t>(at)]);
            bag.erase(bag.begin() + at);
        }
    Save();
    Extensions::TryExecute(DailyTaskPartRewardsRandomized);
}

// --- the day's tasks ---

void DailyTasksManager::CreateDailyTask() {
    const std::vector<DailyTaskConfiguration>& days = m_schedule.dailyTaskConfigurations;
    if (!m_session || days.empty() || !m_catalogueLoaded) {
        platform::Log::Error("Daily tasks: no schedule or catalogue to make a day from");
        return;
    }
    const int n = static_cast<int>(days.size());
    // The % operator keeps the sign of its left side, so n is added and the remainder taken again.
    // With n = 7, index 8 gives 1, and index -1 gives -1, then 6.
    const int d = ((m_session->CurrentDailyTaskIndex() % n) + n) % n;
    const DailyTaskConfiguration& day = days[static_cast<std::size_t>(d)];

    // The types of the outgoing tasks are barred from the draw, so a newly drawn day does not
    // repeat them. Rows without a known type are barred too.
    std::vector<DailyTaskType> replaced;
    for (const DailyTaskMissionProgressTracker& task : m_session->CurrentDailyTaskTracker().missionProgressTrackers)
        if (std::optional<DailyTaskType> type = task.task.Type()) replaced.push_back(*type);
    auto candidate = [&](const DailyTaskMissionData& row) {
        const std::optional<DailyTaskType> type = row.Type();
        return type && std::find(replaced.begin(), replaced.end(), *type) == replaced.end();
    };

    // The new day is built aside and replaces the session's tracker only at the end. Its unixDate
    // is what the next server time check measures the gap from.
    DailyTaskProgressTracker tracker;
    tracker.index = d;
    tracker.rewards = day.Rewards();
    tracker.unixDate = ServerDay();
    auto addTask = [&](const DailyTaskMissionData& row, int difficulty) {
        // The difficulty is an index into the row's requirements: with three of them, 0 to 2 are
        // valid. A task outside that range is left out and the day gets one fewer.
        if (difficulty < 0 || difficulty >= static_cast<int>(row.Requirements().size())) {
            platform::Log::Error("Daily tasks: difficulty " + std::to_string(difficulty) + " is beyond a task's requirements");
            return;
        }
        DailyTaskMissionProgressTracker task;
        task.task = row;
        task.difficulty = difficulty;
        task.requirement = row.Requirements()[static_cast<std::size_t>(difficulty)];
        tracker.missionProgressTrackers.push_back(std::move(task));
    };

    const std::vector<DailyTaskMissionData>& rows = m_catalogue.dailyTaskMissions;
    bool forced = false;
    // A forced day holds one task at the first difficulty of the day and skips the check against
    // the outgoing types, so the same type can come up day after day.
    if (ForceType && !day.Difficulties().empty()) {
        auto row = std::find_if(rows.begin(), rows.end(), [](const DailyTaskMissionData& r) { return r.Type() == ForcedType; });
        if (row != rows.end()) {
            addTask(*row, day.Difficulties().front());
            forced = true;
        } else {
            platform::Log::Warning("Daily tasks: no task of the forced type; the day is drawn");
        }
    }
    if (!forced) {
        // A group leaves this list once drawn, so the tasks of one day come from different groups
        // and there are at most four. Difficulties left over when the list runs out get no task.
        std::vector<DailyTaskGroup> groups = {DailyTaskGroup::Distance, DailyTaskGroup::Collect, DailyTaskGroup::Obstacle,
                                              DailyTaskGroup::Object};
        for (int difficulty : day.Difficulties()) {
            // A group with nothing eligible is skipped for the next one.
            while (!groups.empty()) {
                const int g = platform::Random::Range(0, static_cast<int>(groups.size()));
                const DailyTaskGroup group = groups[static_cast<std::size_t>(g)];
                // Removed before the eligibility check, so that the loop shrinks the list on each
                // pass and ends even when no group has a row to offer.
                groups.erase(groups.begin() + g);
                std::vector<const DailyTaskMissionData*> eligible;
                for (const DailyTaskMissionData& row : rows)
                    if (row.Group() == group && candidate(row)) eligible.push_back(&row);
                if (eligible.empty()) {
                    platform::Log::Warning("Daily tasks: a group has no task to draw; it is skipped");
                    continue;
                }
                addTask(*eligible[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(eligible.size())))],
                        difficulty);
                break;
            }
        }
    }
    // Stored before the event, because listeners such as the daily-task screen read the new
    // tracker from the session.
    m_session->SetCurrentDailyTaskTracker(std::move(tracker));
    Extensions::TryExecute(DailyTaskCreated);
}

// --- progress ---

void DailyTasksManager::OnProgress(DailyTaskType taskType, float value, bool singleRun, bool save) {
    if (!isAvailable || !m_session) return;
    DailyTaskProgressTracker& tracker = m_session->CurrentDailyTaskTracker();
    auto it = std::find_if(tracker.missionProgressTrackers.begin(), tracker.missionProgressTrackers.end(),
                           [&](const DailyTaskMissionProgressTracker& t) { return t.task.Type() == taskType; });
    if (it == tracker.missionProgressTrackers.end()) return;
    // A finished task ignores further reports, so they raise no event and cause no save.
    if (it->currentValue >= it->requirement) return;
    // A single-run task keeps its best value, the others add up. With 30 counted and 50 reported,
    // that gives 50 or 80; a requirement of 60 then caps the second at 60.
    it->currentValue = singleRun ? std::max(it->currentValue, value) : it->currentValue + value;
    it->currentValue = std::min(it->currentValue, it->requirement);
    Extensions::TryExecute(DailyTaskTrackerUpdated, *it);

    // all_of is true for an empty list, but a day without tasks has already returned at the search
    // above.
    const bool allDone = std::all_of(tracker.missionProgressTrackers.begin(), tracker.missionProgressTrackers.end(),
                                     [](const DailyTaskMissionProgressTracker& t) { return t.currentValue >= t.requirement; });
    if (!m_session->CurrentDailyTaskCompleted() && allDone) {
        platform::AnalyticsParams params;
        params.Set("day", tracker.index + 1);
        int entries = 1;
        for (const DailyTaskMissionProgressTracker& task : tracker.missionProgressTrackers)
            params.Set("task_type_" + std::to_string(entries++), task.task.Type() ? static_cast<int>(*task.task.Type()) : 0);
        platform::Analytics::CustomEvent("clear_daily_task", params);
        // The flag keeps a day from being queued twice. The list receives a copy of the tracker,
        // so its paid rewards are recorded there and survive the draw of the next day.
        m_session->SetCurrentDailyTaskCompleted(true);
        m_session->UnrewardedDailyTaskTrackers().push_back(tracker);
        PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::DailyTaskFinished, 1.0f,
                                                     AchievementProgressionType::Accumulative);
        Extensions::TryExecute(DailyTaskCompleted);
    }
    if (save) Save();
}

// --- day change ---

platform::Routine DailyTasksManager::PerformLoadDailyTaskFromServer() {
    // Starts the request and yields one frame, so awaiting this routine does not wait for the
    // answer. The result arrives later through the handlers, which raise OnLoadSuccess or
    // OnLoadFailed.
    std::weak_ptr<bool> alive = m_alive;
    SecuredConnectionManager::CheckServerTime(
        true, true,
        [this, alive](const JsonValue&) {
            if (!alive.expired()) OnServerTimeSuccess();
        },
        [this, alive](const JsonValue&) {
            if (!alive.expired()) OnServerTimeFailed();
        },
        5);
    co_await platform::NextFrame();
}

// With seven days, index 5 moves to 6, while at index 6 (6 + 1) % 7 is 0 and a new cycle begins.
// An empty schedule takes the new-cycle path as well. The streak is left to the caller.
void DailyTasksManager::MoveOn() {
    const int n = static_cast<int>(m_schedule.dailyTaskConfigurations.size());
    if (n > 0 && (m_session->CurrentDailyTaskIndex() + 1) % n != 0) {
        m_session->SetCurrentDailyTaskIndex(m_session->CurrentDailyTaskIndex() + 1);
        m_session->SetCurrentDailyTaskCompleted(false);
        return;
    }
    // The last day of the cycle: a new cycle with newly drawn parts.
    RandomizePartRewards();
    ResetTrackers();
}

void DailyTasksManager::OnServerTimeSuccess() {
    isAvailable = true;
    if (!m_session) return;
    // With day 100 stored and completed, server day 101 gives a gap of 1 and a streak of 4 becomes
    // 5; server day 103 gives a gap of 3 and the streak restarts at 1. An uncompleted day sets it
    // to 0 and keeps the index, so the same schedule day is drawn again. Without a positive gap
    // the tasks stay.
    const int gap = ServerDay() - m_session->CurrentDailyTaskTracker().unixDate;
    if (gap > 0) {
        if (m_session->CurrentDailyTaskCompleted()) {
            MoveOn();
            m_session->SetDailyTaskStreak(gap == 1 ? m_session->DailyTaskStreak() + 1 : 1);
        } else {
            m_session->SetDailyTaskStreak(0);
        }
        CreateDailyTask();
    }
    Save();
    Extensions::TryExecute(OnLoadSuccess);
}

void DailyTasksManager::OnServerTimeFailed() {
    const int local = Extensions::UnixDays(platform::Clocks::LocalNow());
    // Tasks stay usable while the device's day is not ahead of the server day on hand: server day
    // 100 allows local day 100 but not 101. No new day is drawn here.
    isAvailable = local >= 1 && ServerDay() >= local;
    Save();
    Extensions::TryExecute(OnLoadFailed);
}

// Acts as if exactly one day had passed, without looking at the server date.
void DailyTasksManager::OnForceChange() {
    if (!m_session) return;
    if (m_session->CurrentDailyTaskCompleted()) {
        MoveOn();
        m_session->SetDailyTaskStreak(m_session->DailyTaskStreak() + 1);
    } else {
        m_session->SetDailyTaskStreak(0);
    }
    Save();
    CreateDailyTask();
}

void DailyTasksManager::ResetDailyTask() {
    if (!m_mainGameManager) return;
    // The session pointer is fetched again, since the cached one may not belong to the session in
    // use after a reset. The index must be back at 0 before CreateDailyTask reads it.
    m_session = &m_mainGameManager->playerSession();
    RandomizePartRewards();
    ResetTrackers();
    m_session->SetDailyTaskStreak(0);
    CreateDailyTask();
}

// --- rewards ---

DailyTaskProgressTracker* DailyTasksManager::Unclaimed(int day) {
    // Entries store the index from 0 while days count from 1, so index 0 answers to day 1. The
    // pointer leads into the session's list and is good only until that list changes.
    if (!m_session) return nullptr;
    for (DailyTaskProgressTracker& entry : m_session->UnrewardedDailyTaskTrackers())
        if (entry.index + 1 == day) return &entry;
    return nullptr;
}

bool DailyTasksManager::IsCollectable(int day) const { return const_cast<DailyTasksManager*>(this)->Unclaimed(day) != nullptr; }

void DailyTasksManager::TryGiveReward(const DailyTaskConfiguration& config) {
    const int day = config.Day();
    DailyTaskProgressTracker* entry = Unclaimed(day);
    // The collect button is only a hint: a day that is not completed and unclaimed pays nothing.
    if (!entry) {
        platform::Log::Warning("Daily tasks: day " + std::to_string(day) + " has nothing to collect");
        return;
    }
    const std::vector<RewardData>& rewards = config.Rewards();
    // A copy, because MarkPaid erases the entry once the last reward is paid, and the loop must
    // not read through it afterwards.
    const std::vector<int> paid = entry->paidRewards;
    std::weak_ptr<bool> alive = m_alive;
    CurrencyServerManager* wallet = nullptr;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const int position = static_cast<int>(i);
        // Makes a repeated collect pay only what is left: with position 0 recorded out of three,
        // positions 1 and 2 are tried.
        if (std::find(paid.begin(), paid.end(), position) != paid.end()) continue;
        // A request still waiting for its answer is not sent a second time when the button is
        // tapped again.
        if (m_paying.count({day, position})) continue;
        const RewardData& reward = rewards[i];
        const RewardType type = reward.Type();
        if (IsCurrency(type)) {
            if (!wallet) wallet = CurrencyServerManager::instance();
            // Without a wallet the loop stops; this reward and those after it stay unpaid and can
            // be collected later.
            if (!wallet) return;
            // Marked before the request goes out, so that a handler running inside the call finds
            // the mark to remove.
            m_paying.insert({day, position});
            auto confirmed = [this, alive, day, position](const JsonValue&) {
                if (alive.expired()) return;
                m_paying.erase({day, position});
                MarkPaid(day, position);
            };
            // Only the in-flight mark goes; the reward stays unpaid, so the next collect tries it
            // again.
            auto failed = [this, alive, day, position](const JsonValue&) {
                if (!alive.expired()) m_paying.erase({day, position});
            };
            if (type == RewardType::Coins)
                wallet->IncreaseCoinWithFailedHandler(reward.Amount(), kRewardCategory, kRewardReference, confirmed, false,
                                                      failed, true);
            else if (type == RewardType::Diamonds)
                wallet->IncreaseDiamond(reward.Amount(), kRewardCategory, kRewardReference, confirmed, false, failed);
            else
                wallet->IncreaseGachaCoin(reward.Amount(), kRewardCategory, kRewardReference, confirmed, false, failed);
            Save();
            continue;
        }
        if (IsPartKind(type)) {
            std::vector<PartsSession>& parts = m_session->PartsSessionsList();
            // The reward type's number serves both as the index into the session's parts list and
            // as the PartsType, so the two enums must number these kinds alike.
            const auto kind = static_cast<std::size_t>(type);
            if (kind < parts.size()) {
                parts[kind].qty += reward.Amount();
                if (m_mainGameManager)
                    if (IInventoryItemManager* inventory = m_mainGameManager->inventoryItemManager())
                        inventory->NewSavePartsToServer(static_cast<PartsType>(kind));
            } else {
                platform::Log::Error("Daily tasks: no parts entry for a part reward");
            }
        }
        // Anything else (a part reward never drawn, boxes) pays nothing.
        MarkPaid(day, position);
    }
    // A day without rewards would never reach MarkPaid in the loop. Its total is 0, so this one
    // call closes it at once.
    if (rewards.empty()) MarkPaid(day, 0);
}

void DailyTasksManager::MarkPaid(int day, int position) {
    DailyTaskProgressTracker* entry = Unclaimed(day);
    if (!entry) return;
    // The day closes by the number of recorded positions, so a position entered twice would close
    // it too early.
    if (std::find(entry->paidRewards.begin(), entry->paidRewards.end(), position) == entry->paidRewards.end())
        entry->paidRewards.push_back(position);
    const std::vector<DailyTaskConfiguration>& days = m_session->DailyTaskConfigurations();
    auto config = std::find_if(days.begin(), days.end(), [&](const DailyTaskConfiguration& c) { return c.Day() == day; });
    // If the session's schedule no longer has the day, the total is 0: the entry closes now and
    // listeners get a default configuration.
    const std::size_t total = config != days.end() ? config->Rewards().size() : 0;
    // With three rewards, the first two calls save and stop here; the third goes on to close the
    // day. Confirmations may arrive in any order.
    if (entry->paidRewards.size() < total) {
        Save();
        return;
    }
    const DailyTaskConfiguration collected = config != days.end() ? *config : DailyTaskConfiguration();
    std::erase_if(m_session->UnrewardedDailyTaskTrackers(),
                  [&](const DailyTaskProgressTracker& t) { return t.index + 1 == day; });
    // Saved after the entry is gone and before the event, so listeners already see the day as
    // claimed.
    Save();
    Extensions::TryExecute(DailyTaskRewardGiven, collected);
}

void DailyTasksManager::ResetEventHandler() {
    // Covers only the three event subscriptions. A server request already sent still reaches its
    // handler while the object lives.
    m_onSessionReset.Release();
    m_onForceChange.Release();
    m_onProgress.Release();
}

}  // namespace pimo
