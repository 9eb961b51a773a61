// The composed game driven as the headless loop drives it: stepped clocks, one
// fixed frame after another, as fast as the machine goes. Whatever waits for
// time (the ad network, the revive offer, the secured session's cool-down)
// waits on game time, so a script's timing holds on any machine.
#include <gtest/gtest.h>

#include <string>

#include "core/Paths.hpp"
#include "platform/scene/Transform.hpp"
#include "shell/IChangeUI.hpp"
#include "economy/ShopUI.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/presenter/PresenterLoop.hpp"
#include "platform/time/SteppedClocks.hpp"
#include "platform/ui/InputScriptPlayer.hpp"
#include "core/AdsManager.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/ads/LocalAdNetworkClient.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiEvents.hpp"
#include "run/ReviveUI.hpp"
#include "shell/LocalVideoCard.hpp"
#include "support/LogCapture.hpp"
#include "game/OnlineWorld.hpp"
#include "run/RunWorld.hpp"

namespace pimo {

using platform::PresenterLoop;

namespace {

// A script that does not parse fails the test with the parser's message, and an empty script is
// returned so that the caller can go on. EXPECT is used because ASSERT cannot stand in a function
// that returns a value.
platform::InputScript Script(const std::string& text) {
    std::string error;
    auto script = platform::InputScript::Parse(text, "script.txt", error);
    EXPECT_TRUE(script) << error;
    return script ? *script : platform::InputScript{};
}

// The app's stand-in video timings (ready a second after the request, five
// seconds of play) for the life of the object; the shared network gets its own back.
class AppVideoTimings {
public:
    AppVideoTimings()
        : m_video(dynamic_cast<platform::LocalAdNetworkClient&>(platform::Services::adNetwork()).localRewardedVideo()),
          m_before(m_video.behaviour()) {
        m_video.SetBehaviour({.loadSeconds = 1.0, .playSeconds = 5.0});
    }
    ~AppVideoTimings() { m_video.SetBehaviour(m_before); }

private:
    // Must stay declared before m_before: members are initialised in this order, and m_before is
    // read through m_video.
    platform::LocalRewardedVideo& m_video;
    platform::LocalAdBehaviour m_before;
};

}  // namespace

TEST(FixedStepRun, OneTapOnTheReviveVideoRevivesWithinTenSecondsOfGameTime) {
    test::RunWorld w;
    platform::SteppedClocksScope loopClock;  // over the world's fake clocks, from their readings
    AppVideoTimings timings;
    w.StartRun();
    // Stopping the hero and opening the offer by hand reaches the revive screen without having to
    // steer him into an obstacle.
    w.run().StopCharacter();
    w.run().ShowReviveDialog();
    ASSERT_TRUE(w.Shown(Paths::UI_REVIVE));
    PresenterLoop::RunHeadless(w.game.world.engine(), 1.0);  // the video loads while the offer is up

    // Script times are absolute readings of the unscaled clock, so the tap is placed half a second
    // after the present reading.
    const double tapAt = platform::Time::unscaledTime() + 0.5;
    platform::InputScriptPlayer player(Script(std::to_string(tapAt) + " tap adsReviveButton\n"));
    player.Attach(w.game.world.engine());
    // Half a second until the tap plus ten after it. The video takes five of those, which leaves
    // five for the revival and the count-down.
    PresenterLoop::RunHeadless(w.game.world.engine(), 10.5);  // ten seconds after the tap
    EXPECT_EQ(player.missed(), 0u);
    EXPECT_NE(w.LastEvent("revive_with_ads"), nullptr) << "revived by the video";
    EXPECT_FALSE(w.Shown(Paths::UI_REVIVE));
    EXPECT_TRUE(w.run().isRunning) << "the run goes on after its count-down";
    // Taken off the engine while both are still alive.
    player.Detach();
}

TEST(FixedStepRun, TheLocalVideoPlaysAsACardThatCountsDownAndItsCloseButtonSkipsTheReward) {
    test::RunWorld w;
    platform::SteppedClocksScope loopClock;
    AppVideoTimings timings;
    auto* card = w.game.world.scene().FindObjectOfType<LocalVideoCard>(true);
    ASSERT_NE(card, nullptr);
    platform::Engine& engine = w.game.world.engine();

    const struct {
        bool close;
        const char* why;
    } cases[] = {{false, "watched to the end"}, {true, "closed early"}};
    // Both endings run in the same world, so the second pass also shows that a finished video
    // leaves the network ready for another request.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        int rewarded = 0;
        int skipped = 0;
        AdsManager* ads = AdsManager::instance();
        ASSERT_NE(ads, nullptr);
        // Exactly one of the two callbacks may run in a pass. They hold references to this pass's
        // counters, so the video has to end before the pass does.
        ads->RequestRewardBasedVideo("unit", "unit", [&] { ++rewarded; }, [&] { ++skipped; }, AdReference::FreeCoin);
        PresenterLoop::RunHeadless(engine, 1.0);
        ASSERT_TRUE(AdsManager::hasLoadedAds()) << "ready a second after the request";
        EXPECT_FALSE(card->shown());
        ads->ShowRewardBasedVideo();
        // After 1.5 s of a five second video 3.5 s are left, and the card rounds up to "4 s".
        PresenterLoop::RunHeadless(engine, 1.5);
        ASSERT_TRUE(card->shown());
        EXPECT_EQ(card->layout().countdownText->text(), "Your reward in 4 s");
        if (c.close) ASSERT_TRUE(platform::UiEvents::Instance().Click(*card->layout().closeButton));
        // 1.5 + 4.0 = 5.5 s is past the end of the video. The close button needs just a moment,
        // far less than the time left.
        PresenterLoop::RunHeadless(engine, c.close ? 0.1 : 4.0);
        EXPECT_FALSE(card->shown());
        EXPECT_EQ(rewarded, c.close ? 0 : 1);
        EXPECT_EQ(skipped, c.close ? 1 : 0);
    }
}

TEST(FixedStepRun, PurchasesLongAfterTheSessionStartedStillReachTheServer) {
    test::OnlineWorld w;
    w.Start();
    // Taken after Start, so the start itself runs on the world's own clocks.
    platform::SteppedClocksScope loopClock;
    // A copy: the change reaches the server with PutAccount. The wallet is set to the same 100, so
    // both sides agree before the first purchase.
    test::StandInAccount account = *w.server.Account(w.GuestId());
    account["diamond"] = 100;
    w.server.PutAccount(account);
    w.wallet().SetDiamond(100);
    w.game.ui().ShowUI(Paths::UI_SHOP);
    auto& shop = *w.game.ui().GetUI<ShopUI>(Paths::UI_SHOP);
    platform::Engine& engine = w.game.world.engine();

    // Readings of the game clock, not waits. The loop subtracts the present time, because the
    // purchase before has already used some of it.
    const double times[] = {70.0, 300.0, 3000.0};
    for (std::size_t i = 0; i < std::size(times); ++i) {
        PresenterLoop::RunHeadless(engine, times[i] - platform::Time::unscaledTime());
        shop.BuyShopItemButton(0);  // 1000 coins for 10 diamonds
        PresenterLoop::RunHeadless(engine, 0.1);
        ASSERT_TRUE(w.game.Shown(Paths::UI_POPUP_GENERIC)) << "at " << times[i] << " s";
        // The shop asks first; the purchase goes out with this button.
        w.popup(Paths::UI_POPUP_GENERIC).ClickBtnPositive();
        // Ten diamonds go with each purchase: 90, 80 and then 70 are left.
        const int diamonds = 100 - 10 * static_cast<int>(i + 1);
        ASSERT_TRUE(w.Pump([&] { return w.wallet().Diamond() == diamonds; }))
            << "the purchase at " << times[i] << " s of game time reached the server";
        // The server's own account is read as well, so a deduction made in the wallet alone would
        // not pass.
        EXPECT_EQ((*w.server.Account(w.GuestId()))["diamond"].get<int>(), diamonds);
    }
}

TEST(FixedStepRun, AScriptThatTypesARedeemCodeCollectsItsReward) {
    test::OnlineWorld w;
    w.Start();
    platform::SteppedClocksScope loopClock;
    platform::GameObject* settings = IChangeUI::ObjectOf(w.game.ui().FindUI(Paths::UI_SETTINGS));
    ASSERT_NE(settings, nullptr);
    w.game.ui().ShowUI(Paths::UI_SETTINGS);
    // The redeem window is opened by hand, since the script below does no more than type and tap.
    settings->transform().Find("RedeemCodeUI")->gameObject().SetActive(true);
    const int coins = w.wallet().Coin();
    PresenterLoop::RunHeadless(w.game.world.engine(), 2.0);  // the settings screen opens
    const double at = platform::Time::unscaledTime() + 0.5;
    // The code is typed at +0.5 s and confirmed at +1.0 s, both within the 1.5 s run below.
    platform::InputScriptPlayer player(Script(std::to_string(at) + " type RedeemCodeUI/Window/inputField pimo2027\n" +
                                              std::to_string(at + 0.5) + " tap RedeemCodeUI/Window/okButton\n"));
    player.Attach(w.game.world.engine());
    // Set up before the script runs. Script was given the name "script.txt", so a complaint about
    // one of its lines would carry it.
    test::LogCapture log;
    PresenterLoop::RunHeadless(w.game.world.engine(), 1.5);
    EXPECT_EQ(player.missed(), 0u);
    EXPECT_FALSE(log.Contains("script.txt")) << "every line found its widget ready";
    ASSERT_TRUE(w.Pump([&] { return w.PopupShown(Paths::UI_POPUP_REDEEM); }));
    // Typed in small letters and recorded in capitals: the code is converted on its way from the
    // field to the request.
    EXPECT_EQ(w.server.Records("redeem/get").back().claims.value("code", std::string()), "PIMO2027");
    EXPECT_EQ(w.wallet().Coin(), coins + 500);
    player.Detach();
}

}  // namespace pimo
