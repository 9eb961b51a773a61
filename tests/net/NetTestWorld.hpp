/*
 * Sets up everything a connection test needs without a screen or a real network. The environment
 * swaps the process-wide services and static state for known ones and puts them back when it goes.
 * The fixture wires popup, managers, fakes and server together, then a test configures a reply,
 * sends a request and gets back an outcome that the request's handlers fill in. Frames have to be
 * stepped before anything arrives, so a test pumps the world until the outcome is done and then
 * checks the outcome, the server's records, the analytics reports and what the fakes recorded.
 */
#pragma once
// The pieces the connection tests share: a data folder with a known device id,
// recording stand-ins for the screens and the game manager, and a headless world
// with the connection manager, the account manager and the connecting popup,
// talking to a stand-in game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/SecuredAccountManager.hpp"
#include "core/GameLanguage.hpp"
#include "core/LanguageLoader.hpp"
#include "core/PlayerSession.hpp"
#include "net/ConnectionSettings.hpp"
#include "net/IConnectionGame.hpp"
#include "net/IConnectionPopupView.hpp"
#include "net/IConnectionUi.hpp"
#include "net/PopupCheckConnection.hpp"
#include "net/SecuredConnectionManager.hpp"
#include "net/SecuredConnectionRequest.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/SystemInfo.hpp"
#include "platform/engine/Time.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/analytics/LocalEngineAnalytics.hpp"
#include "platform/services/games/LocalGamesService.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/TempFolder.hpp"
#include "platform/web/WebPump.hpp"
#include "support/HeadlessScene.hpp"
#include "support/StandInGameServer.hpp"

namespace pimo::test {

inline constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";
inline constexpr const char* kGuestId = "42";

// What the popup's parts show.
class RecordingPopupView final : public IConnectionPopupView {
public:
    void SetDimmerActive(bool active) override { dimmer = active; }
    void SetConnectingIndicatorActive(bool active) override { indicator = active; }
    void SetNoConnectionWindowActive(bool active) override { window = active; }
    // The history is kept instead of the latest text alone, because texts such as
    // "Authenticating." come and go between two checks of a test.
    void SetConnectingText(std::string_view text) override { texts.emplace_back(text); }
    void SetNoConnectionTexts(std::string_view t, std::string_view m, std::string_view ok) override {
        title = t;
        message = m;
        okText = ok;
    }
    // The static empty string gives the returned reference something to point to before any text
    // has been shown. A reference into texts holds only until the next SetConnectingText, which
    // may move the vector's storage.
    const std::string& text() const {
        static const std::string none;
        return texts.empty() ? none : texts.back();
    }

    bool dimmer = false;
    bool indicator = false;
    bool window = false;
    std::vector<std::string> texts;  // every text shown, in order
    std::string title, message, okText;
};

// Answers from plain fields that a test can set or read. The popup pointer is borrowed and stays
// null until a fixture fills it in.
class FakeConnectionUi final : public IConnectionUi {
public:
    const GameLanguage* GetLanguage() const override { return &language; }
    PopupCheckConnection* GetConnectingPopup() override { return popup; }
    bool ShowDeviceForceLogoutPopup(const PopupInitialization& content) override {
        // The whole content is stored, click handlers included, so a test can press a button by
        // calling the handler itself.
        logoutPopups.push_back(content);
        return true;
    }
    bool HasBlockerScreen() const override { return true; }
    bool IsBlockerScreenShown() const override { return blockerShown; }
    void ShowBlockerScreen() override {
        blockerShown = true;
        // Counts calls, also when the blocker is already up, while blockerShown tells the present
        // state alone.
        ++blockerShows;
    }
    void HideBlockerScreen() override { blockerShown = false; }

    GameLanguage language = LanguageLoader::Load("EN", "Lang/en");
    PopupCheckConnection* popup = nullptr;
    std::vector<PopupInitialization> logoutPopups;
    bool blockerShown = false;
    int blockerShows = 0;
};

// Stands in for the game manager. A restart is just noted with its high score, so {0} in restarts
// means one restart with a score of 0.
class FakeConnectionGame final : public IConnectionGame {
public:
    bool isInitializing() const override { return initializing; }
    PlayerSession* playerSession() override { return &session; }
    IConnectionUi* uiManager() override { return ui; }
    void RestartGame(int highScore) override { restarts.push_back(highScore); }

    bool initializing = false;
    PlayerSession session;
    IConnectionUi* ui = nullptr;
    std::vector<int> restarts;
};

// A data folder with a known device id, recording analytics and games service, and the
// class-wide connection state at its start-up values; all put back afterwards.
class NetEnvironment {
public:
    NetEnvironment() {
        // The id file is written and its folder made current before SystemInfo is reset, so that a
        // device id read from then on is kDeviceId and not one left from an earlier test.
        folder.Write(platform::SystemInfo::kDeviceIdFileName, std::string(kDeviceId) + "\n");
        platform::DataFolder::Set(folder.Path());
        platform::SystemInfo::Reset();
        auto recording = std::make_unique<platform::LocalEngineAnalytics>();
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
        // Services holds the object from then on, and the pointer here is for looking at the
        // records.
        analytics = recording.get();
        platform::Services::Set(std::move(recording));
        auto localGames = std::make_unique<platform::LocalGamesService>();
        games = localGames.get();
        platform::Services::Set(std::move(localGames));
        ResetState();
    }
    ~NetEnvironment() {
        // Runs while the services and folder settings are still the test's own. The temporary
        // folder is a member and goes after this body, so DataFolder has already let go of its
        // path by then.
        ResetState();
        ConnectionSettings::ResetActive();
        platform::Services::Reset();
        platform::Application::Reset();
        platform::DataFolder::Reset();
        platform::SystemInfo::Reset();
    }
    // A copy would reset the same process-wide state a second time when it was destroyed, under
    // the feet of a test still using it.
    NetEnvironment(const NetEnvironment&) = delete;
    NetEnvironment& operator=(const NetEnvironment&) = delete;

    // The "secure_connection_report" events so far.
    std::vector<platform::AnalyticsParams> Reports() const {
        std::vector<platform::AnalyticsParams> reports;
        for (const platform::AnalyticsRecord& event : analytics->events())
            if (event.name == SecuredConnectionManager::kAnalyticsEvent) reports.push_back(event.params);
        // The result is a copy in recording order. It does not grow with later events, so a test
        // calls again after each request.
        return reports;
    }
    // Gives a marker instead of failing, so a wrong name or type shows up in the message of the
    // comparing EXPECT_EQ. A number such as "time_ms" comes back as "<not text>".
    static std::string Text(const platform::AnalyticsParams& params, std::string_view name) {
        const platform::AnalyticsValue* value = params.Find(name);
        if (!value) return "<missing>";
        if (const auto* text = std::get_if<std::string>(&value->value())) return *text;
        return "<not text>";
    }

    TempFolder folder;
    platform::LocalEngineAnalytics* analytics = nullptr;
    platform::LocalGamesService* games = nullptr;

private:
    static void ResetState() {
        SecuredConnectionManager::ResetStaticState();
        SecuredAccountManager::ResetStaticState();
        // This static points at a fixture's own ui object, so it must not outlive the test.
        SecuredConnectionRequest::uiManager = nullptr;
        // A test that stops game time and then fails would otherwise leave the next one with a
        // clock that stands still.
        platform::Time::SetTimeScale(1.0f);
    }
};

// How one request ended, as its handlers saw it.
struct Outcome {
    // Counters instead of flags, so that a handler called twice, or both handlers called, fails a
    // test that expects exactly one call.
    int successCalls = 0;
    int errorCalls = 0;
    SecuredConnectionRequest::Value result;
    bool done() const { return successCalls + errorCalls > 0; }
    // An error text is returned bare for direct comparison, while another value is written out as
    // JSON so that it can be printed in a failure message.
    std::string text() const { return result.is_string() ? result.get<std::string>() : platform::json::WriteJson(result); }
};

// The connection manager, the account manager (logged in as guest 42 and synced) and
// the connecting popup in a headless world, against a stand-in game server.
class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a server that did not start.
        ASSERT_TRUE(server.IsRunning());
        // Settings and account state go in before the components are added, so that none of them
        // starts up with other values.
        ConnectionSettings::SetActive(server.settings());
        SecuredAccountManager::SetGuestId(kGuestId);
        SecuredAccountManager::SetLogStatus(AccountLogStatus::LoggedIn);
        SecuredAccountManager::SetSyncStatus(AccountSyncStatus::Synced);

        platform::GameObject& main = world.Create("Main");
        manager = &main.AddComponent<SecuredConnectionManager>();
        account = &main.AddComponent<SecuredAccountManager>();
        platform::GameObject& popupObject = world.Create("PopupCheckConnection");
        // Switched off before the component is added, because tests read the object's active flag
        // as "the popup is on screen".
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<PopupCheckConnection>(&view);
        ui.popup = popup;
        game.ui = &ui;
        SecuredConnectionRequest::uiManager = &ui;
        manager->SetMaingameManager(game);
        world.Step();
    }

    // A request to `path` with handlers that fill the returned outcome.
    std::shared_ptr<Outcome> Send(const std::shared_ptr<SecuredConnectionRequest>& request, bool runInBackground = false,
                                  bool showNoConnectionPopup = false) {
        // Shared with both handlers, so a reply that comes late still has somewhere to write after
        // the test has let go of its own pointer.
        auto outcome = std::make_shared<Outcome>();
        request->SetConnectionSuccessHandler([outcome](const SecuredConnectionRequest::Value& result) {
            ++outcome->successCalls;
            outcome->result = result;
        });
        request->SetConnectionErrorHandler([outcome](const SecuredConnectionRequest::Value& result) {
            ++outcome->errorCalls;
            outcome->result = result;
        });
        // Coins makes no Build call, which leaves a test free to change the request first, for
        // example its time-out. A request built by the caller is left as it is.
        if (!request->isBuilt()) request->Build();
        SecuredConnectionManager::Request(request, runInBackground, showNoConnectionPopup);
        return outcome;
    }
    // A built Full request to `path` that the server answers with {"coin": 15}.
    std::shared_ptr<SecuredConnectionRequest> Coins(const std::string& path = "currency/add") {
        StandInReply reply;
        reply.payload = {{"coin", 15}};
        // The key signed here is the one the request below asks to have verified. The two lists
        // have to agree for the reply to pass as a success.
        reply.signedKeys = {"coin"};
        server.AnswerSecured(path, reply);
        auto request = SecuredConnectionRequest::Create(path);
        request->AddSignedPayload("category", "run").AddSignedPayload("amount", 15).SetResponsePayloadKeysToVerify({"coin"});
        return request;
    }
    // Frames until `done` holds, idling on the transport between frames; false after 15 s.
    bool Pump(const std::function<bool()>& done) { return PumpUntil(world, done, std::chrono::seconds(15)) != -1; }
    bool PumpUntilDone(const std::vector<std::shared_ptr<Outcome>>& outcomes) {
        return Pump([&] {
            // Waits for all outcomes, whether success or error, and an empty list counts as done.
            // Which of the two it was is for the test to check afterwards.
            for (const auto& outcome : outcomes)
                if (!outcome->done()) return false;
            return true;
        });
    }
    // One successful request, so that a session exists.
    void OpenSession() {
        // Uses a path of its own, so counts for the path under test still start at zero. It does
        // leave one exchange and two reports behind, and the exchange cool-down has begun.
        auto outcome = Send(Coins("warm/up"));
        ASSERT_TRUE(PumpUntilDone({outcome}));
        ASSERT_EQ(outcome->successCalls, 1) << outcome->text();
        ASSERT_EQ(SecuredConnectionManager::authenticationStatus(), AuthenticationStatus::Secured);
    }

    // Declaration order matters, as members are destroyed in reverse. The world and its components
    // go first, while the view, the ui and the server they point to still exist, and the
    // environment goes last.
    NetEnvironment env;
    StandInGameServer server;
    RecordingPopupView view;
    FakeConnectionUi ui;
    FakeConnectionGame game;
    HeadlessScene world;
    SecuredConnectionManager* manager = nullptr;
    SecuredAccountManager* account = nullptr;
    PopupCheckConnection* popup = nullptr;
};

}  // namespace pimo::test
