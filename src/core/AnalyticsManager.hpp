#pragma once
// Reports the device, the application and each period of use to the
// engine's analytics; a component on the main object.
#include <cstdint>

#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"

namespace pimo {

class IMainGameManager;

class AnalyticsManager final : public platform::Component {
public:
    PIMO_COMPONENT(AnalyticsManager)

    static constexpr const char* kFocusLostEvent = "AppFocusLost";

    AnalyticsManager() = default;
    AnalyticsManager(const AnalyticsManager& other) : Component(other) {}

    // Real seconds since the application last gained focus, and as minutes; summed in
    // double precision, so hours of frames do not drift across a category's edge.
    double seconds() const { return m_seconds; }
    double minutes() const { return m_seconds / 60.0; }
    // Runs started since the application last gained focus.
    int playCount() const { return m_playCount; }

    // "Played >= 30 minutes", "Played >= 10 minutes, but < 30 minutes" or "Played < 10 minutes".
    static const char* PlayTimeCategory(double minutes);

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    IMainGameManager* m_mainGame = nullptr;  // on the same object
    double m_seconds = 0;
    int m_playCount = 0;
    platform::Subscription m_onGameStarted;
};

}  // namespace pimo
