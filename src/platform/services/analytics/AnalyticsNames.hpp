/*
 * Holds the texts that end up as event names and parameter keys, so that the code that sends an
 * event never spells them itself. The client's helpers pair an event name with its parameter keys
 * and pass both to LogEvent. Changing a text here changes what is recorded, while renaming a
 * constant does not.
 */
#pragma once
// The analytics service's published names of its standard events and parameters.
namespace pimo::platform::AnalyticsNames {

inline constexpr const char* kEventScreenView = "screen_view";
inline constexpr const char* kEventSelectContent = "select_content";
inline constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* kEventJoinGroup = "join_group";
inline constexpr const char* kEventLevelUp = "level_up";
inline constexpr const char* kEventPostScore = "post_score";
inline constexpr const char* kEventTutorialBegin = "tutorial_begin";
inline constexpr const char* kEventTutorialComplete = "tutorial_complete";
inline constexpr const char* kEventUnlockAchievement = "unlock_achievement";

inline constexpr const char* kParamScreenName = "screen_name";
inline constexpr const char* kParamScreenClass = "screen_class";
inline constexpr const char* kParamContentType = "content_type";
inline constexpr const char* kParamItemId = "item_id";
inline constexpr const char* kParamItemName = "item_name";
inline constexpr const char* kParamVirtualCurrencyName = "virtual_currency_name";
// Shared by the spend and earn events, so only the event name tells the direction of the amount.
inline constexpr const char* kParamValue = "value";
inline constexpr const char* kParamGroupId = "group_id";
// Carries a text in the level_up event but an integer in post_score.
inline constexpr const char* kParamCharacter = "character";
inline constexpr const char* kParamLevel = "level";
inline constexpr const char* kParamScore = "score";
inline constexpr const char* kParamAchievementId = "achievement_id";
inline constexpr const char* kParamSource = "source";

}  // namespace pimo::platform::AnalyticsNames
