#pragma once
// The analytics service client: screen views, the service's standard events
// and free events. Main thread, except that the readiness check may finish
// on another thread.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/services/analytics/AnalyticsParams.hpp"

namespace pimo::platform {

enum class AnalyticsReadiness { NotChecked, Checking, Available, Unavailable };

class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;

    // Starts the check that the client's dependencies are in place. Whatever
    // thread finishes it only records the result (readiness()); `onDone`, if
    // given, then runs on the main thread in a later mailbox phase.
    virtual void CheckReadiness(std::function<void(AnalyticsReadiness)> onDone = {}) = 0;
    // Readable from any thread.
    virtual AnalyticsReadiness readiness() const = 0;

    // `screenClass` may be empty.
    virtual void SetCurrentScreen(std::string_view screenName, std::string_view screenClass = {}) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParams& params = {}) = 0;

    // Standard events, sent through LogEvent with the service's names.
    void LogSelectContent(std::string_view contentType, std::string_view itemId);
    void LogSpendVirtualCurrency(std::string_view itemName, std::string_view currencyName, std::int64_t value);
    void LogEarnVirtualCurrency(std::string_view currencyName, std::int64_t value);
    void LogJoinGroup(std::string_view groupId);
    void LogLevelUp(std::string_view character, std::int64_t level);
    void LogPostScore(std::int64_t level, std::int64_t character, std::int64_t score);
    void LogTutorialBegin();
    void LogTutorialComplete();
    // With an achievement id, a source ("revive", ...) or both; empty ones are left out.
    void LogUnlockAchievement(std::string_view achievementId, std::string_view source = {});
};

}  // namespace pimo::platform
