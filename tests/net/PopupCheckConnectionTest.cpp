// The connecting popup on its own: the ticket stack of texts, the holds, the delay
// before the dimmer (game time), its minimum time on screen (UTC clock) and the
// no-connection window.
#include <gtest/gtest.h>

#include "net/NetTestWorld.hpp"

namespace pimo::test {
namespace {

// Drives the popup directly, without a connection manager. Begin and End imitate what a request
// does with it at its start and finish.
class ConnectingPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::GameObject& object = world.Create("PopupCheckConnection");
        object.SetActive(false);
        popup = &object.AddComponent<PopupCheckConnection>(&view);
        SecuredConnectionRequest::uiManager = &ui;  // the language of the texts
        // With frames of 0.1 s the delay of 1000 ms is ten frames and the minimum time of 500 ms
        // is five. The step counts in the tests below rest on these two values.
        popup->_popuplessTimeOutMs = 1000;
        popup->_popupMinLifetimeMs = 500;
    }
    // Tells whether the popup object is active, which is not the same as dimmed: during the delay
    // it is active with nothing visible on it.
    bool shown() const { return popup->gameObject().activeSelf(); }
    // A request's use of the popup: its text, a hold, and Show unless in the background.
    int Begin(const std::string& text, bool background = false) {
        // The ticket is the only handle on this text, so a test has to keep it for End.
        const int ticket = popup->AddConnectingText(text);
        popup->AddPopup();
        if (!background) popup->Show();
        return ticket;
    }
    void End(int ticket, bool noConnectionWindow = false) {
        popup->RemoveConnectingText(ticket);
        // Whether the popup closes, stays or turns into the window is settled here, when a hold is
        // given back.
        popup->RemovePopup(noConnectionWindow);
    }

    NetEnvironment env;
    RecordingPopupView view;
    FakeConnectionUi ui;
    HeadlessScene world{0.1};  // 100 ms frames
    PopupCheckConnection* popup = nullptr;
};

TEST_F(ConnectingPopupTest, TheNewestTextShowsAndTheLanguageTextWhenNoneIsLeft) {
    const int a = popup->AddConnectingText("A");
    const int b = popup->AddConnectingText("B");
    const int c = popup->AddConnectingText("C");
    EXPECT_EQ(view.text(), "C");
    // B is taken from the middle of the stack, so C stays on top. Once C goes too, the text falls
    // back past the missing B to A.
    popup->RemoveConnectingText(b);
    EXPECT_EQ(view.text(), "C");
    popup->RemoveConnectingText(c);
    EXPECT_EQ(view.text(), "A");
    popup->RemoveConnectingText(a);
    EXPECT_EQ(view.text(), ui.language.GetText("LABEL_GENERAL_CONNECTING"));
    EXPECT_EQ(view.text(), "Connecting...");
    // A, B and C had tickets 0, 1 and 2, so D gets 3 even though the stack is empty. A ticket
    // given out again could let a late removal take away another request's text.
    EXPECT_EQ(popup->AddConnectingText("D"), 3) << "tickets are never reused";
}

TEST_F(ConnectingPopupTest, TheDimmerAppearsOnlyAfterItsDelayAndStaysForItsMinimumTime) {
    const int ticket = Begin("Buying");
    EXPECT_TRUE(shown());
    EXPECT_FALSE(view.dimmer || view.indicator);
    EXPECT_EQ(view.title, "OOPS!");
    EXPECT_EQ(view.okText, "OK");

    world.Step(9);  // 0.9 s of game time
    EXPECT_FALSE(view.dimmer);
    // The delay ends at 1.0 s, and 0.9 s have passed. Had this call restarted it, the dimmer would
    // still be missing after the two frames below, at 1.1 s.
    popup->Show();  // a second Show does not restart the delay
    world.Step(2);
    EXPECT_TRUE(view.dimmer && view.indicator);

    End(ticket);  // 0.1 s after the dimmer appeared: it stays until 0.5 s have passed
    EXPECT_TRUE(shown());
    // Three frames bring the dimmer to about 0.4 s on screen, still short of 0.5 s, and the two
    // after that take it past the limit.
    world.Step(3);
    EXPECT_TRUE(shown());
    world.Step(2);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(popup->isActive());
}

TEST_F(ConnectingPopupTest, TheDelayCountsGameTimeAndTheMinimumTimeTheUtcClock) {
    const int ticket = Begin("Buying");
    platform::Time::SetTimeScale(0.0f);
    // Three seconds pass on the clock but none in game time, so the whole delay is still to come
    // and needs the eleven frames below.
    world.Step(30);
    EXPECT_FALSE(view.dimmer) << "paused game time holds the dimmer back";
    platform::Time::SetTimeScale(1.0f);
    world.Step(11);
    ASSERT_TRUE(view.dimmer);

    platform::Time::SetTimeScale(0.0f);
    End(ticket);
    // Six frames are 0.6 s by the clock, more than the minimum of 0.5 s, although game time stands
    // still.
    world.Step(6);
    EXPECT_FALSE(shown()) << "the minimum time runs on while the game is paused";
}

TEST_F(ConnectingPopupTest, AShortRequestShowsNothingAndHidesAtOnce) {
    const int ticket = Begin("Buying");
    // Half a second is inside the delay. With no dimmer shown there is no minimum time to wait
    // out, so End hides the popup without another frame.
    world.Step(5);
    End(ticket);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(view.dimmer || view.indicator || view.window);
}

TEST_F(ConnectingPopupTest, DuringTheLogInOrSyncTheDimmerAppearsAtOnce) {
    SecuredAccountManager::SetSyncStatus(AccountSyncStatus::AttemptingSync);
    Begin("Synchronizing");
    // No frame is stepped before this check, so the dimmer must have come up within Begin itself.
    EXPECT_TRUE(view.dimmer && view.indicator);
}

TEST_F(ConnectingPopupTest, TheLastHoldDecidesBetweenTheWindowAndTheHide) {
    const int first = Begin("First");
    const int second = Begin("Second");
    End(first, /*noConnectionWindow=*/true);
    EXPECT_FALSE(view.window) << "another request still holds the popup";
    EXPECT_TRUE(shown());
    End(second, /*noConnectionWindow=*/true);
    EXPECT_TRUE(view.window);
    EXPECT_TRUE(view.dimmer) << "a refused request dims as a timed-out one does";
    EXPECT_FALSE(view.indicator);
    EXPECT_TRUE(popup->noConnectionPanelShown());
    EXPECT_EQ(view.message, "Could not connect to the server. Please check your internet connection and try again.");

    // Two seconds are twice the delay. A delay still pending from Begin would bring the connecting
    // indicator back over the window here.
    world.Step(20);
    EXPECT_TRUE(view.dimmer && view.window && !view.indicator) << "the delay gives way to the window";
    popup->ClickBtnPositive();
    EXPECT_FALSE(shown());
}

TEST_F(ConnectingPopupTest, TheWindowLooksTheSameAfterATimeOutAndAfterARefusal) {
    for (const int frames : {0, 15}) {  // refused at once; answered after the dimmer's delay
        SCOPED_TRACE(frames);
        const int ticket = Begin("Buying");
        world.Step(frames);
        End(ticket, /*noConnectionWindow=*/true);
        EXPECT_TRUE(view.dimmer && view.window && !view.indicator);
        popup->ClickBtnPositive();
        // In the second round the dimmer came up at about 1.0 s, so its minimum time may not be
        // over at the click. These 0.6 s cover it in full.
        world.Step(6);
        EXPECT_FALSE(shown());
    }
}

TEST_F(ConnectingPopupTest, AFailureThatAskedForTheWindowShowsItWhenAStillRunningRequestSucceedsLast) {
    const int background = Begin("Background", /*background=*/true);
    const int spin = Begin("Spin");
    // The wish for the window has to be remembered here, because the hold that ends last belongs
    // to a request that does not ask for it.
    End(spin, /*noConnectionWindow=*/true);
    EXPECT_FALSE(view.window) << "the background request still holds the popup";
    End(background);
    EXPECT_TRUE(view.window) << "the failed spin is not hidden by the background success";
    popup->ClickBtnPositive();
    EXPECT_FALSE(shown());

    // A second round shows that the remembered wish was used up, as a plain End now hides the
    // popup again.
    const int next = Begin("Next");
    End(next);
    EXPECT_FALSE(view.window) << "the window was the earlier failure's only";
}

TEST_F(ConnectingPopupTest, ABackgroundRequestAloneNeverShowsThePopup) {
    const int ticket = Begin("Background", /*background=*/true);
    // Twice the delay passes. A hold alone does not bring the popup up, since that takes a call to
    // Show, which Begin leaves out for the background.
    world.Step(20);
    EXPECT_FALSE(shown());
    End(ticket);
    EXPECT_FALSE(shown());
    EXPECT_EQ(popup->holdCount(), 0);
}

}  // namespace
}  // namespace pimo::test
