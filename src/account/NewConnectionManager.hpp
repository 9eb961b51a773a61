#pragma once
// The older connection manager: sends ConnectionTextRequests as plain forms
// (or GETs), signs them, reads the reply's header, lets the request's validator
// check the reply signature, reports every outcome ("connection_report") and
// raises events about reachability and requests. No session, no token, no
// encryption and no retries. Nothing in the running game creates it.
#include <memory>
#include <string_view>
#include <vector>

#include "account/ConnectionTextRequest.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/time/DateTime.hpp"

namespace pimo {

class IMainGameManager;
class PopupCheckConnection;

class NewConnectionManager final : public platform::Component {
public:
    PIMO_COMPONENT(NewConnectionManager)

    using RequestPtr = std::shared_ptr<ConnectionTextRequest>;
    using ConnectionEvent = platform::Event<NewConnectionManager*>;

    static constexpr const char* kAnalyticsEvent = "connection_report";

    static void Request(RequestPtr request, bool runInBackground, bool showNoConnectionPopup);
    // The registered manager; nullptr, with the error "No NewConnectionManager exists in the scene".
    static NewConnectionManager* instance();
    void SetMaingameManager(IMainGameManager& mainGameManager);
    // Interrupts every ongoing request, then flashes the input blocker for a frame.
    platform::Routine StopAllConnection();
    static void CheckServerTime();

    static bool InternetReachable() { return s_internetReachable; }
    static bool ServerReachable() { return s_serverReachable; }
    static bool InternetAndServerReachable() { return s_internetAndServerReachable; }
    static platform::DateTime AuthoritativeServerDate() { return s_authoritativeServerDate; }
    static void SetAuthoritativeServerDate(platform::DateTime date) { s_authoritativeServerDate = date; }
    static void ResetStaticState();

    static inline ConnectionEvent ConnectionStatusChanged;
    static inline ConnectionEvent InternetReachabilityChanged;
    static inline ConnectionEvent ServerReachabilityChanged;
    static inline ConnectionEvent NewConnectionRequested;
    static inline ConnectionEvent ResponseReceived;
    static inline ConnectionEvent ConnectionCompleted;

    // The report's status text; nullptr for a status without one.
    static const char* StatusText(const ConnectionTextRequest& request);
    const std::vector<RequestPtr>& ongoingRequests() const { return _ongoingRequests; }

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine PerformRequest(RequestPtr request, bool runInBackground, bool showNoConnectionPopup);
    platform::Routine LoadConnection(RequestPtr request);
    void Report(const ConnectionTextRequest& request) const;
    PopupCheckConnection* FetchPopup();
    static void SetInternetReachable(bool value);
    static void SetServerReachable(bool value);
    static void SetInternetAndServerReachable(bool value);

    static inline NewConnectionManager* s_instance = nullptr;
    static inline bool s_internetReachable = false;
    static inline bool s_serverReachable = false;
    static inline bool s_internetAndServerReachable = false;
    static inline platform::DateTime s_authoritativeServerDate = platform::DateTime::MinValue();

    IMainGameManager* _mainGameManager = nullptr;  // borrowed
    std::vector<RequestPtr> _ongoingRequests;
    platform::Weak<PopupCheckConnection> _popup;
};

}  // namespace pimo
