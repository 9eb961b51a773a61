/*
 * Stands in for a mediated video with a timed job: the worker waits out the play time, then posts
 * to the main-thread queue, where the showing mark is cleared and the completion called.
 */
#include "platform/services/ads/LocalAdMediation.hpp"

#include "platform/log/Log.hpp"

namespace pimo::platform {

void LocalAdMediation::Initialize(std::string_view) { m_initialized = true; }

bool LocalAdMediation::IsRewardedVideoAvailable() const {
    return m_initialized && !m_showing && m_behaviour.outcome != LocalAdOutcome::FailToLoad;
}

void LocalAdMediation::ShowRewardedVideo(Completion onClosed) {
    m_queue.Attach();
    if (!IsRewardedVideoAvailable()) {
        Log::Warning("Ads mediation: no rewarded video is available");
        m_queue.Post([onClosed = std::move(onClosed)] {
            if (onClosed) onClosed(false, "");
        });
        return;
    }
    ++m_shows;
    m_showing = true;
    // Skipped and FailToShow also take the full play time, but report false.
    const bool completed = m_behaviour.outcome == LocalAdOutcome::Rewarded;
    m_worker.Run(m_behaviour.playSeconds, [this, completed, onClosed = std::move(onClosed)]() mutable {
        m_queue.Post([this, completed, onClosed = std::move(onClosed)] {
            // Cleared before the callback, so the callback can show another video.
            m_showing = false;
            if (onClosed) onClosed(completed, kAdvertiser);
        });
    });
}

}  // namespace pimo::platform
