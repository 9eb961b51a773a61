// The connecting popup over a wait for a rewarded video.
#include <gtest/gtest.h>

#include "core/AdsManager.hpp"
#include "core/LangID.hpp"
#include "core/Paths.hpp"
#include "net/PopupCheckConnection.hpp"
#include "StartupWorld.hpp"

namespace pimo::test {
namespace {

// Showing the dimmer takes one hold on the popup and hiding it gives that hold back. A hold left
// behind would keep the count above zero and the popup in use.
TEST(AdsDimmer, TheWaitForAVideoShowsTheConnectingPopupWithItsTextAndReleasesItsHold) {
    StartupWorld game;
    game.Build();
    ASSERT_TRUE(game.RunStartup());
    auto* popup = game.ui().GetUI<PopupCheckConnection>(Paths::UI_POPUP_CHECK_CONNECTION);
    ASSERT_NE(popup, nullptr);
    AdsManager* ads = AdsManager::instance();
    ASSERT_NE(ads, nullptr);

    ads->ShowConnectingDimmer();
    EXPECT_TRUE(game.Shown(Paths::UI_POPUP_CHECK_CONNECTION));
    EXPECT_EQ(popup->connectingText(), game.manager->language().GetText(LangID::LABEL_GENERAL_CONNECTING));
    EXPECT_EQ(popup->holdCount(), 1);
    ads->HideConnectingDimmer();
    EXPECT_EQ(popup->holdCount(), 0);
    // The hold is gone at once, but the popup may stay up a little longer, so a second passes
    // before its absence is checked.
    game.world.StepSeconds(1.0);
    EXPECT_FALSE(game.Shown(Paths::UI_POPUP_CHECK_CONNECTION)) << "hidden once its minimum time is over";
    EXPECT_FALSE(popup->noConnectionPanelShown()) << "no no-connection window for a video wait";
}

}  // namespace
}  // namespace pimo::test
