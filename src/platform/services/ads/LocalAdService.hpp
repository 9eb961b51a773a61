#pragma once
// The engine's ad service on this machine: the five placements are ready
// once initialised; shown content "plays" on a worker thread for the
// configured time and its result reaches the main thread through the
// mailbox phase. What is shown can be read (seconds left) and closed early
// (skipped), so the game can draw it as a card.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/ads/IAdService.hpp"
#include "platform/services/common/MainThreadQueue.hpp"
#include "platform/services/common/ServiceWorker.hpp"

namespace pimo::platform {

class LocalAdService final : public IAdService {
public:
    void Initialize(std::string_view gameId, bool testMode) override;
    bool isInitialized() const override { return m_initialized; }
    bool IsReady(std::string_view placementId) const override;
    void Show(std::string_view placementId, std::function<void(ShowResult)> onFinish) override;
    bool isShowing() const override { return m_showing; }
    bool lastShowRewarded() const override { return m_lastShowRewarded; }

    static bool IsKnownPlacement(std::string_view placementId);

    // Seconds until the shown content ends (0 when nothing is shown); main thread.
    double secondsLeft() const;
    // Ends the shown content now as skipped (no reward); main thread.
    void Close();

    // --- for tests ---
    void SetBehaviour(LocalAdBehaviour behaviour) { m_behaviour = std::move(behaviour); }
    const std::string& gameId() const { return m_gameId; }
    bool testMode() const { return m_testMode; }
    // Placements asked to show, in order.
    const std::vector<std::string>& shows() const { return m_shows; }
    // Blocks until the content playing has ended on the worker (its result
    // still waits for the next mailbox phase).
    bool WaitForPlayback() { return m_worker.WaitForIdle(); }

private:
    void Finish(const std::string& placementId, LocalAdOutcome outcome, const std::function<void(ShowResult)>& onFinish);
    void End(LocalAdOutcome outcome);

    LocalAdBehaviour m_behaviour;
    std::string m_gameId;
    bool m_testMode = false;
    bool m_initialized = false;
    bool m_showing = false;  // main thread
    bool m_lastShowRewarded = false;
    std::vector<std::string> m_shows;
    // The content being shown (main thread): which show, its end and its caller.
    std::uint64_t m_showSerial = 0;
    int64_t m_playEndsAt = 0;
    std::string m_playingPlacement;
    LocalAdOutcome m_playingOutcome = LocalAdOutcome::Rewarded;
    std::function<void(ShowResult)> m_onFinish;
    MainThreadQueue m_queue;
    ServiceWorker m_worker;  // after the queue: stops before it
};

}  // namespace pimo::platform
