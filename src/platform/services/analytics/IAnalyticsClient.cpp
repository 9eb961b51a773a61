/*
 * Turns typed calls into an event name and a parameter set, then passes both to the virtual
 * LogEvent. Each implementation therefore gets these helpers by overriding LogEvent alone, and its
 * handling of events applies to them too. No state is kept here.
 */
#include "platform/services/analytics/IAnalyticsClient.hpp"

#include "platform/services/analytics/AnalyticsNames.hpp"

namespace pimo::platform {

using namespace AnalyticsNames;

void IAnalyticsClient::LogSelectContent(std::string_view contentType, std::string_view itemId) {
    // The views are copied into the parameter set, so the caller's texts need to live only for
    // this call.
    LogEvent(kEventSelectContent, {{kParamContentType, contentType}, {kParamItemId, itemId}});
}

void IAnalyticsClient::LogSpendVirtualCurrency(std::string_view itemName, std::string_view currencyName,
                                               std::int64_t value) {
    // The amount is passed on unchecked: zero or a negative number is sent as given.
    LogEvent(kEventSpendVirtualCurrency,
             {{kParamItemName, itemName}, {kParamVirtualCurrencyName, currencyName}, {kParamValue, value}});
}

void IAnalyticsClient::LogEarnVirtualCurrency(std::string_view currencyName, std::int64_t value) {
    LogEvent(kEventEarnVirtualCurrency, {{kParamVirtualCurrencyName, currencyName}, {kParamValue, value}});
}

void IAnalyticsClient::LogJoinGroup(std::string_view groupId) { LogEvent(kEventJoinGroup, {{kParamGroupId, groupId}}); }

void IAnalyticsClient::LogLevelUp(std::string_view character, std::int64_t level) {
    LogEvent(kEventLevelUp, {{kParamCharacter, character}, {kParamLevel, level}});
}

void IAnalyticsClient::LogPostScore(std::int64_t level, std::int64_t character, std::int64_t score) {
    // The character is a number here, while LogLevelUp sends a text under the same key.
    LogEvent(kEventPostScore, {{kParamLevel, level}, {kParamCharacter, character}, {kParamScore, score}});
}

void IAnalyticsClient::LogTutorialBegin() { LogEvent(kEventTutorialBegin); }
void IAnalyticsClient::LogTutorialComplete() { LogEvent(kEventTutorialComplete); }

void IAnalyticsClient::LogUnlockAchievement(std::string_view achievementId, std::string_view source) {
    // For example, an empty id with the source "revive" sends one parameter, source. With both
    // empty the event is still sent, without parameters.
    AnalyticsParams params;
    if (!achievementId.empty()) params.Set(kParamAchievementId, achievementId);
    if (!source.empty()) params.Set(kParamSource, source);
    LogEvent(kEventUnlockAchievement, params);
}

}  // namespace pimo::platform
