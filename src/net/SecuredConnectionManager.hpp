#pragma once
// The single connection manager of the scene, a component on the main object.
// Every server request goes through Request: one routine per request shows its
// connecting text, makes sure a secured session exists (the "auth/login" key
// exchange) and that the account is logged in and synced, finalizes and sends
// the request, checks the reply, tries again (three attempts at most) when the
// server refused the attempt's session or none could be set up (never after any
// other reply, which the server may have acted on), then calls one handler,
// reports the outcome to analytics ("secure_connection_report") and raises its
// events. A reply is opened under the session its attempt was sealed with.
//
// It also holds the secured session (key, id, 60 s life in game time), the
// reachability flags and the server's date, interrupts requests on demand, and
// answers the server's "ID Not Match!" by logging the device out.
//
// The class-wide state (status, flags, date, events) survives a scene reload;
// the session key and timer belong to the instance.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/AuthenticationStatus.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/events/Event.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Weak.hpp"
#include "platform/time/DateTime.hpp"

namespace pimo {

class IConnectionGame;
class PopupCheckConnection;

class SecuredConnectionManager : public platform::Component {
public:
    PIMO_COMPONENT(SecuredConnectionManager)

    using Value = platform::json::JsonValue;
    using RequestPtr = std::shared_ptr<SecuredConnectionRequest>;
    using ResultHandler = SecuredConnectionRequest::ResultHandler;
    // Raised with the manager of the scene as sender.
    using ConnectionEvent = platform::Event<SecuredConnectionManager*>;

    static constexpr std::string_view kAuthPath = "auth/login";
    static constexpr std::string_view kServerTimePath = "servertime";
    static constexpr std::string_view kConnectingPopupPath = "PopUp/PopupCheckConnection";
    static constexpr std::string_view kAnalyticsEvent = "secure_connection_report";

    SecuredConnectionManager();
    // A copy keeps the scene settings, not the session or the requests.
    SecuredConnectionManager(const SecuredConnectionManager& other);

    // --- requests ---
    // Starts sending a built request; returns at once. `runInBackground`: no connecting
    // popup for it. `showNoConnectionPopup`: a failed foreground request leaves the popup
    // in its no-connection window. Without a manager in the scene the request fails at once.
    static void Request(RequestPtr request, bool runInBackground, bool showNoConnectionPopup);
    // Binds the game manager at start-up and looks up the connecting popup.
    void SetMaingameManager(IConnectionGame& mainGameManager);
    // Interrupts every ongoing request; unless the game is initializing, flashes the
    // input blocker for one frame. Run it on the manager (StartRoutine).
    platform::Routine StopAllConnections();
    // Interrupts the ongoing requests of one path.
    static void StopConnectionByPath(std::string_view path);
    // Stops every routine of the manager.
    void StopConnection();
    // Starts the account-mismatch routine.
    void ShowIDNotMatchPopup();
    // The manager of the scene, or nullptr.
    static SecuredConnectionManager* instance() { return s_instance; }
    const std::vector<RequestPtr>& ongoingRequests() const { return _ongoingRequests; }

    // --- secured session ---
    static AuthenticationStatus authenticationStatus() { return s_authenticationStatus; }
    // Setting another value raises AuthenticationStatusChanged.
    static void SetAuthenticationStatus(AuthenticationStatus status);
    // The exchange sequence: up to three "auth/login" exchanges, one after the other.
    // Refused while one runs, and within the cool-down of the last exchange when asked.
    platform::Routine Authenticate(RequestPtr request, bool runInbackground, bool useConnectionCooldown);
    float sessionTimer() const { return _sessionTimer; }
    int authAttempt() const { return _authAttempt; }

    // --- reachability, server date, events (class-wide) ---
    static bool InternetReachable() { return s_internetReachable; }
    static bool ServerReachable() { return s_serverReachable; }
    static bool InternetAndServerReachable() { return s_internetAndServerReachable; }
    // The server's date as last reported (plain clock reading).
    static platform::DateTime AuthoritativeServerDate() { return s_authoritativeServerDate; }
    static void SetAuthoritativeServerDate(platform::DateTime date) { s_authoritativeServerDate = date; }

    static inline ConnectionEvent ConnectionStatusChanged;
    static inline ConnectionEvent InternetReachabilityChanged;
    static inline ConnectionEvent ServerReachabilityChanged;
    static inline ConnectionEvent AuthenticationStatusChanged;
    static inline ConnectionEvent NewConnectionRequested;
    static inline ConnectionEvent ResponseReceived;
    static inline ConnectionEvent ConnectionCompleted;

    // A success handler for callers that ignore the result (it only logs).
    static const ResultHandler DefaultConnectionSuccessHandler;

    // "servertime" in the background, storing the server's date.
    static void CheckServerTime();
    // The same with the caller's popup flags, handlers and time-out (seconds); the date is
    // stored before `onSuccess` runs.
    static void CheckServerTime(bool runInBackground, bool showNoConnectionPopup, ResultHandler onSuccess,
                                ResultHandler onError, int timeOut);
    // Stores the date of a "servertime" reply; an unreadable one is logged and changes nothing.
    static void OnResultCheckServerTime(const Value& obj);

    // Start-up values of the class-wide state (tests).
    static void ResetStaticState();

    // --- scene settings ---
    bool devServer = false;       // send to the development server instead of the live one
    float _sessionLength = 60;    // seconds of game time a session lives
    bool _printLogs = true;       // the manager's lines reach the silent logger
    int _authCooldown = 10;       // seconds between the starts of two exchange sequences
    int _authTimeout = 6;         // seconds, the time-out of each exchange

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The session an attempt was sealed under; its reply is opened with the same.
    struct SealedUnder {
        std::string key;  // never logged
        std::string sessionID;
    };

    platform::Routine RunRequest(RequestPtr request, bool runInBackground, bool showNoConnectionPopup);
    platform::Routine Transfer(RequestPtr request, SealedUnder sealedUnder);
    platform::Routine StartShowIDNotMatchPopUp();
    platform::Routine FlashBlocker();
    // The reply check; true on success.
    bool ProcessResponse(SecuredConnectionRequest& request, const std::string& responseText,
                         const SealedUnder& sealedUnder);
    bool ProcessAuthResponse(SecuredConnectionRequest& request, const platform::json::Dictionary& reply);
    void Interrupt(SecuredConnectionRequest& request);
    void Report(const SecuredConnectionRequest& request) const;
    PopupCheckConnection* FetchPopup();
    void Print(std::string_view line) const;

    static void SetInternetReachable(bool value);
    static void SetServerReachable(bool value);
    static void SetInternetAndServerReachable(bool value);

    static inline SecuredConnectionManager* s_instance = nullptr;
    static inline AuthenticationStatus s_authenticationStatus = AuthenticationStatus::NotSecured;
    static inline bool s_internetReachable = false;
    static inline bool s_serverReachable = false;
    static inline bool s_internetAndServerReachable = false;
    static inline platform::DateTime s_authoritativeServerDate = platform::DateTime::MinValue();

    IConnectionGame* _mainGameManager = nullptr;  // borrowed; set by SetMaingameManager
    platform::Weak<PopupCheckConnection> _popup;
    float _sessionTimer = -1000;  // seconds left of the session; -1000: no countdown
    std::string _devserverURL;    // base addresses, from the settings
    std::string _serverURL;
    std::vector<RequestPtr> _ongoingRequests;  // in start order

    std::int32_t _authTimestamp = 0;  // Unix seconds (UTC) of the latest exchange
    int _authAttempt = 0;             // failed exchanges of the running sequence
    platform::DateTime _lastAuthAttemptUtcTime = platform::DateTime::MinValue();
    std::string _secretKey;  // the session key, Base64 of 16 bytes; never logged
    std::string _sessionID;
    std::string _jwsKey;     // the token key that verifies reply tokens; never logged
};

}  // namespace pimo
