#include "platform/services/ads/LocalAdService.hpp"

#include "platform/log/Log.hpp"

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
    const LocalAdOutcome outcome = m_behaviour.outcome;
    m_worker.Run(m_behaviour.playSeconds, [this, placement, outcome, onFinish = std::move(onFinish)]() mutable {
        m_queue.Post([this, placement = std::move(placement), outcome, onFinish = std::move(onFinish)] {
            Finish(placement, outcome, onFinish);
        });
    });
}

void LocalAdService::Finish(const std::string& placementId, LocalAdOutcome outcome,
                            const std::function<void(ShowResult)>& onFinish) {
    m_showing = false;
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
