/*
 * Carries requests to the game server and turns each outcome into one ConnectionStatus. Request
 * starts a PerformRequest routine, which shows the connecting text, waits for the account sync
 * where the path needs it, signs the parameters and then starts LoadConnection for the web
 * exchange. The two routines meet in the request's connectionStatus: PerformRequest waits until it
 * leaves WaitingForResponse, then runs the callbacks and sends the analytics report.
 * StopAllConnection uses the same field to release waiting requests. The reachability flags are
 * static, and their events are raised only when a value changes.
 */
#include "account/NewConnectionManager.hpp"

#include <algorithm>
#include <utility>

#include "account/NewAccountManager.hpp"
#include "core/GameLanguage.hpp"
#include "core/IMainGameManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "net/ConnectionSettings.hpp"
#include "net/PopupCheckConnection.hpp"
#include "net/ServerDateData.hpp"
#include "platform/app/Application.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/analytics/Analytics.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/web/WebRequest.hpp"
#include "shell/IUIManager.hpp"

namespace pimo {

using Status = ConnectionStatus;
using platform::Clocks;

namespace {

// These two paths may go out while the account is not synced; other requests have to wait for the
// sync first.
bool IsSyncExempt(std::string_view path) { return path == "user/load" || path == "guest/log_in"; }

// Each upper bound is exclusive: 1000 gives "1-5s" and 30000 gives ">30s". The -1 of a request
// that was never sent falls into "<1s".
const char* TimeRange(double milliseconds) {
    if (milliseconds < 1000) return "<1s";
    if (milliseconds < 5000) return "1-5s";
    if (milliseconds < 10000) return "5-10s";
    if (milliseconds < 20000) return "10-20s";
    if (milliseconds < 30000) return "20-30s";
    return ">30s";
}

bool Offline() { return platform::Application::internetReachability() == platform::NetworkReachability::NotReachable; }

}  // namespace

NewConnectionManager* NewConnectionManager::instance() {
    if (!s_instance) platform::Log::Error("No NewConnectionManager exists in the scene");
    return s_instance;
}

void NewConnectionManager::Awake() { s_instance = this; }

void NewConnectionManager::OnDestroy() {
    // A newer manager may already have registered itself in Awake; destroying the older one must
    // not clear that registration.
    if (s_instance == this) s_instance = nullptr;
}

// Writes the fields directly, so no reachability event is raised, and leaves s_instance alone.
void NewConnectionManager::ResetStaticState() {
    s_internetReachable = false;
    s_serverReachable = false;
    s_internetAndServerReachable = false;
    s_authoritativeServerDate = platform::DateTime::MinValue();
}

void NewConnectionManager::SetInternetReachable(bool value) {
    if (s_internetReachable == value) return;
    s_internetReachable = value;
    InternetReachabilityChanged.Raise(s_instance);
}

void NewConnectionManager::SetServerReachable(bool value) {
    if (s_serverReachable == value) return;
    s_serverReachable = value;
    ServerReachabilityChanged.Raise(s_instance);
}

void NewConnectionManager::SetInternetAndServerReachable(bool value) {
    if (s_internetAndServerReachable == value) return;
    s_internetAndServerReachable = value;
    ConnectionStatusChanged.Raise(s_instance);
}

void NewConnectionManager::SetMaingameManager(IMainGameManager& mainGameManager) {
    _mainGameManager = &mainGameManager;
    FetchPopup();
}

// Looks the popup up on first need and tries again on later calls while it is still missing.
// Returns null until both the game manager and its UI manager exist.
PopupCheckConnection* NewConnectionManager::FetchPopup() {
    if (!_popup && _mainGameManager)
        if (IUIManager* ui = _mainGameManager->uiManager()) _popup = ui->GetUI<PopupCheckConnection>(Paths::UI_POPUP_CHECK_CONNECTION);
    return _popup.get();
}

void NewConnectionManager::Request(RequestPtr request, bool runInBackground, bool showNoConnectionPopup) {
    NewConnectionManager* manager = instance();
    // A request dropped here gets neither its success nor its error callback.
    if (!request || !manager) return;
    NewConnectionRequested.Raise(manager);
    manager->StartRoutine(manager->PerformRequest(std::move(request), runInBackground, showNoConnectionPopup));
}

// The request is taken by value so that the routine shares ownership of it across its waits; the
// reference r depends on that.
platform::Routine NewConnectionManager::PerformRequest(RequestPtr request, bool runInBackground,
                                                       bool showNoConnectionPopup) {
    ConnectionTextRequest& r = *request;
    r.connectionStatus = Status::WaitingForResponse;
    r.connectionTimeMs = -1;
    int ticket = 0;
    // Held weakly because the popup can be destroyed during the waits below; it is read again
    // before the text is removed.
    platform::Weak<PopupCheckConnection> popup = FetchPopup();
    if (PopupCheckConnection* p = popup.get()) {
        std::string text = r.connectingMessage();
        // The default message is a language key and gets translated; a custom message is shown as
        // it stands.
        if (text == LangID::LABEL_GENERAL_CONNECTING && _mainGameManager)
            text = _mainGameManager->language().GetText(LangID::LABEL_GENERAL_CONNECTING);
        ticket = p->AddConnectingText(text);
        p->AddPopup();
        if (!runInBackground) p->Show();
    }
    // Listed before the sync wait, so StopAllConnection also reaches requests that have not been
    // sent yet.
    _ongoingRequests.push_back(request);

    if (NewAccountManager::syncStatus() != AccountSyncStatus::Synced && !IsSyncExempt(r.path())) {
        if (NewAccountManager* account = NewAccountManager::instance())
            StartRoutine(account->SyncAccountData(true, true, {}));
        co_await platform::WaitWhile([] {
            return NewAccountManager::logStatus() == AccountLogStatus::AttemptingLogin ||
                   NewAccountManager::syncStatus() == AccountSyncStatus::AttemptingSync;
        });
        // An interrupted request keeps the ConnectionInterrupted status that StopAllConnection
        // gave it.
        if (NewAccountManager::syncStatus() == AccountSyncStatus::NotSynced && !r.isInterrupted)
            r.connectionStatus = Status::ConnectionNotSynced;
    }
    // Signing comes after the sync wait because log-in and sync may change the guest id that goes
    // into the parameters.
    if (r.signParameters()) r.CompleteAndSignParameters(NewAccountManager::guestId(), NewAccountManager::uid());
    if (!r.isInterrupted && (IsSyncExempt(r.path()) || NewAccountManager::syncStatus() == AccountSyncStatus::Synced)) {
        r.connectionAttemptUtcTime = Clocks::UtcNow();
        if (Offline()) {
            r.connectionStatus = Status::NoInternet;
            SetInternetReachable(false);
            SetServerReachable(false);
            SetInternetAndServerReachable(false);
        } else {
            SetInternetReachable(true);
            // Loading runs as a routine of its own so that StopAllConnection can stop it alone.
            // The wait below then ends through the changed status, not through the end of that
            // routine.
            r.connectionLoadRoutine = StartRoutine(LoadConnection(request));
            co_await platform::WaitWhile([&r] { return r.connectionStatus == Status::WaitingForResponse; });
        }
        r.connectionTimeMs = (Clocks::UtcNow() - r.connectionAttemptUtcTime).TotalMilliseconds();
    }

    // Taken off the list before events and callbacks run, so a StopAllConnection started from one
    // of them no longer alters this finished request.
    std::erase(_ongoingRequests, request);
    ResponseReceived.Raise(this);
    PopupCheckConnection* p = popup.get();
    if (p) p->RemoveConnectingText(ticket);
    if (r.connectionStatus == Status::ConnectionSuccess) {
        if (p) p->RemovePopup(false);
        r.OnConnectionSuccess();
        // Reporting has to come before the status becomes Completed, for which StatusText returns
        // null and nothing would be sent. On success it follows the callback, so it reads the
        // country as the callback left it.
        Report(r);
    } else {
        Report(r);
        if (p) p->RemovePopup(showNoConnectionPopup);
        r.OnConnectionError();
    }
    r.connectionStatus = Status::Completed;
    ConnectionCompleted.Raise(this);
}

// Leaves its result in the request and runs no callbacks. connectionResultObject is filled before
// connectionStatus, since the status change is what lets PerformRequest go on.
platform::Routine NewConnectionManager::LoadConnection(RequestPtr request) {
    ConnectionTextRequest& r = *request;
    const ConnectionSettings& settings = ConnectionSettings::Active();
    const std::string base = platform::Application::isDevelopmentBuild ? settings.devServerURL : settings.serverURL;
    // No separator is put between base and path, so the configured server URL has to end with one.
    // With version 1.4.0 the path "servertime" gives "servertime?p=aos&v=1.4.0", followed by the
    // guest id.
    std::string url = base + r.path() + "?p=aos&v=" + platform::Application::version();
    if (r.path() == "servertime") url += "&g=" + NewAccountManager::guestId();
    std::shared_ptr<platform::WebRequest> web = r.protocolType() == ProtocolType::GET
                                                    ? platform::WebRequest::Get(url)
                                                    : platform::WebRequest::Post(url, r.GetPostData());
    web->SetTimeout(r.timeOut());
    platform::WebRequest& done = co_await web->Send();

    // Read again because the network may have gone while the request was under way.
    const bool internet = !Offline();
    SetInternetReachable(internet);
    if (done.result() != platform::WebResult::None) {
        SetServerReachable(false);
        SetInternetAndServerReachable(false);
        r.connectionResultObject = done.error();
        r.connectionStatus = Status::ConnectionErrorNetwork;
        co_return;
    }
    SetServerReachable(internet);
    SetInternetAndServerReachable(internet);
    r.connectionResultObject = done.text();
    // A reply whose header does not read counts as a server error (POST) or as no header (GET).
    const std::optional<ConnectionMetadata> header = platform::json::FromJson<ConnectionMetadata>(done.text());
    // A POST reply needs a header with a code above zero: code 0 ends as ConnectionErrorServer,
    // while a GET reply with the same header goes on.
    if (r.protocolType() == ProtocolType::POST && (!header || header->code <= 0)) {
        r.connectionStatus = Status::ConnectionErrorServer;
        co_return;
    }
    if (!r.signParameters()) {
        r.connectionStatus = Status::ConnectionSuccess;
        co_return;
    }
    // Only signed requests reach their validator; a rejected reply counts as corrupted although
    // the exchange itself worked.
    r.connectionStatus = r.ValidateResponse(done.text()) ? Status::ConnectionSuccess : Status::ConnectionCorrupted;
}

const char* NewConnectionManager::StatusText(const ConnectionTextRequest& request) {
    switch (request.connectionStatus) {
        case Status::ConnectionSuccess: return "connection_success";
        case Status::ConnectionInterrupted: return "interrupted";
        case Status::NoInternet: return "no_internet";
        case Status::ConnectionNotSynced: return "account_sync_error";
        case Status::ConnectionErrorNetwork:
            // timeOut is in seconds and the measured time in milliseconds: with a timeout of 6, a
            // failure at 6000 ms is "timeout_error" and one at 5999 ms is "net_error".
            return request.connectionTimeMs >= request.timeOut() * 1000.0 ? "timeout_error" : "net_error";
        case Status::ConnectionErrorServer: return "response_metadata_error";
        case Status::ConnectionCorrupted: return "signature_corrupted";
        default: return nullptr;
    }
}

// Statuses without a text send no event. The country stays empty while no game manager is set.
void NewConnectionManager::Report(const ConnectionTextRequest& request) const {
    const char* status = StatusText(request);
    if (!status) return;
    std::string country;
    if (_mainGameManager) country = _mainGameManager->playerSession().PlayerAccount().country;
    platform::Analytics::CustomEvent(kAnalyticsEvent, {{"status", status},
                                                       {"path", request.path()},
                                                       {"country", country},
                                                       {"time_ms", request.connectionTimeMs},
                                                       {"time_range", TimeRange(request.connectionTimeMs)}});
}

platform::Routine NewConnectionManager::StopAllConnection() {
    // Looping over a copy keeps the iteration valid if a request is erased from the list
    // meanwhile.
    const std::vector<RequestPtr> ongoing = _ongoingRequests;
    for (const RequestPtr& request : ongoing) {
        // The status releases a request waiting for its reply, and isInterrupted keeps one still
        // waiting for the sync from being sent. Both then finish in PerformRequest, where the
        // error callback runs.
        request->connectionStatus = Status::ConnectionInterrupted;
        request->isInterrupted = true;
        if (request->connectionLoadRoutine.IsRunning()) StopRoutine(request->connectionLoadRoutine);
    }
    IUIManager* ui = _mainGameManager ? _mainGameManager->uiManager() : nullptr;
    IChangeUI* blocker = ui ? ui->FindUI(Paths::UI_BLOCKER_SCREEN) : nullptr;
    platform::GameObject* object = IChangeUI::ObjectOf(blocker);
    // A blocker that is already visible is left alone, since the Hide below would close it for
    // whoever opened it. The routine still takes one frame.
    if (!blocker || (object && object->activeInHierarchy())) {
        co_await platform::NextFrame();
        co_return;
    }
    blocker->Show();
    co_await platform::NextFrame();
    blocker->Hide();
}

// Updates the server date only when both the JSON and its humantime parse; otherwise the earlier
// date stays. The request runs in the background but still asks for the no-connection popup on
// failure.
void NewConnectionManager::CheckServerTime() {
    auto request = std::make_shared<ConnectionTextRequest>(
        "servertime",
        [](const std::string& reply) {
            const std::optional<ServerDateData> data = platform::json::FromJson<ServerDateData>(reply);
            const std::optional<platform::DateTime> date = data ? platform::DateTime::Parse(data->humantime) : std::nullopt;
            if (date)
                s_authoritativeServerDate = *date;
            else
                platform::Log::Warning("NewConnectionManager: the server time does not read; the server date is kept");
        },
        ConnectionTextRequest::Handler{}, ProtocolType::GET, 5, false);
    Request(request, true, true);
}

}  // namespace pimo
