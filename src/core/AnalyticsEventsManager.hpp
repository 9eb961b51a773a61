#pragma once
// The single wrapper of the analytics service's standard events that every
// screen uses; a component of the scene, reached through Instance() once it
// has started.
#include <cstdint>
#include <string_view>

#include "platform/scene/Component.hpp"

namespace pimo {

class AnalyticsEventsManager final : public platform::Component {
public:
    PIMO_COMPONENT(AnalyticsEventsManager)

    // The component that started last; nullptr before any has.
    static AnalyticsEventsManager* Instance() { return s_instance; }

    void SetCurrentScreen(std::string_view screenName, std::string_view screenClass = {});
    void LogEventSelectContent(std::string_view contentType, std::string_view itemId);
    void LogEventSpendVirtualCurrency(std::string_view itemName, std::string_view currencyName, std::int64_t value);
    void LogEventEarnVirtualCurrency(std::string_view currencyName, std::int64_t value);
    void LogEventJoinGroup(std::string_view groupId);
    void LogEventLevelUp(std::string_view character, std::int64_t level);
    // Level: the run's multiplier; character: the player's guest id.
    void LogEventPostScore(std::int64_t score);
    void LogEventTutorialBegin();
    void LogEventTutorialComplete();
    void LogEventUnlockAchievement(std::string_view achievementId);
    // The unlock-achievement event with only a source ("revive", ...).
    void LogEventAdsRewarded(std::string_view source);

    void Start() override { s_instance = this; }
    void OnDestroy() override;

private:
    static inline AnalyticsEventsManager* s_instance = nullptr;
};

}  // namespace pimo
