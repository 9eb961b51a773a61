/*
 * Plays one placement at a time and reports how it ended on the main thread. Show records the
 * content and starts a timed job, which posts back through the queue; End is then reached either
 * from that post or earlier from Close. Both ways run through Finish, so the state is reset and
 * the caller told in one place.
 */
#include "platform/services/ads/LocalAdService.hpp"

#include <cmath>

#include "platform/log/Log.hpp"
#include "platform/time/Clocks.hpp"

namespace pimo::platform {

bool LocalAdService::IsKnownPlacement(std::string_view placementId) {
    for (const char* known : {kFreeRevive, kDoubleCoin, kFreeCoin, kFreeToken, kFreeGacha})
        if (placementId == known) return true;
    return false;
}

void LocalAdService::Initialize(std::string_view gameId, bool testMode) {
    m_gameId = gameId;
    m_testMode = testMode;
    m_initialized = true;
}

bool LocalAdService::IsReady(std::string_view placementId) const {
    return m_initialized && !m_showing && IsKnownPlacement(placementId) &&
           m_behaviour.outcome != LocalAdOutcome::FailToLoad;
}

void LocalAdService::Show(std::string_view placementId, std::function<void(ShowResult)> onFinish) {
    m_queue.Attach();
    std::string placement(placementId);
    // Recorded before the readiness test, so refused requests are listed too.
    m_shows.push_back(placement);
    if (!IsReady(placementId)) {
        Log::Warning("Ads: placement \"" + placement + "\" is not ready");
        m_queue.Post([onFinish = std::move(onFinish)] {
            if (onFinish) onFinish(ShowResult::Failed);
        });
        return;
    }
    m_showing = true;
    m_lastShowRewarded = false;
    // The number tells a late job from the current show: if show 1 is closed early and show 2
    // starts, the job of show 1 arrives with 1 against a serial of 2 and does nothing.
    const std::uint64_t show = ++m_showSerial;
    m_playingPlacement = std::move(placement);
    // Fixed at the start, so SetBehaviour during play does not change how this show ends.
    m_playingOutcome = m_behaviour.outcome;
    m_onFinish = std::move(onFinish);
    m_playEndsAt = Clocks::StopwatchTicks() + std::llround(m_behaviour.playSeconds * TimeSpan::TicksPerSecond);
    m_worker.Run(m_behaviour.playSeconds, [this, show] {
        m_queue.Post([this, show] {
            if (show == m_showSerial && m_showing) End(m_playingOutcome);  // not closed early
        });
    });
}

double LocalAdService::secondsLeft() const {
    if (!m_showing) return 0.0;
    const int64_t left = m_playEndsAt - Clocks::StopwatchTicks();
    return left > 0 ? static_cast<double>(left) / static_cast<double>(TimeSpan::TicksPerSecond) : 0.0;
}

void LocalAdService::Close() {
    if (m_showing) End(LocalAdOutcome::Skipped);
}

void LocalAdService::End(LocalAdOutcome outcome) {
    // Taken out of the member first, because the callback may call Show, which stores a new one
    // there.
    const std::function<void(ShowResult)> onFinish = std::move(m_onFinish);
    m_onFinish = nullptr;
    const std::string placement = m_playingPlacement;  // the caller may show the next one
    Finish(placement, outcome, onFinish);
}

void LocalAdService::Finish(const std::string& placementId, LocalAdOutcome outcome,
                            const std::function<void(ShowResult)>& onFinish) {
    // Cleared before the event and the callback, so that either can start the next show.
    m_showing = false;
    // FailToShow matches neither branch below and stays Failed.
    ShowResult result = ShowResult::Failed;
    if (outcome == LocalAdOutcome::Rewarded) {
        m_lastShowRewarded = true;
        onRewardReported.Raise(placementId);
        result = ShowResult::Finished;
    } else if (outcome == LocalAdOutcome::Skipped) {
        result = ShowResult::Skipped;
    }
    if (onFinish) onFinish(result);
}

}  // namespace pimo::platform
