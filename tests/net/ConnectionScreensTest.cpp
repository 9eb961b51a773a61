// The connection manager with the real screen framework: the screen manager
// creates the connecting popup from its template, and the device-logout popup
// and the input blocker are the registered screens.
#include <gtest/gtest.h>

#include "net/ConnectionScreens.hpp"
#include "net/NetTestWorld.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "shell/ScreenWorld.hpp"

namespace pimo::test {
namespace {

class ConnectionScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.IsRunning());
        ConnectionSettings::SetActive(server.settings());
        SecuredAccountManager::SetGuestId(kGuestId);
        screens.CreateAll();
        // The adapter keeps working on the framework's screen manager, so it is made after
        // CreateAll. The fixture owns it; the request class and the game get plain pointers.
        adapter = std::make_unique<ConnectionScreens>(*screens.ui);
        SecuredConnectionRequest::uiManager = adapter.get();
        game.ui = adapter.get();
        platform::GameObject& main = screens.world.Create("Main");
        manager = &main.AddComponent<SecuredConnectionManager>();
        main.AddComponent<SecuredAccountManager>();
        // The game is handed over last, when both components sit on the object and its screen
        // adapter is already set.
        manager->SetMaingameManager(game);
    }
    // Registers a good answer for the path, then builds a request to it. The caller still has to
    // set the handlers and start the request.
    std::shared_ptr<SecuredConnectionRequest> Request(const std::string& path) {
        StandInReply reply;
        reply.payload = {{"coin", 15}};
        server.AnswerSecured(path, reply);
        auto request = SecuredConnectionRequest::Create(path);
        request->Build();
        return request;
    }
    // PumpUntil gives -1 when 15 s pass without the condition coming true; here that becomes
    // false, so that ASSERT_TRUE can stop the test.
    bool Pump(const std::function<bool()>& done) { return PumpUntil(screens.world, done, std::chrono::seconds(15)) != -1; }

    NetEnvironment env;
    StandInGameServer server;
    FakeConnectionGame game;
    ScreenWorld screens;
    std::unique_ptr<ConnectionScreens> adapter;
    SecuredConnectionManager* manager = nullptr;
};

TEST_F(ConnectionScreensTest, TheConnectingPopupFromItsTemplateShowsTheRequestAndItsDimmer) {
    PopupCheckConnection* popup = adapter->GetConnectingPopup();
    ASSERT_NE(popup, nullptr);
    const PopupCheckConnection::Parts& parts = popup->parts();
    ASSERT_TRUE(parts.dimmer && parts.connectingIndicator && parts.connectingText && parts.noConnectionWindow);
    EXPECT_EQ(parts.dimmer->transform().parent(), &popup->transform()) << "the parts point into the popup's own copy";
    EXPECT_FALSE(popup->gameObject().activeSelf());

    // With no waiting time the dimmer still needs a frame, hence the Step between the request and
    // the dimmer check.
    popup->_popuplessTimeOutMs = 0;  // the dimmer comes in the frame after the show
    auto request = Request("shop/buy");
    request->SetDisplayMessage("Buying the costume");
    bool done = false;
    request->SetConnectionSuccessHandler([&](const SecuredConnectionRequest::Value&) { done = true; });
    SecuredConnectionManager::Request(request, false, true);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // The request's own display message was set earlier, but the text of the session exchange has
    // already replaced it.
    EXPECT_EQ(parts.connectingText->text(), "Authenticating") << "the exchange's text is the newest";
    screens.world.Step();
    EXPECT_TRUE(parts.dimmer->activeSelf() && parts.connectingIndicator->activeSelf());
    EXPECT_FALSE(parts.noConnectionWindow->activeSelf());

    ASSERT_TRUE(Pump([&] { return done; }));
    // The success handler runs while the popup is still up. That is why there are two waits, one
    // for the answer and one for the popup to go.
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "kept for its minimum time";
    ASSERT_TRUE(Pump([&] { return !popup->gameObject().activeSelf(); }));

    // A foreground failure that asks for it ends in the no-connection window.
    StandInKnobs failing;
    failing.httpStatus = 500;
    // The knobs go in before the helper registers its answer for the same path again; the failure
    // status still applies, so the good payload never reaches the success handler.
    server.SetKnobs("shop/buy", failing);
    auto failed = Request("shop/buy");
    bool failedDone = false;
    failed->SetConnectionErrorHandler([&](const SecuredConnectionRequest::Value&) { failedDone = true; });
    SecuredConnectionManager::Request(failed, false, true);
    ASSERT_TRUE(Pump([&] { return failedDone; }));
    // The window replaces the indicator by the time the error handler has run, so no further step
    // is needed here.
    EXPECT_TRUE(parts.noConnectionWindow->activeSelf());
    EXPECT_FALSE(parts.connectingIndicator->activeSelf());
    EXPECT_EQ(popup->layout().titleText->text(), "OOPS!");
    EXPECT_EQ(popup->layout().positiveButtonText->text(), "OK");
    EXPECT_FALSE(popup->layout().negativeButtonObject->activeSelf());
    // The popup does not have to vanish within the click; the next line gives it frames to close.
    popup->layout().positiveButton->onClick().Invoke();
    ASSERT_TRUE(Pump([&] { return !popup->gameObject().activeSelf(); }));
    EXPECT_EQ(screens.gm.sounds.back(), "UI/general_pop_button");
}

TEST_F(ConnectionScreensTest, TheDeviceLogoutPopupIsTheRegisteredGenericPopup) {
    StandInKnobs elsewhere;
    // The server now reports that the account is in use elsewhere, which reaches the caller
    // through the error handler and also brings up the logout popup.
    elsewhere.idNotMatch = true;
    server.SetKnobs("shop/buy", elsewhere);
    auto request = Request("shop/buy");
    bool done = false;
    request->SetConnectionErrorHandler([&](const SecuredConnectionRequest::Value&) { done = true; });
    SecuredConnectionManager::Request(request, true, false);
    ASSERT_TRUE(Pump([&] { return done; }));

    Popup* logout = screens.ui->GetUI<Popup>(Paths::UI_POPUP_DEVICE_FORCE_LOGOUT);
    ASSERT_NE(logout, nullptr);
    EXPECT_TRUE(logout->gameObject().activeSelf());
    EXPECT_EQ(logout->layout().titleText->text(), "Oops!");
    EXPECT_EQ(logout->layout().messageText->text(), screens.gm.english.GetText("LABEL_SETTING_GOOGLE_ACCOUNT_DETECTED"));
    EXPECT_FALSE(logout->layout().negativeButtonObject->activeSelf());
    // The blocker lasts until the next step, so it must be checked before the world moves on.
    EXPECT_TRUE(adapter->IsBlockerScreenShown()) << "stopping the connections flashes the blocker";
    screens.world.Step();
    EXPECT_FALSE(adapter->IsBlockerScreenShown());

    logout->layout().positiveButton->onClick().Invoke();
    // Comparing the whole list shows that the press restarts the game exactly once, with 0 as the
    // argument.
    EXPECT_EQ(game.restarts, std::vector<int>{0});
    EXPECT_EQ(env.games->calls().back(), "SignOut");
    // Unlike the connecting popup, this one is hidden within the click, without a frame in
    // between.
    EXPECT_FALSE(logout->gameObject().activeSelf());
}

}  // namespace
}  // namespace pimo::test
