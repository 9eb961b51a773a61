/*
 * Sends device and application details once on waking, then measures each period of use. Update
 * adds up the seconds and the game-started event counts runs; losing focus reports both totals,
 * and gaining it sets them back to zero.
 */
#include "core/AnalyticsManager.hpp"

#include "core/IGameplayManager.hpp"
#include "core/IMainGameManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/analytics/AnalyticsInfo.hpp"
#include "platform/services/Services.hpp"

namespace pimo {

const char* AnalyticsManager::PlayTimeCategory(double minutes) {
    // Tested from the highest limit down, so 30.0 gives the first text and 29.9 the second.
    if (minutes >= 30.0) return "Played >= 30 minutes";
    if (minutes >= 10.0) return "Played >= 10 minutes, but < 30 minutes";
    return "Played < 10 minutes";
}

void AnalyticsManager::Awake() {
    m_mainGame = gameObject().GetComponent<IMainGameManager>();
    platform::IEngineAnalytics& analytics = platform::Services::engineAnalytics();
    analytics.CustomEvent(platform::AnalyticsInfo::kDeviceInfoEvent, platform::AnalyticsInfo::DeviceInfo());
    analytics.CustomEvent(platform::AnalyticsInfo::kAppInfoEvent, platform::AnalyticsInfo::AppInfo());
    m_onGameStarted = IGameplayManager::GameStarted.Subscribe([this](IGameplayManager*) { ++m_playCount; });
}

void AnalyticsManager::Update() {
    m_seconds += platform::Time::unscaledDeltaTime();
}

void AnalyticsManager::OnApplicationFocus(bool focused) {
    if (focused) {
        m_seconds = 0;
        m_playCount = 0;
        return;
    }
    // For example, 90 seconds with two runs are sent as 90 and 2 with "Played < 10 minutes", since
    // the category is chosen from 1.5 minutes.
    platform::Services::engineAnalytics().CustomEvent(kFocusLostEvent,
                                                      {{"play_time_category", PlayTimeCategory(minutes())},
                                                       {"play_time_in_seconds", m_seconds},
                                                       {"play_count", m_playCount}});
}

}  // namespace pimo
