#pragma once
// The mediation layer on this machine: a video is available once initialised
// (unless told to fail), plays on a worker thread for the configured time,
// and its completion reaches the main thread through the mailbox phase.
#include <optional>
#include <string>

#include "platform/services/ads/AdTypes.hpp"
#include "platform/services/ads/IAdMediation.hpp"
#include "platform/services/common/MainThreadQueue.hpp"
#include "platform/services/common/ServiceWorker.hpp"

namespace pimo::platform {

class LocalAdMediation final : public IAdMediation {
public:
    static constexpr const char* kAdvertiser = "Local";

    void Initialize(std::string_view appKey) override;
    void HideBanner() override { m_bannerHidden = true; }
    void SetConsent(bool personalisedAds) override { m_consent = personalisedAds; }
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(Completion onClosed) override;

    // --- for tests ---
    void SetBehaviour(LocalAdBehaviour behaviour) { m_behaviour = std::move(behaviour); }
    bool initialized() const { return m_initialized; }
    bool bannerHidden() const { return m_bannerHidden; }
    std::optional<bool> consent() const { return m_consent; }
    int showCount() const { return m_shows; }
    bool WaitForPlayback() { return m_worker.WaitForIdle(); }

private:
    LocalAdBehaviour m_behaviour;
    bool m_initialized = false;
    bool m_bannerHidden = false;
    bool m_showing = false;
    std::optional<bool> m_consent;  // none until the player has chosen
    int m_shows = 0;
    MainThreadQueue m_queue;
    ServiceWorker m_worker;  // after the queue: stops before it
};

}  // namespace pimo::platform
