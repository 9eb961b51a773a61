/*
 * Records events in memory and queues them for the analytics file, and runs the readiness check on
 * a worker that posts its callback back through the queue.
 */
#include "platform/services/analytics/LocalAnalyticsClient.hpp"

#include <string>

#include "platform/log/Log.hpp"
#include "platform/services/analytics/AnalyticsFile.hpp"
#include "platform/services/analytics/AnalyticsNames.hpp"

namespace pimo::platform {

void LocalAnalyticsClient::CheckReadiness(std::function<void(AnalyticsReadiness)> onDone) {
    m_queue.Attach();
    // Set before the worker starts, or it could overwrite the worker's result.
    m_readiness.store(AnalyticsReadiness::Checking);
    m_worker.Run(0.0, [this, onDone = std::move(onDone)]() mutable {
        const AnalyticsReadiness result = m_checkResult.load();
        // Stored before the callback is posted, so readiness() already has a result when onDone
        // runs.
        m_readiness.store(result);
        if (onDone) m_queue.Post([onDone = std::move(onDone), result] { onDone(result); });
    });
}

void LocalAnalyticsClient::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
    AnalyticsParams params{{AnalyticsNames::kParamScreenName, screenName}};
    if (!screenClass.empty()) params.Set(AnalyticsNames::kParamScreenClass, screenClass);
    LogEvent(AnalyticsNames::kEventScreenView, params);
}

void LocalAnalyticsClient::LogEvent(std::string_view name, const AnalyticsParams& params) {
    if (name.empty()) {
        Log::Warning("Analytics: an event without a name is dropped");
        return;
    }
    // Kept whatever Append returns, so an event the full file queue drops still shows in events().
    m_events.push_back({std::string(name), params});
    AnalyticsFile::Append(name, params);
}

}  // namespace pimo::platform
