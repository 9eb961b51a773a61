#pragma once
// The ad network on this machine. Loads and shows answer from a worker
// thread after the configured time, raising the network's events there, as
// the real client does. Tests can wait for the worker and drive the outcome.
// A rewarded video being shown can be read (seconds left) and closed early,
// so the game can draw it as a card with a count-down and a close button.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ads/IAdNetworkClient.hpp"
#include "platform/services/common/ServiceWorker.hpp"

namespace pimo::platform {

class LocalRewardedVideo final : public IRewardedVideo {
public:
    void Load(const AdRequest& request, std::string_view unitId) override;
    bool IsLoaded() const override { return m_loaded.load(); }
    void Show() override;

    // A video is being shown (from Show until it ends or is closed); any thread.
    bool playing() const { return m_playing.load(); }
    // Seconds until the shown video ends and pays (0 when none is shown).
    double secondsLeft() const;
    // Closes the shown video before its end: closed without the reward.
    void Close();

    // --- for tests ---
    void SetBehaviour(LocalAdBehaviour behaviour) { m_behaviour = std::move(behaviour); }
    const LocalAdBehaviour& behaviour() const { return m_behaviour; }
    const std::vector<std::string>& loadedUnits() const { return m_loads; }  // units asked to load, in order
    int showCount() const { return m_shows; }
    bool WaitForIdle() { return m_worker.WaitForIdle(); }
    std::thread::id workerThread() const { return m_worker.threadId(); }

private:
    LocalAdBehaviour m_behaviour;  // main thread; jobs get a copy
    std::atomic<bool> m_loaded{false};
    std::atomic<bool> m_playing{false};  // whoever clears it raises the close
    int64_t m_playEndsAt = 0;            // stopwatch ticks; main thread
    std::vector<std::string> m_loads;
    int m_shows = 0;
    ServiceWorker m_worker;  // last: its jobs use the members above
};

class LocalInterstitialAd final : public IInterstitialAd {
public:
    LocalInterstitialAd(std::string unitId, LocalAdBehaviour behaviour);
    const std::string& unitId() const override { return m_unitId; }
    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return m_loaded.load(); }
    void Show() override;

    int showCount() const { return m_shows; }
    bool WaitForIdle() { return m_worker.WaitForIdle(); }

private:
    std::string m_unitId;
    LocalAdBehaviour m_behaviour;
    std::atomic<bool> m_loaded{false};
    int m_shows = 0;
    ServiceWorker m_worker;  // last
};

class LocalAdNetworkClient final : public IAdNetworkClient {
public:
    static constexpr const char* kTestRewardedUnit = "local-test-rewarded";

    void Initialize(std::string_view appId) override;
    void SetPauseAppWhileShowing(bool pause) override { m_pauseWhileShowing = pause; }
    IRewardedVideo& rewardedVideo() override { return m_rewarded; }
    std::unique_ptr<IInterstitialAd> CreateInterstitial(std::string_view unitId) override;
    std::string testRewardedUnitId() const override { return kTestRewardedUnit; }

    // --- for tests ---
    // Applies to the rewarded video and to interstitials created from now on.
    void SetBehaviour(const LocalAdBehaviour& behaviour);
    LocalRewardedVideo& localRewardedVideo() { return m_rewarded; }
    const std::string& appId() const { return m_appId; }
    bool initialized() const { return m_initialized; }
    bool pausesWhileShowing() const { return m_pauseWhileShowing; }
    // Units of the interstitials created, in order.
    const std::vector<std::string>& interstitialUnits() const { return m_interstitials; }

private:
    LocalAdBehaviour m_behaviour;
    std::string m_appId;
    bool m_initialized = false;
    bool m_pauseWhileShowing = false;
    std::vector<std::string> m_interstitials;
    LocalRewardedVideo m_rewarded;
};

}  // namespace pimo::platform
