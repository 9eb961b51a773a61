/*
 * Imitates an ad network with timed jobs on each ad's own worker thread. Load clears the loaded
 * flag and sets it again when the job succeeds; Show takes that flag, so each show needs a load of
 * its own. Events from these jobs are raised on the worker thread, while Close raises its event on
 * the caller's thread. The atomic flags are what the two threads share.
 */
#include "platform/services/ads/LocalAdNetworkClient.hpp"

#include <cmath>

#include "platform/log/Log.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo::platform {

namespace {
// Both ad kinds load alike: after the configured time, on the worker thread,
// either fail with the configured message or mark the ad loaded.
// The members belong to the ad, which outlives its worker's jobs.
template <class Loaded, class Failed>
void StartLoad(ServiceWorker& worker, const LocalAdBehaviour& settings, std::atomic<bool>& loaded,
               Loaded& onLoaded, Failed& onFailedToLoad) {
    // Cleared at once, so an ad loaded earlier cannot be shown while the new load runs or after it
    // fails.
    loaded.store(false);
    // The job works on this copy, so a later SetBehaviour does not alter a load already started.
    const LocalAdBehaviour behaviour = settings;
    worker.Run(behaviour.loadSeconds, [&loaded, &onLoaded, &onFailedToLoad, behaviour] {
        if (behaviour.outcome == LocalAdOutcome::FailToLoad) {
            onFailedToLoad.Raise(behaviour.failureMessage);
            return;
        }
        // Set before the event, so a listener that asks IsLoaded gets true.
        loaded.store(true);
        onLoaded.Raise();
    });
}
}  // namespace

// --- rewarded video ---

void LocalRewardedVideo::Load(const AdRequest&, std::string_view unitId) {
    m_loads.emplace_back(unitId);
    StartLoad(m_worker, m_behaviour, m_loaded, onLoaded, onFailedToLoad);
}

void LocalRewardedVideo::Show() {
    // Taking the loaded video is the one step both threads race for.
    if (!m_loaded.exchange(false)) {
        Log::Warning("Rewarded video: Show before a video has loaded");
        return;
    }
    ++m_shows;
    const LocalAdBehaviour behaviour = m_behaviour;
    m_playEndsAt = Clocks::StopwatchTicks() + std::llround(behaviour.playSeconds * TimeSpan::TicksPerSecond);
    m_playing.store(true);
    m_worker.Run(behaviour.playSeconds, [this, behaviour] {
        if (!m_playing.exchange(false)) return;  // closed early
        // The reward comes before the close; other outcomes raise the close alone.
        if (behaviour.outcome == LocalAdOutcome::Rewarded) onRewarded.Raise();
        onClosed.Raise();
    });
}

double LocalRewardedVideo::secondsLeft() const {
    if (!playing()) return 0.0;
    const int64_t left = m_playEndsAt - Clocks::StopwatchTicks();
    // The end time can pass before the worker's job has run, so a negative remainder reads as 0.
    return left > 0 ? static_cast<double>(left) / static_cast<double>(TimeSpan::TicksPerSecond) : 0.0;
}

void LocalRewardedVideo::Close() {
    // Close and the worker's job both try to take the flag; the one that finds it true raises the
    // event, so a show does not close twice.
    if (m_playing.exchange(false)) onClosed.Raise();
}

// --- interstitial ---

LocalInterstitialAd::LocalInterstitialAd(std::string unitId, LocalAdBehaviour behaviour)
    : m_unitId(std::move(unitId)), m_behaviour(std::move(behaviour)) {}

void LocalInterstitialAd::Load(const AdRequest&) {
    StartLoad(m_worker, m_behaviour, m_loaded, onLoaded, onFailedToLoad);
}

void LocalInterstitialAd::Show() {
    if (!m_loaded.exchange(false)) {
        Log::Warning("Interstitial " + m_unitId + ": Show before it has loaded");
        return;
    }
    ++m_shows;
    // The outcome matters to an interstitial only while loading; once shown, it just closes after
    // the play time.
    m_worker.Run(m_behaviour.playSeconds, [this] { onClosed.Raise(); });
}

// --- client ---

void LocalAdNetworkClient::Initialize(std::string_view appId) {
    m_appId = appId;
    m_initialized = true;
}

std::unique_ptr<IInterstitialAd> LocalAdNetworkClient::CreateInterstitial(std::string_view unitId) {
    m_interstitials.emplace_back(unitId);
    return std::make_unique<LocalInterstitialAd>(std::string(unitId), m_behaviour);
}

void LocalAdNetworkClient::SetBehaviour(const LocalAdBehaviour& behaviour) {
    m_behaviour = behaviour;
    m_rewarded.SetBehaviour(behaviour);
}

}  // namespace pimo::platform
