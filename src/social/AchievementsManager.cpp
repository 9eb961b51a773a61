/*
 * Turns progress events into cleared achievement tiers, pays diamonds for tiers the player
 * collects, and reports each tracker's state to the server. The trackers live in the player
 * session, and MergeCatalogue keeps them in line with the catalogue resource. SetMainGameManager
 * has to come first, because without it there is no session and the methods here change no
 * tracker. A reward runs from TryGiveReward through Pay to the wallet's reply, which advances the
 * tier, saves and calls Send. Steps that finish later carry the achievement id and look the
 * tracker up again, as the list may have changed meanwhile.
 */
#include "social/AchievementsManager.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "account/SecuredAccountManager.hpp"
#include "core/AnalyticsEventsManager.hpp"
#include "core/Extensions.hpp"
#include "core/IMainGameManager.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "core/PlayerSession.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/Component.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "social/AchievementList.hpp"
#include "shell/IUIManager.hpp"
#include "shell/Popup.hpp"
#include "core/GameLanguage.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"

namespace pimo {

using platform::json::JsonValue;

namespace {

// The tier could not be collected after all: "OOPS!" and the connection error.
void ShowCollectRefused(IUIManager* ui) {
    // With no screen manager or no such popup, the refusal stays silent.
    Popup* popup = ui ? ui->GetUI<Popup>(Paths::UI_POPUP_GENERIC) : nullptr;
    if (!popup) return;
    const std::string message = ui->GetLanguage().GetText(LangID::LABEL_GENERAL_CONNECTION_ERROR);
    if (popup->Initialize("OOPS!", message, PopupExpression::Shocked, PopupDimmerBehavior::Positive, false, true,
                          LangID::LABEL_GENERAL_OK, LangID::LABEL_GENERAL_NO))
        popup->Show();
}

}  // namespace

// Both subscriptions are held in members until ResetEventHandler releases them. A replaced session
// may bring an older tracker list, so each reset merges the catalogue again.
AchievementsManager::AchievementsManager() {
    m_onSessionReset = PlayerSessionStorage::SessionReset.Subscribe([this] { MergeCatalogue(); });
    m_onProgress = PimoEventCallbacks::OnAchievementEvent.Subscribe(
        [this](AchievementActionType type, float value, AchievementProgressionType progression) {
            OnProgress(type, value, progression);
        });
}

// Pending callbacks test whether their weak pointer has expired, not the flag's value. No callback
// may therefore keep a shared copy of m_alive, or it would outlive the manager and still look
// alive.
AchievementsManager::~AchievementsManager() { *m_alive = false; }

// The screen and gameplay managers are read once, here; a later change in the main manager is not
// seen until this is called again.
void AchievementsManager::SetMainGameManager(IMainGameManager& mainGameManager) {
    m_mainGameManager = &mainGameManager;
    m_uiManager = mainGameManager.uiManager();
    m_gameplayManager = mainGameManager.gameplayManager();
}

// A routine by signature only: it merges in one go, never waits, and drops the merge's result.
platform::Routine AchievementsManager::LoadAchievementData() {
    MergeCatalogue();
    co_return;
}

void AchievementsManager::ResetAchievements() { MergeCatalogue(); }

// Brings the session's trackers in line with the catalogue while keeping the player's progress.
// Returns false, with the trackers untouched, when the catalogue is missing or unreadable or no
// main manager is set.
bool AchievementsManager::MergeCatalogue() {
    const std::optional<std::string> text =
        platform::Resources::Exists(kCatalogue) ? platform::Resources::LoadText(kCatalogue) : std::nullopt;
    if (!text) {
        platform::Log::Error("No Achievements data found in Resources folder");
        return false;
    }
    AchievementList catalogue;
    if (!platform::json::FromJsonOverwrite(*text, catalogue)) {
        platform::Log::Error("The achievement catalogue is not readable");
        return false;
    }
    // A kind is parsed once, here: an entry that names none could never count.
    std::erase_if(catalogue.achievements, [](const AchievementData& entry) {
        // Dropping the entry here also removes an existing tracker of that type in the last step
        // below.
        if (entry.achievementType()) return false;
        platform::Log::Error("Achievement " + std::to_string(entry.achievement_id) + " names no kind: \"" +
                                 entry.type + "\"; it is left out");
        return true;
    });
    if (!m_mainGameManager) return false;
    std::vector<AchievementProgressTracker>& trackers =
        m_mainGameManager->playerSession().AchievementProgressTrackers();
    for (const AchievementData& entry : catalogue.achievements) {
        // Trackers are matched by type, not by id, so an id may change in the catalogue without
        // losing progress. If two entries share a type, the later one overwrites the id, texts and
        // tiers of the earlier.
        auto it = std::find_if(trackers.begin(), trackers.end(),
                               [&](const AchievementProgressTracker& t) { return t.achievement.type == entry.type; });
        if (it == trackers.end()) {
            AchievementProgressTracker tracker;
            tracker.achievement = entry;
            trackers.push_back(std::move(tracker));
            continue;
        }
        // Only the catalogue's own fields are replaced. The current value, both tier indices and
        // the sync flags belong to the player and stay.
        it->achievement.achievement_id = entry.achievement_id;
        it->achievement.name = entry.name;
        it->achievement.description = entry.description;
        it->achievement.tiers = entry.tiers;
    }
    // A tracker whose type has left the catalogue goes, together with its progress.
    std::erase_if(trackers, [&](const AchievementProgressTracker& t) {
        return std::none_of(catalogue.achievements.begin(), catalogue.achievements.end(),
                            [&](const AchievementData& entry) { return entry.type == t.achievement.type; });
    });
    return true;
}

// Compares the two indices: with tier 2 being tracked and tier 1 next to collect, one cleared tier
// is waiting for its reward.
bool AchievementsManager::IsWaiting(const AchievementProgressTracker& tracker) {
    return !tracker.IsCompleted() && tracker.lastUnrewardedTierIndex < tracker.currentTrackedTierIndex;
}

// Decides by the value itself, not by the tracked index. lastUnrewardedTierIndex is the next tier
// to collect; if that tier requires 50, a value of 50 is enough. An index without a tier gives
// false.
bool AchievementsManager::IsCollectable(const AchievementProgressTracker& tracker) {
    if (tracker.IsCompleted()) return false;
    const AchievementTier* tier = tracker.GetTier(tracker.lastUnrewardedTierIndex);
    return tier && tracker.currentValue >= static_cast<float>(tier->Requirement());
}

// Keeps five decimals, so that many small additions do not pile up float noise: 0.1234567 becomes
// 0.12346. The scaling is done in double because a float would lose digits once multiplied.
float AchievementsManager::RoundProgress(float value) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100000.0) / 100000.0);
}

// Applies one progress event to the first tracker of that kind, tells listeners, and clears the
// tracked tier if its requirement is now met. Kinds without a tracker, and trackers with all tiers
// cleared, ignore the event.
void AchievementsManager::OnProgress(AchievementActionType actionType, float value,
                                     AchievementProgressionType progressionType) {
    if (!m_mainGameManager) return;
    std::vector<AchievementProgressTracker>& trackers =
        m_mainGameManager->playerSession().AchievementProgressTrackers();
    auto it = std::find_if(trackers.begin(), trackers.end(), [&](const AchievementProgressTracker& t) {
        return t.achievement.achievementType() == actionType;
    });
    if (it == trackers.end()) return;
    const int id = it->achievement.achievement_id;
    if (it->currentTrackedTierIndex >= static_cast<int>(it->achievement.tiers.size())) return;

    // Marks the tracker for the next SaveUpdatedAchievementsToServer; nothing is sent from here.
    it->synced = false;
    // A single run counts only as a new best, while other progress adds up: with 30 stored, a
    // value of 20 leaves 30 in the first case and makes 50 in the second.
    if (progressionType == AchievementProgressionType::SingleRun)
        it->currentValue = std::max(it->currentValue, value);
    else
        it->currentValue = it->currentValue + value;
    it->currentValue = RoundProgress(it->currentValue);
    Extensions::TryExecute(AchievementTrackerUpdated, *it);

    // A listener may have changed the list: find the tracker again.
    AchievementProgressTracker* tracker = Find(id);
    if (!tracker || tracker->currentTrackedTierIndex >= static_cast<int>(tracker->achievement.tiers.size())) return;
    const AchievementTier& tier = tracker->achievement.tiers[static_cast<std::size_t>(tracker->currentTrackedTierIndex)];
    if (tracker->currentValue < static_cast<float>(tier.Requirement())) return;
    platform::Analytics::CustomEvent("clear_achievement", {{"id", tracker->achievement.achievement_id},
                                                           {"name", tracker->achievement.name},
                                                           {"tier", tracker->currentTrackedTierIndex}});
    // The index moves before the event is raised, because the event can come back into OnProgress
    // for the achievement that counts finished ones. That call may clear a tier and raise again;
    // it ends since each round uses up a tier.
    ++tracker->currentTrackedTierIndex;
    PimoEventCallbacks::OnAchievementEvent.Raise(AchievementActionType::AchievementsFinished, 1.0f,
                                                 AchievementProgressionType::Accumulative);
}

// The pointer leads into the session's vector, so it holds only until the list is changed. Keep
// the id across callbacks and waits, not the pointer.
AchievementProgressTracker* AchievementsManager::Find(int achievementId) {
    if (!m_mainGameManager) return nullptr;
    for (AchievementProgressTracker& tracker : m_mainGameManager->playerSession().AchievementProgressTrackers())
        if (tracker.achievement.achievement_id == achievementId) return &tracker;
    return nullptr;
}

// Pays at once when the account is synced; otherwise a routine brings the account in sync first.
// Only the id is taken from the tracker, so the reference need not outlive this call.
void AchievementsManager::TryGiveReward(AchievementProgressTracker& tracker) {
    const int id = tracker.achievement.achievement_id;
    if (SecuredAccountManager::syncStatus() == AccountSyncStatus::Synced) {
        Pay(id);
        return;
    }
    // The routine needs a component to run on, which the main manager's interface does not
    // promise; without one the request is dropped.
    auto* host = dynamic_cast<platform::Component*>(m_mainGameManager);
    if (!host) return;
    host->StartRoutine(WaitForSyncThenPay(id));
}

platform::Routine AchievementsManager::WaitForSyncThenPay(int achievementId) {
    // Taken before the wait, since afterwards the manager may be gone and its members must not be
    // read until this is checked.
    std::weak_ptr<bool> alive = m_alive;
    SecuredAccountManager* account = SecuredAccountManager::TryInstance();
    const bool attempting = SecuredAccountManager::logStatus() == AccountLogStatus::AttemptingLogin ||
                            SecuredAccountManager::syncStatus() == AccountSyncStatus::AttemptingSync;
    // A login or sync already under way is only waited for, behind the connecting popup. If
    // neither is running, a sync is started here.
    if (attempting) {
        if (m_uiManager) m_uiManager->ShowUI(SecuredConnectionManager::kConnectingPopupPath);
    } else if (account) {
        if (auto* host = dynamic_cast<platform::Component*>(m_mainGameManager))
            host->StartRoutine(account->SyncAccountData(false, false, {}));
    }
    co_await platform::WaitWhile([] {
        return SecuredAccountManager::logStatus() == AccountLogStatus::AttemptingLogin ||
               SecuredAccountManager::syncStatus() == AccountSyncStatus::AttemptingSync;
    });
    // The lifetime test comes first, before any member is used. An account that is still not
    // synced ends the attempt without the refusal popup.
    if (alive.expired() || SecuredAccountManager::syncStatus() != AccountSyncStatus::Synced) co_return;
    // The sync may have changed the progress or the collected tier, so the claim is judged anew
    // before paying.
    AchievementProgressTracker* tracker = Find(achievementId);
    if (tracker && IsCollectable(*tracker)) {
        Pay(achievementId);
        co_return;
    }
    ShowCollectRefused(m_uiManager);
    Extensions::TryExecute(CollectRefused);
}

// Asks the wallet for the diamonds of the next uncollected tier. The tier counts as collected only
// in the success reply, so a failed payment leaves it collectable.
void AchievementsManager::Pay(int achievementId) {
    AchievementProgressTracker* tracker = Find(achievementId);
    // The collect button is only a hint: a tier that is not reached pays nothing.
    if (!tracker || !IsCollectable(*tracker)) {
        platform::Log::Warning("Achievement " + std::to_string(achievementId) + " has no tier to collect");
        return;
    }
    // One payment per tracker at a time: a second tap while it runs asks nothing.
    if (m_paying.count(achievementId)) return;
    // Checked before the id is marked as paying; the other way round, a missing wallet would leave
    // the id marked with no reply to free it.
    CurrencyServerManager* wallet = CurrencyServerManager::instance();
    if (!wallet) return;
    m_paying.insert(achievementId);
    // GetTier cannot be null here, because IsCollectable has just found the same tier.
    const int reward = tracker->GetTier(tracker->lastUnrewardedTierIndex)->Reward();
    // Remembers which tier this payment is for. If it was 1, the first reply moves the index to 2,
    // and a repeated reply no longer matches and changes nothing.
    const int collectedBefore = tracker->lastUnrewardedTierIndex;
    std::weak_ptr<bool> alive = m_alive;
    wallet->IncreaseDiamond(
        reward, kRewardCategory, kRewardReference,
        [this, alive, achievementId, collectedBefore](const JsonValue&) {
            if (alive.expired()) return;
            m_paying.erase(achievementId);
            AchievementProgressTracker* paid = Find(achievementId);
            // A second confirmation of the same tier (two taps in flight) pays it once.
            if (!paid || paid->lastUnrewardedTierIndex != collectedBefore) return;
            paid->synced = false;
            // Advanced before saving and sending, so both the stored session and the server's
            // "collect" value include this tier.
            ++paid->lastUnrewardedTierIndex;
            m_mainGameManager->SaveSession();
            Send(*paid);
            Extensions::TryExecute(AchievementRewardGiven, *paid);
            platform::Analytics::CustomEvent("ac_claim_success", {{"ac_claim_id", paid->achievement.achievement_id},
                                                                  {"ac_claim_tier", paid->currentTrackedTierIndex}});
            if (AnalyticsEventsManager* analytics = AnalyticsEventsManager::Instance())
                analytics->LogEventUnlockAchievement(paid->achievement.type);
        },
        false,
        [this, alive, achievementId](const JsonValue&) {
            // Frees the id so that the player can try the same tier again.
            if (!alive.expired()) m_paying.erase(achievementId);
        });
}

void AchievementsManager::SaveUpdatedAchievementsToServer() {
    if (!m_mainGameManager) return;
    // The ids are gathered first and each tracker is looked up afresh, so sending never happens
    // while iterating over the session's list.
    std::vector<int> pending;
    for (const AchievementProgressTracker& tracker : m_mainGameManager->playerSession().AchievementProgressTrackers())
        if (!tracker.synced && !tracker.syncing) pending.push_back(tracker.achievement.achievement_id);
    for (int id : pending)
        if (AchievementProgressTracker* tracker = Find(id)) {
            // Keeps a second save from sending the same tracker while this request is open; the
            // reply or the error handler clears it.
            tracker->syncing = true;
            Send(*tracker);
        }
}

// Reports value, collected tier and tracked tier as they are now. The handlers hold the id rather
// than the tracker, which may have moved by the time they run.
void AchievementsManager::Send(AchievementProgressTracker& tracker) {
    const int id = tracker.achievement.achievement_id;
    std::weak_ptr<bool> alive = m_alive;
    auto request = SecuredConnectionRequest::Create(kSavePath);
    request->SetResponsePayloadKeysToVerify({"achievement_id", "progress", "collect", "tier"})
        .AddSignedPayload("achievement_id", JsonValue(id))
        .AddSignedPayload("progress", JsonValue(platform::json::FloatAsShortestDouble(tracker.currentValue)))
        .AddSignedPayload("collect", JsonValue(tracker.lastUnrewardedTierIndex))
        .AddSignedPayload("tier", JsonValue(tracker.currentTrackedTierIndex))
        .SetConnectionSuccessHandler([this, alive](const JsonValue& reply) {
            if (!alive.expired()) OnSaveReply(reply);
        })
        .SetConnectionErrorHandler([this, alive, id](const JsonValue&) {
            if (alive.expired()) return;
            if (AchievementProgressTracker* failed = Find(id)) {
                // With both flags down, the next SaveUpdatedAchievementsToServer picks this
                // tracker up again.
                failed->syncing = false;
                failed->synced = false;
                m_mainGameManager->SaveSession();
            }
        })
        .Build();
    SecuredConnectionManager::Request(request, true, true);
}

void AchievementsManager::OnSaveReply(const JsonValue& reply) {
    if (!reply.is_object()) return;
    AchievementProgressTracker* tracker = Find(Extensions::GetInt(reply, "achievement_id"));
    if (!tracker) return;
    tracker->syncing = false;
    // Synced only if the confirmed progress is still the current one. If 10 was sent and the value
    // has since grown to 12, the reply of 10 leaves the tracker unsynced and a later save sends
    // 12.
    tracker->synced = tracker->currentValue == Extensions::GetFloat(reply, "progress");
    m_mainGameManager->SaveSession();
}

// After this the manager hears neither session resets nor progress; only the constructor
// subscribes.
void AchievementsManager::ResetEventHandler() {
    m_onSessionReset.Release();
    m_onProgress.Release();
}

}  // namespace pimo
