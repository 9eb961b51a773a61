/*
 * Sends the game's requests to the server, one routine each, and keeps the session they are sealed
 * under. Request starts RunRequest, which waits for a session from Authenticate, then for the
 * account sync, then lets Transfer send and ProcessResponse judge the reply. The session exchange
 * is itself a request that goes through the same routine without those two waits, and its reply
 * supplies the session id and keys. The routines signal each other through connectionStatus and
 * the static authentication status, so a status left pending would keep its waiters asleep.
 */
#include "net/SecuredConnectionManager.hpp"

#include <algorithm>
#include <utility>

#include "core/EncryptionManager.hpp"
#include "core/Extensions.hpp"
#include "core/LangID.hpp"
#include "core/PimoDebugger.hpp"
#include "core/PlayerSession.hpp"
#include "net/AESManager.hpp"
#include "net/ConnectionSettings.hpp"
#include "net/IConnectionAccount.hpp"
#include "net/IConnectionGame.hpp"
#include "net/IConnectionUi.hpp"
#include "net/PopupCheckConnection.hpp"
#include "net/RSAManager.hpp"
#include "net/ServerDateData.hpp"
#include "platform/app/Application.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hash.hpp"
#include "platform/crypto/TextBytes.hpp"
#include "platform/engine/Time.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/services/Services.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/web/WebRequest.hpp"

namespace pimo {

using platform::Clocks;
using platform::Log;
using Status = SecuredConnectionStatus;

namespace {

// A timer at or below this value means that no session is being counted down. It lies far below
// zero, so a running timer that overshoots slightly is still told apart from it.
constexpr float kNoSessionTimer = -1000.0f;

// The account sync depends on these requests, so they must not wait for it; otherwise each would
// wait for the other for ever.
bool IsSyncExempt(std::string_view path) { return path == "user/load" || path == "guest/log_in"; }

// A bound belongs to the range above it: 999.9 gives <1s, 1000 gives 1-5s and 30000 gives >30s.
std::string_view TimeRange(double milliseconds) {
    if (milliseconds < 1000) return "<1s";
    if (milliseconds < 5000) return "1-5s";
    if (milliseconds < 10000) return "5-10s";
    if (milliseconds < 20000) return "10-20s";
    if (milliseconds < 30000) return "20-30s";
    return ">30s";
}

// Empty text counts as blank too, since all_of holds for an empty range. The test takes the space
// and the codes 9 to 13, and does not depend on the locale.
bool IsBlankText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

const SecuredConnectionManager::ResultHandler SecuredConnectionManager::DefaultConnectionSuccessHandler =
    [](const Value&) { PimoDebugger::Print("SecuredConnectionManager: request succeeded (result not used)"); };

SecuredConnectionManager::SecuredConnectionManager() {
    const ConnectionSettings& settings = ConnectionSettings::Active();
    _serverURL = settings.serverURL;
    _devserverURL = settings.devServerURL;
}

// Copies the settings only. Members not listed here, such as the session timer, the popup and the
// ongoing requests, start as in a new object, so a copy does not take over another manager's
// session or requests.
SecuredConnectionManager::SecuredConnectionManager(const SecuredConnectionManager& other)
    : Component(other),
      devServer(other.devServer),
      _sessionLength(other._sessionLength),
      _printLogs(other._printLogs),
      _authCooldown(other._authCooldown),
      _authTimeout(other._authTimeout),
      _devserverURL(other._devserverURL),
      _serverURL(other._serverURL) {}

void SecuredConnectionManager::Awake() {
    // The latest manager to wake is the one that Request uses. The authentication status is static
    // and outlives a manager, so it is reset for the new one, which has not made an exchange yet.
    s_instance = this;
    SetAuthenticationStatus(AuthenticationStatus::NotSecured);
}

void SecuredConnectionManager::OnDestroy() {
    // An older manager destroyed after its successor woke must leave the successor's pointer in
    // place.
    if (s_instance == this) s_instance = nullptr;
}

void SecuredConnectionManager::Update() {
    if (_sessionTimer <= kNoSessionTimer) return;
    // With 0.01 s left and a frame of 0.016 s the timer goes to -0.006, and the next Update ends
    // the session. Writing kNoSessionTimer makes this happen once per session.
    if (_sessionTimer <= 0.0f) {
        _sessionTimer = kNoSessionTimer;
        SetAuthenticationStatus(AuthenticationStatus::NotSecured);
        Print("SecuredConnectionManager: the session has run out");
    } else {
        _sessionTimer -= platform::Time::deltaTime();
    }
}

void SecuredConnectionManager::Print(std::string_view line) const {
    if (_printLogs) PimoDebugger::Print(line);
}

void SecuredConnectionManager::SetMaingameManager(IConnectionGame& mainGameManager) {
    _mainGameManager = &mainGameManager;
    if (IConnectionUi* ui = mainGameManager.uiManager()) _popup = ui->GetConnectingPopup();
}

// Looks for the popup again on each call until one is found, because the screens may not exist yet
// when the game manager is set. The result can still be null, so callers test it.
PopupCheckConnection* SecuredConnectionManager::FetchPopup() {
    if (!_popup) {
        IConnectionUi* ui = _mainGameManager ? _mainGameManager->uiManager() : nullptr;
        if (!ui) ui = SecuredConnectionRequest::uiManager;
        if (ui) _popup = ui->GetConnectingPopup();
    }
    return _popup.get();
}

// --- status and flags ---------------------------------------------------------------

void SecuredConnectionManager::SetAuthenticationStatus(AuthenticationStatus status) {
    // Setting the same status again raises nothing. The field changes before the event, so a
    // listener that reads it sees the new value; the three setters below keep the same order.
    if (s_authenticationStatus == status) return;
    s_authenticationStatus = status;
    AuthenticationStatusChanged.Raise(s_instance);
}

void SecuredConnectionManager::SetInternetReachable(bool value) {
    if (s_internetReachable == value) return;
    s_internetReachable = value;
    InternetReachabilityChanged.Raise(s_instance);
}

void SecuredConnectionManager::SetServerReachable(bool value) {
    if (s_serverReachable == value) return;
    s_serverReachable = value;
    ServerReachabilityChanged.Raise(s_instance);
}

void SecuredConnectionManager::SetInternetAndServerReachable(bool value) {
    if (s_internetAndServerReachable == value) return;
    s_internetAndServerReachable = value;
    ConnectionStatusChanged.Raise(s_instance);
}

void SecuredConnectionManager::ResetStaticState() {
    // Assigned directly and not through the setters, so no change event is raised.
    s_authenticationStatus = AuthenticationStatus::NotSecured;
    s_internetReachable = false;
    s_serverReachable = false;
    s_internetAndServerReachable = false;
    s_authoritativeServerDate = platform::DateTime::MinValue();
}

// --- requests -------------------------------------------------------------------------

void SecuredConnectionManager::Request(RequestPtr request, bool runInBackground, bool showNoConnectionPopup) {
    if (!request) return;
    SecuredConnectionManager* manager = s_instance;
    // The routine needs an active manager to run on. Without one the request ends here, with its
    // error handler called before Completed, the same order as at the end of RunRequest.
    if (!manager || !manager->gameObject().activeInHierarchy()) {
        Log::Error("No SecuredConnectionManager exists in the scene; " + request->path() + " is not sent");
        request->OnConnectionError();
        request->connectionStatus = Status::Completed;
        return;
    }
    NewConnectionRequested.Raise(manager);
    manager->StartRoutine(manager->RunRequest(std::move(request), runInBackground, showNoConnectionPopup));
}

platform::Routine SecuredConnectionManager::RunRequest(RequestPtr request, bool runInBackground,
                                                       bool showNoConnectionPopup) {
    // The coroutine keeps its request parameter for as long as it runs, which keeps this reference
    // valid across the waits.
    SecuredConnectionRequest& r = *request;
    const bool isAuth = r.path() == kAuthPath;

    // The connecting popup holds this request's text until it ends.
    platform::Weak<PopupCheckConnection> popup = FetchPopup();
    int popupIndex = 0;
    if (PopupCheckConnection* p = popup.get()) {
        const std::string text = r.displayMessage() == LangID::LABEL_GENERAL_CONNECTING
                                     ? SecuredConnectionRequest::LanguageText(LangID::LABEL_GENERAL_CONNECTING)
                                     : r.displayMessage();
        // This call and AddPopup have their counterparts after the loop: RemoveConnectingText with
        // this index, and RemovePopup. The loop is left by break and not by co_return, so that
        // they are reached on success, failure and interruption alike.
        popupIndex = p->AddConnectingText(text);
        p->AddPopup();
        if (!runInBackground) p->Show();
    }

    // StopAllConnections and StopConnectionByPath find the request through this list, so it is
    // entered before the first wait.
    _ongoingRequests.push_back(request);
    int attempt = 0;
    while (true) {
        // The session first (the exchange itself is exempt).
        if (s_authenticationStatus != AuthenticationStatus::Secured && !isAuth) {
            // The first request to find no session starts the exchange; others that arrive while
            // it runs wait for the same one.
            if (s_authenticationStatus != AuthenticationStatus::InAttempt)
                StartRoutine(Authenticate(request, true, true));
            co_await platform::WaitWhile([] { return s_authenticationStatus == AuthenticationStatus::InAttempt; });
            // An interrupted request keeps its interruption and is not sent.
            if (r.connectionIsInterrupted) break;
            // No jump is needed after this failure. Without a session the sync step and the
            // transfer are both skipped, and the end of the loop decides whether to try again.
            if (s_authenticationStatus == AuthenticationStatus::NotSecured)
                r.Fail(Status::NotAuthenticated, ") : Abort - Failed to authenticate communication\n");
        }
        // Then the account's log-in and sync (their own requests are exempt).
        if (s_authenticationStatus == AuthenticationStatus::Secured &&
            IConnectionAccount::Current().syncStatus() != AccountSyncStatus::Synced && !IsSyncExempt(r.path())) {
            IConnectionAccount& account = IConnectionAccount::Current();
            // A sync already under way is joined, not started a second time.
            if (account.syncStatus() != AccountSyncStatus::AttemptingSync) account.StartSync();
            co_await platform::WaitWhile([] {
                return IConnectionAccount::Current().logStatus() == AccountLogStatus::AttemptingLogin ||
                       IConnectionAccount::Current().syncStatus() == AccountSyncStatus::AttemptingSync;
            });
            if (r.connectionIsInterrupted) break;
            // While the session is still in place, refusedForSession stays false below, so a
            // failed sync ends the request after this pass.
            if (IConnectionAccount::Current().syncStatus() == AccountSyncStatus::NotSynced)
                r.Fail(Status::NotSynced, ") : Abort - Failed to sync account data\n");
        }
        // Then the transfer.
        const bool ready = isAuth || (s_authenticationStatus == AuthenticationStatus::Secured &&
                                      (IsSyncExempt(r.path()) ||
                                       IConnectionAccount::Current().syncStatus() == AccountSyncStatus::Synced));
        // Tells a request that never left from one whose session ended while it was out. If Update
        // ends the session during a transfer, sent is true and the loss alone does not cause a
        // second sending.
        bool sent = false;
        if (ready && !r.connectionIsInterrupted) {
            // Stands for a time not measured. It stays at -1 when sealing fails or when Transfer
            // finds no internet connection.
            r.connectionTimeMs = -1.0;
            // Set before Transfer starts, because Transfer can finish before the wait below
            // begins; setting it later would overwrite the outcome.
            r.connectionStatus = Status::WaitingForResponse;
            r.connectionAttemptUtcTime = Clocks::UtcNow();
            // Every attempt is sealed afresh, under the session it is sent in; its reply is
            // opened under that same session, whatever exchange happens meanwhile.
            r.RemoveFinalizeAdditions();
            SealedUnder sealedUnder{_secretKey, _sessionID};
            if (std::optional<CryptoFailure> failure = r.Finalize(sealedUnder.key, sealedUnder.sessionID)) {
                r.Fail(Status::CorruptedDataError, ") - Corrupt : Encryption process failed \n" + failure->message);
                Print("SecuredConnectionManager: " + r.path() + " could not be sealed: " + failure->message);
            } else {
                sent = true;
                // The handle lets Interrupt stop the transfer. The wait below watches the status
                // and not the routine, so it also ends when Interrupt fails the request. In
                // return, Transfer must leave a status other than WaitingForResponse on every way
                // out.
                r.connectionLoadRoutine = StartRoutine(Transfer(request, std::move(sealedUnder)));
                co_await platform::WaitWhile([&r] { return r.connectionStatus == Status::WaitingForResponse; });
            }
        }
        // Again only when nothing reached the server, or the server refused the attempt's
        // session: a reply that arrived (a success, or any other outcome the server may
        // have acted on) ends the request, so no applied request is sent twice.
        if (isAuth) break;
        // Counts the finished passes. After the first and the second another may follow, so a
        // request gets three passes at most, each with its own session and sync check.
        ++attempt;
        const bool refusedForSession =
            r.connectionStatus == Status::ExpiredTokenError ||
            (!sent && s_authenticationStatus != AuthenticationStatus::Secured);
        if (attempt <= 2 && !r.connectionIsInterrupted && refusedForSession) continue;
        break;
    }

    // Taken off the list before the handlers run, so a handler that stops all connections does not
    // interrupt this finished request.
    std::erase(_ongoingRequests, request);
    // Asked for again, because the popup may have been destroyed during the waits.
    PopupCheckConnection* p = popup.get();
    if (p) p->RemoveConnectingText(popupIndex);
    ResponseReceived.Raise(this);
    if (r.connectionStatus == Status::ResponseReceivedSuccessfully) {
        if (p) p->RemovePopup(false);
        r.OnConnectionSuccess();
        Report(r);
    } else {
        // The report is drawn from connectionStatus, so it has to be made before Completed
        // replaces the outcome.
        Report(r);
        // The argument is true only for a foreground request whose caller asked for the
        // no-connection popup.
        if (p) p->RemovePopup(!runInBackground && showNoConnectionPopup);
        // The server may have taken or given what the reply would have told: its figures
        // come first, before anything else is sent.
        if (SecuredConnectionRequest::IsPayingPath(r.path()) && r.OutcomeUnknown()) {
            Log::Info("SecuredConnectionManager: the outcome of " + r.path() + " (" +
                      std::string(ConnectionReportStatusText(r.connectionStatus).value_or("?")) +
                      ") is unknown; the account syncs again");
            IConnectionAccount::Current().Resync();
        }
        r.OnConnectionError();
    }
    // Must come last, since it replaces the outcome. Authenticate waits for this value, and by
    // then the reply has been processed and the handler has run.
    r.connectionStatus = Status::Completed;
    ConnectionCompleted.Raise(this);
}

platform::Routine SecuredConnectionManager::Transfer(RequestPtr request, SealedUnder sealedUnder) {
    SecuredConnectionRequest& r = *request;
    // The development address replaces the stored one, so later transfers of this manager use it
    // as well.
    if (devServer) _serverURL = _devserverURL;

    // Checked before anything is sent. With no network the server counts as unreachable too, so
    // all three flags drop together.
    if (platform::Application::internetReachability() == platform::NetworkReachability::NotReachable) {
        SetInternetReachable(false);
        SetServerReachable(false);
        SetInternetAndServerReachable(false);
        r.Fail(Status::NoInternet, ") : Abort - No Internet connection");
        co_return;
    }

    const std::string url = r.Url(_serverURL);
    std::shared_ptr<platform::WebRequest> web = r.protocolType() == ProtocolType::GET
                                                    ? platform::WebRequest::Get(url)
                                                    : platform::WebRequest::Post(url, r.postData());
    // The time-out is in seconds, while the times measured below are in milliseconds, hence the
    // factors of 1000.
    web->SetTimeout(r.timeOut());
    platform::WebRequest& done = co_await web->Send();

    double milliseconds = (Clocks::UtcNow() - r.connectionAttemptUtcTime).TotalMilliseconds();
    // A transfer the transport cut at its time-out took at least that long, whatever
    // the calendar clock did meanwhile.
    if (done.timedOut()) milliseconds = std::max(milliseconds, done.elapsedSeconds() * 1000.0);
    r.connectionTimeMs = milliseconds;

    // Read again, because the connection can change while the transfer is out.
    const bool internet = platform::Application::internetReachability() != platform::NetworkReachability::NotReachable;
    SetInternetReachable(internet);
    if (done.result() != platform::WebResult::None) {
        SetServerReachable(false);
        SetInternetAndServerReachable(false);
        // With a time-out of 10 s, a failure after 10000 ms counts as a time-out and one after 300
        // ms as a network error.
        if (milliseconds >= r.timeOut() * 1000.0)
            r.Fail(Status::TimeOutError, ") : Error - Connection timed out\n" + done.error());
        else
            r.Fail(Status::NetworkError, ") : Error - HTTP/Network error\n" + done.error());
    } else {
        // A reply that the transport delivered proves the server reachable, even if
        // ProcessResponse then rejects its content.
        SetServerReachable(true);
        SetInternetAndServerReachable(internet);
        ProcessResponse(r, done.text(), sealedUnder);
    }
}

bool SecuredConnectionManager::ProcessResponse(SecuredConnectionRequest& request, const std::string& responseText,
                                               const SealedUnder& sealedUnder) {
    // A reply of nothing, null or {} carries no data; anything else must be an object.
    std::optional<platform::json::JsonValue> parsed;
    // Blank text leaves parsed empty, so it ends as NullMetadataError together with null and {}
    // and is not reported as broken JSON.
    if (!IsBlankText(responseText)) {
        parsed = platform::json::ParseJson(responseText);
        if (!parsed) {
            request.FailCorrupted(CryptoFailure::Of(CryptoFailureKind::Json, "The reply is not JSON"));
            return false;
        }
    }
    if (!parsed || parsed->is_null() || (parsed->is_object() && parsed->empty())) {
        request.Fail(Status::NullMetadataError, ") - Error : Response data is either null or empty");
        return false;
    }
    if (!parsed->is_object()) {
        request.FailCorrupted(CryptoFailure::Of(CryptoFailureKind::Json, "The reply is not a JSON object"));
        return false;
    }
    const platform::json::Dictionary* reply = &*parsed;

    // Only POST replies are read for a code; a GET reply, such as the server time, goes straight
    // to the steps below. Codes from 1 upwards pass and lower ones are refusals.
    if (request.protocolType() == ProtocolType::POST) {
        request.connectionResponseCode = Extensions::GetInt(*reply, "code");
        request.connectionResponseMessage = reply->contains("message") ? Extensions::GetString(*reply, "message") : "";
        if (request.connectionResponseCode < 1) {
            if (request.connectionResponseCode == -300) {
                // The server declared the session token expired: a new session, and the
                // next attempt is sealed afresh. A refusal of a session already replaced
                // leaves the newer one alone.
                if (sealedUnder.sessionID == _sessionID && s_authenticationStatus == AuthenticationStatus::Secured)
                    SetAuthenticationStatus(AuthenticationStatus::NotSecured);
                // RunRequest takes this status as leave to get a session and send the request
                // again, within its limit of passes.
                request.connectionStatus = Status::ExpiredTokenError;
                request.RemoveFinalizeAdditions();
                return false;
            }
            // Any other refusal ends the reply here. This one message instead starts the account
            // popup, and the reply still goes through the steps that follow.
            if (request.connectionResponseMessage != "ID Not Match!") {
                request.FailNegativeCode();
                return false;
            }
            StartRoutine(StartShowIDNotMatchPopUp());
        }
    }

    // Has to come before the verification test. The exchange is built with VerificationType::None,
    // and that branch would report success without storing a session.
    if (request.path() == kAuthPath) return ProcessAuthResponse(request, *reply);
    if (request.responseVerificationType() == VerificationType::None) {
        request.connectionStatus = Status::ResponseReceivedSuccessfully;
        // The whole reply is passed on as one JSON string and not as an object, so a handler such
        // as OnResultCheckServerTime parses it itself.
        request.connectionResponseObject = platform::json::JsonValue(responseText);
        return true;
    }
    return request.VerifyResponse(*reply, sealedUnder.key, sealedUnder.sessionID, _jwsKey);
}

// --- secured session --------------------------------------------------------------------

platform::Routine SecuredConnectionManager::Authenticate(RequestPtr request, bool runInbackground,
                                                         bool useConnectionCooldown) {
    // Only one exchange may run at a time, because _authTimestamp and _authAttempt are shared
    // members. A second one would change the time stamp from which the key for the first reply is
    // derived.
    if (s_authenticationStatus == AuthenticationStatus::InAttempt) co_return;
    // With a cooldown of 10 s and the last exchange started 4 s ago, this returns with the status
    // still NotSecured, and the waiting request fails as not authenticated. The repeats in the
    // loop below do not pass through this test.
    if (useConnectionCooldown && (Clocks::UtcNow() - _lastAuthAttemptUtcTime).TotalSeconds() < _authCooldown) {
        Print("SecuredConnectionManager: session exchange for " + (request ? request->path() : std::string()) +
              " refused, the last one started less than " + std::to_string(_authCooldown) + " s ago");
        co_return;
    }
    // From here on, each way out has to leave the status at NotSecured or Secured, because
    // requests in RunRequest wait for as long as it is InAttempt.
    SetAuthenticationStatus(AuthenticationStatus::InAttempt);
    _authAttempt = 0;

    const ConnectionSettings& settings = ConnectionSettings::Active();
    const std::optional<platform::RsaPublicKey> serverKey =
        RSAManager::CreateRsaProviderFromPublicKey(settings.serverPublicKey);
    if (!serverKey) {
        // With no key at all the settings said so once at start; an offline game retries quietly.
        if (settings.serverPublicKey.empty())
            Print("SecuredConnectionManager: no server public key is configured; no session can be set up");
        else
            Log::Error("SecuredConnectionManager: the configured server public key is not an RSA SubjectPublicKeyInfo; "
                       "no session can be set up");
        SetAuthenticationStatus(AuthenticationStatus::NotSecured);
        co_return;
    }

    while (true) {
        // Counts the exchanges that brought no session: at 0, 1 and 2 another one is sent, and at
        // 3 the routine gives up.
        if (_authAttempt >= 3) {
            SetAuthenticationStatus(AuthenticationStatus::NotSecured);
            co_return;
        }
        _lastAuthAttemptUtcTime = Clocks::UtcNow();
        // Adds one dot per exchange already tried, so the first message has none and the third has
        // two.
        const std::string message = SecuredConnectionRequest::LanguageText(LangID::LABEL_GENERAL_CONNECTION_AUTHENTICATING) +
                                    std::string(static_cast<std::size_t>(_authAttempt), '.');
        // Kept in a member because ProcessAuthResponse needs the very same number to derive the
        // key that opens the reply. Each exchange takes a new one.
        _authTimestamp = Extensions::UnixSeconds(Clocks::UtcNow());
        const std::string uid = platform::Application::deviceUniqueIdentifier();
        // The parts are joined without separators, so their order counts: for the stamp 1700000000
        // and the device id abc, the hashed text is 1700000000, the exchange word, 1 and abc in a
        // row.
        const std::string digest =
            EncryptionManager::GetMd5Hash(std::to_string(_authTimestamp) + settings.exchangeWord + "1" + uid);
        platform::json::JsonValue body = platform::json::JsonValue::object();
        body["t"] = _authTimestamp;
        body["u"] = uid;
        body["g"] = 1;
        body["a"] = digest;
        // OAEP with SHA-1 takes up 42 bytes of the key size, so a 2048-bit key seals at most 214
        // bytes. The JSON body, device id included, has to fit in that room.
        const std::optional<platform::Bytes> sealed =
            serverKey->EncryptOaepSha1(platform::TextBytes::View(platform::json::WriteJson(body)));
        if (!sealed) {
            Log::Error("SecuredConnectionManager: the session exchange could not be sealed");
            SetAuthenticationStatus(AuthenticationStatus::NotSecured);
            co_return;
        }

        // Built without session encryption or verification, since no session key exists yet and
        // the body is already sealed with the server's RSA key.
        RequestPtr exchange = SecuredConnectionRequest::Create(std::string(kAuthPath));
        exchange->SetConnectionProtocolType(ProtocolType::POST)
            .SetConnectionTimeOut(_authTimeout)
            .SetDisplayMessage(message)
            .SetVerificationType(VerificationType::None, VerificationType::None)
            .SetEncryption(false, false)
            .AddParameter("txt", platform::Base64::Encode(*sealed), false)
            .Build();
        Request(exchange, runInbackground, _authAttempt > 1);
        // Request also sets Completed when it finds no active manager, so this wait ends on that
        // path too.
        co_await platform::WaitUntil([&exchange] { return exchange->connectionStatus == Status::Completed; });

        // An interrupted exchange ends the routine at once, while one that merely failed is tried
        // again.
        if (exchange->connectionIsInterrupted) {
            SetAuthenticationStatus(AuthenticationStatus::NotSecured);
            co_return;
        }
        // ProcessAuthResponse sets this status while the exchange runs, so a session that is in
        // place here came with the reply.
        if (s_authenticationStatus == AuthenticationStatus::Secured) co_return;
        ++_authAttempt;
    }
}

bool SecuredConnectionManager::ProcessAuthResponse(SecuredConnectionRequest& request,
                                                   const platform::json::Dictionary& reply) {
    const ConnectionSettings& settings = ConnectionSettings::Active();
    const platform::json::JsonValue* sealed = platform::json::Find(reply, "txt");
    // The same server key serves both directions: its DER form seals the exchange in Authenticate,
    // and its PEM form opens the block that the server made with the private key.
    CryptoResult<std::string> opened = RSAManager::RsaDecryptWithPublic(
        sealed ? platform::json::ValueText(*sealed) : std::string(), settings.ServerPublicKeyPem());
    if (!opened.ok()) {
        request.FailCorrupted(opened.failure);
        return false;
    }
    std::string inner = std::move(*opened.value);
    // Removes every backslash, so text with escaped quotes parses as plain JSON and a\/b becomes
    // a/b. No value read below can therefore contain a backslash.
    std::erase(inner, '\\');
    const std::optional<platform::json::Dictionary> members = platform::json::ParseDictionary(inner);
    if (!members) {
        request.FailCorrupted(CryptoFailure::Of(CryptoFailureKind::Json, "The exchange reply is not a JSON object"));
        return false;
    }
    std::string values[4];
    const char* names[4] = {"sess_id", "tag", "iv", "txt"};
    // All four members must be present as strings. Their positions matter: index 0 is used as the
    // session id, and 1 to 3 are passed to Decrypt in that order.
    for (int i = 0; i < 4; ++i) {
        const platform::json::JsonValue* value = platform::json::Find(*members, names[i]);
        if (!value || !value->is_string()) {
            request.FailCorrupted(
                CryptoFailure::Of(CryptoFailureKind::Json, std::string("The exchange reply lacks \"") + names[i] + "\""));
            return false;
        }
        values[i] = value->get<std::string>();
    }
    const std::string& sessionId = values[0];

    // The key that wraps the session key: SHA-256 of {"g":1,"u":<device id>,"t":<time stamp>}.
    platform::json::JsonValue derivation = platform::json::JsonValue::object();
    // The digest is taken over the written JSON text, so a change to a name, a value or the member
    // order gives another key, and the session key no longer opens.
    derivation["g"] = 1;
    derivation["u"] = platform::Application::deviceUniqueIdentifier();
    derivation["t"] = _authTimestamp;
    platform::Bytes derivationKey = platform::Hash::Sha256(platform::json::WriteJson(derivation));
    // Keeps the first 16 of the 32 digest bytes, the size of an AES-128 key.
    derivationKey.resize(16);

    CryptoResult<platform::Bytes> key =
        AESManager::Decrypt(values[1], values[2], values[3], sessionId, platform::Base64::Encode(derivationKey));
    if (!key.ok()) {
        request.FailCorrupted(key.failure);
        return false;
    }
    // Stored only after the checks above have passed, so a failed exchange leaves the former
    // values alone. They must be in place before the status becomes Secured, because that raises
    // an event and releases the requests that seal with them.
    _sessionID = sessionId;
    _secretKey = platform::TextBytes::ToString(*key.value);
    _jwsKey = settings.tokenKey;
    SetAuthenticationStatus(AuthenticationStatus::Secured);
    // Starts the countdown in Update afresh, replacing whatever an earlier session had left.
    _sessionTimer = _sessionLength;

    request.connectionStatus = Status::ResponseReceivedSuccessfully;
    request.connectionResponseObject = platform::json::JsonValue("Authentication success : " + request.connectionResponseMessage);
    return true;
}

// --- interruption and the account mismatch -------------------------------------------

void SecuredConnectionManager::Interrupt(SecuredConnectionRequest& request) {
    // Leaves the rest to the request's own RunRequest: it wakes on the changed status, does not
    // try again because of the flag, then clears the popup text and calls the error handler.
    request.Fail(Status::InterruptionError, ") : Interrupted");
    request.connectionIsInterrupted = true;
    // The transfer is stopped so that a late reply cannot replace the interruption with another
    // outcome.
    if (request.connectionLoadRoutine.IsRunning()) StopRoutine(request.connectionLoadRoutine);
}

platform::Routine SecuredConnectionManager::StopAllConnections() {
    // Walks a copy, so that entries may leave the list meanwhile without upsetting the loop.
    const std::vector<RequestPtr> ongoing = _ongoingRequests;
    for (const RequestPtr& request : ongoing) Interrupt(*request);
    if (_mainGameManager && _mainGameManager->isInitializing()) co_return;

    auto ui = [this] { return _mainGameManager ? _mainGameManager->uiManager() : SecuredConnectionRequest::uiManager; };
    IConnectionUi* screens = ui();
    // A blocker screen that is already up is left alone, because the code below would otherwise
    // hide it one frame later.
    if (!screens || !screens->HasBlockerScreen() || screens->IsBlockerScreenShown()) co_return;
    screens->ShowBlockerScreen();
    co_await platform::NextFrame();
    // Looked up again, since the screens may have gone during the frame.
    if ((screens = ui())) screens->HideBlockerScreen();
}

void SecuredConnectionManager::StopConnectionByPath(std::string_view path) {
    SecuredConnectionManager* manager = s_instance;
    if (!manager) return;
    // Interrupts each ongoing request whose path matches exactly, not just the first one found.
    const std::vector<RequestPtr> ongoing = manager->_ongoingRequests;
    for (const RequestPtr& request : ongoing)
        if (request->path() == path) manager->Interrupt(*request);
}

void SecuredConnectionManager::StopConnection() { StopAllRoutines(); }

void SecuredConnectionManager::ShowIDNotMatchPopup() { StartRoutine(StartShowIDNotMatchPopUp()); }

platform::Routine SecuredConnectionManager::StartShowIDNotMatchPopUp() {
    // The mismatch can be reported while the game is still initializing. Stopping the connections
    // and showing the popup both wait until that is over.
    co_await platform::WaitWhile([this] { return _mainGameManager && _mainGameManager->isInitializing(); });
    if (PopupCheckConnection* popup = FetchPopup()) popup->Hide();
    StartRoutine(StopAllConnections());

    IConnectionUi* ui = _mainGameManager ? _mainGameManager->uiManager() : SecuredConnectionRequest::uiManager;
    if (!ui) {
        Log::Warning("SecuredConnectionManager: the account is in use on another device, and no screen can say so");
        co_return;
    }
    PopupInitialization content;
    content.title = SecuredConnectionRequest::LanguageText(LangID::LABEL_TITLE_OOPS);
    content.message = SecuredConnectionRequest::LanguageText(LangID::LABEL_SETTING_GOOGLE_ACCOUNT_DETECTED);
    content.expression = PopupExpression::Shocked;
    content.dimmerBehavior = PopupDimmerBehavior::None;
    content.hidePositiveButton = false;
    // Leaves OK as the only button, so the popup's one choice is the sign-out and restart below.
    content.hideNegativeButton = true;
    content.positiveButtonText = LangID::LABEL_GENERAL_OK;
    content.negativeButtonText = LangID::LABEL_GENERAL_NO;
    // Captures the game and not this manager, so the click does not need the manager to exist any
    // more. The sign-out is called ahead of the restart.
    content.onPositiveClick = [game = _mainGameManager] {
        platform::Services::games().SignOut();
        if (game) game->RestartGame(0);
    };
    if (!ui->ShowDeviceForceLogoutPopup(content))
        Log::Warning("SecuredConnectionManager: no device-logout popup to show");
}

// --- analytics and server time -------------------------------------------------------

void SecuredConnectionManager::Report(const SecuredConnectionRequest& request) const {
    // A status that has no report text sends no event at all.
    const std::optional<std::string_view> status = ConnectionReportStatusText(request.connectionStatus);
    if (!status) return;
    // Stays empty while there is no player session, so requests made before log-in are reported
    // too, without a country.
    std::string country;
    if (_mainGameManager)
        if (PlayerSession* session = _mainGameManager->playerSession()) country = session->PlayerAccount().country;
    const double milliseconds = request.connectionTimeMs;
    // The report names the outcome, never its error text.
    platform::Analytics::CustomEvent(kAnalyticsEvent, {{"status", *status},
                                                       {"path", request.path()},
                                                       {"country", country},
                                                       {"time_ms", milliseconds},
                                                       {"time_range", TimeRange(milliseconds)}});
}

void SecuredConnectionManager::CheckServerTime() {
    auto request = SecuredConnectionRequest::Create(std::string(kServerTimePath));
    request->SetConnectionProtocolType(ProtocolType::GET)
        .SetVerificationType(VerificationType::None, VerificationType::None)
        .SetEncryption(false, false)
        .SetConnectionSuccessHandler(&OnResultCheckServerTime)
        .Build();
    // In the background the no-connection popup stays away despite the last argument, since
    // RunRequest asks for it only for foreground requests.
    Request(request, true, true);
}

void SecuredConnectionManager::CheckServerTime(bool runInBackground, bool showNoConnectionPopup,
                                               ResultHandler onSuccess, ResultHandler onError, int timeOut) {
    auto request = SecuredConnectionRequest::Create(std::string(kServerTimePath));
    request->SetConnectionProtocolType(ProtocolType::GET)
        .SetVerificationType(VerificationType::None, VerificationType::None)
        .SetEncryption(false, false)
        .SetConnectionTimeOut(timeOut)
        .SetConnectionErrorHandler(std::move(onError))
        .SetConnectionSuccessHandler([onSuccess = std::move(onSuccess)](const Value& result) {
            // The server date is updated first, so the caller's handler can already read it. That
            // handler runs even when the reply held no readable date and the former one was kept.
            OnResultCheckServerTime(result);
            if (onSuccess) onSuccess(result);
        })
        .Build();
    Request(request, runInBackground, showNoConnectionPopup);
}

void SecuredConnectionManager::OnResultCheckServerTime(const Value& obj) {
    // The value is the raw reply text that ProcessResponse wrapped in a JSON string, so it is
    // unwrapped and parsed here.
    const std::optional<ServerDateData> data = platform::json::FromJson<ServerDateData>(platform::json::ValueText(obj));
    if (!data) {
        Log::Warning("SecuredConnectionManager: the server time reply does not read; the server date is kept");
        return;
    }
    const std::optional<platform::DateTime> date = platform::DateTime::Parse(data->humantime);
    if (!date) {
        Log::Warning("SecuredConnectionManager: the server time \"" + data->humantime +
                     "\" is not a date; the server date is kept");
        return;
    }
    // Reached only when both the JSON and the date in it could be read, so a bad reply never
    // resets a date obtained earlier.
    s_authoritativeServerDate = *date;
}

}  // namespace pimo
