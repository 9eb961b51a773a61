#pragma once
// The analytics client on this machine: events and screen views are appended
// to the analytics file and kept in memory for tests. The readiness check
// finishes on a worker thread with the configured result (Available unless a
// test says otherwise).
#include <atomic>
#include <vector>

#include "platform/services/analytics/AnalyticsRecord.hpp"
#include "platform/services/analytics/IAnalyticsClient.hpp"
#include "platform/services/common/MainThreadQueue.hpp"
#include "platform/services/common/ServiceWorker.hpp"

namespace pimo::platform {

class LocalAnalyticsClient final : public IAnalyticsClient {
public:
    void CheckReadiness(std::function<void(AnalyticsReadiness)> onDone = {}) override;
    AnalyticsReadiness readiness() const override { return m_readiness.load(); }
    void SetCurrentScreen(std::string_view screenName, std::string_view screenClass = {}) override;
    void LogEvent(std::string_view name, const AnalyticsParams& params = {}) override;

    // --- for tests ---
    void SetCheckResult(AnalyticsReadiness result) { m_checkResult.store(result); }
    // Blocks until a started check has recorded its result.
    bool WaitForCheck() { return m_worker.WaitForIdle(); }
    const std::vector<AnalyticsRecord>& events() const { return m_events; }
    void ClearRecord() { m_events.clear(); }

private:
    std::atomic<AnalyticsReadiness> m_readiness{AnalyticsReadiness::NotChecked};
    std::atomic<AnalyticsReadiness> m_checkResult{AnalyticsReadiness::Available};
    std::vector<AnalyticsRecord> m_events;  // main thread
    MainThreadQueue m_queue;
    ServiceWorker m_worker;  // after the queue: stops before it
};

}  // namespace pimo::platform
