// The stand-alone news screen against the stand-in game server: items with
// pictures and links, the connecting panel's shortest showing, failures and
// the clean-up on hiding. No screen path hosts it, so the test makes one.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/FeatureSetting.hpp"
#include "core/INewsManager.hpp"
#include "core/PlayerSession.hpp"
#include "game/OnlineWorld.hpp"
#include "inbox/NewsUI.hpp"
#include "platform/app/Application.hpp"
#include "platform/resources/Prefabs.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Clocks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace pimo::test {
namespace {

using nlohmann::ordered_json;

// Drives the news screen through whole loads: a test prepares the inbox or the server, shows the
// screen, steps the world until the connecting panel goes, then reads items, events, request
// counts and the session. SetUp builds the screen from its template beside the main menu and hands
// it the game's screen manager before a test can show it. A load that succeeds raises the
// session's last seen ID to the server's and fires the loaded event; a failed one does neither.
// Hiding empties both the screen and the news manager's list, so a later showing starts from
// nothing.
class NewsUITest : public ::testing::Test {
protected:
    void SetUp() override {
        w.Start();
        // The template is registered under a test name first, because Instantiate below looks it
        // up by that name.
        platform::Prefabs::Register("Test/NewsUI", NewsUI::BuildTemplate);
        platform::GameObject* menu = IChangeUI::ObjectOf(w.game.ui().FindUI(Paths::UI_MAIN_MENU));
        ASSERT_NE(menu, nullptr);
        // The parent is taken from the main menu, so the screen sits beside it in the scene. A
        // failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests use the screen
        // pointer without checking it.
        platform::GameObject* object = platform::Prefabs::Instantiate("Test/NewsUI", menu->transform().parent());
        ASSERT_NE(object, nullptr);
        screen = object->GetComponent<NewsUI>();
        ASSERT_NE(screen, nullptr);
        screen->SetUIManager(&w.game.ui());
    }
    bool Connecting() const { return screen->layout().connectingPanel->activeSelf(); }
    bool NoConnection() const { return screen->layout().noConnectionPanel->activeSelf(); }
    // Shows the screen and steps until the connecting panel is gone.
    void ShowAndWait() {
        // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
        // void. The wait ends for a good and a failed load alike; callers tell them apart by the
        // no-connection panel.
        screen->Show();
        ASSERT_TRUE(w.Pump([this] { return !Connecting(); }));
    }
    float ContainerHeight() const { return screen->layout().newsContainer->sizeDelta().y; }
    // Ten million ticks make a second, so differences of two readings are wall time in seconds.
    double Now() const { return platform::Clocks::UtcNow().Ticks() / 1e7; }

    OnlineWorld w;
    NewsUI* screen = nullptr;
};

TEST_F(NewsUITest, ShowsTheNewsWithPicturesOpensOneItemAtATimeAndMarksThemSeen) {
    ordered_json news = StandInInbox::DefaultNews(w.server.BaseUrl());
    // The first title carries tags and the third link is no web address, while the second item
    // keeps the empty link of the defaults. That gives the link checks at the end one case of each
    // sort.
    news[0]["title"] = "<color=red>Winter</color>";
    news[2]["link"] = "mailto:someone@example.com";
    w.inbox.SetNews(news);
    w.game.session().SetNewsFromServerID(3);
    int loadedEvents = 0;
    platform::Subscription loaded = NewsUI::newsLoadedEvent.Subscribe([&] { ++loadedEvents; });
    std::vector<std::string> opened;
    platform::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });

    ShowAndWait();
    EXPECT_FALSE(NoConnection());
    ASSERT_EQ(screen->itemCount(), 3);
    for (const auto& picture : screen->newsImageFromServer()) {
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->textureData) << "a downloaded picture";
    }
    EXPECT_TRUE(screen->isOpened(0)) << "the first item opens";
    // Three items take 320 each and the open one adds 330: 960 + 330 = 1290. Whole numbers of this
    // size are exact in a float, so EXPECT_EQ is enough.
    EXPECT_EQ(ContainerHeight(), 3 * 320.0f + 330.0f);
    // Opening item 1 also closes item 0, so the height stays at 1290. The second call on the same
    // item closes it and leaves 960 with nothing open.
    screen->OpenCloseNews(1);
    EXPECT_FALSE(screen->isOpened(0));
    EXPECT_TRUE(screen->isOpened(1));
    EXPECT_EQ(ContainerHeight(), 3 * 320.0f + 330.0f);
    screen->OpenCloseNews(1);
    EXPECT_FALSE(screen->isOpened(1)) << "tapping the open item closes it";
    EXPECT_EQ(ContainerHeight(), 3 * 320.0f);

    EXPECT_EQ(w.game.session().LastNewsID(), 3);
    EXPECT_EQ(loadedEvents, 1);

    // Server texts are shown as written, not as tags.
    const platform::Transform* title =
        screen->layout().newsContainer->transform().Find("newsContent0/ContentContainer/NewsImage/NewsText");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject().GetComponent<platform::Text>()->text(),
              platform::Text::Escape("<color=red>Winter</color>"));

    // An empty link cannot be pressed; only web pages open.
    EXPECT_TRUE(screen->linkButton(0)->interactable());
    EXPECT_FALSE(screen->linkButton(1)->interactable());
    screen->OpenNewsLink(0);
    screen->OpenNewsLink(2);
    // The opener holds the local list by reference but is set on the application, so it is taken
    // out before the list goes out of scope.
    platform::Application::SetUrlOpener({});
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/pimo/winter"}));
}

TEST_F(NewsUITest, TheConnectingPanelStaysHalfASecondAndAPictureThatCannotBeHadIsThePlaceholder) {
    ordered_json news = StandInInbox::DefaultNews(w.server.BaseUrl());
    // With a single item the pictures are complete once their count is 1, which the wait below
    // tests for.
    news = ordered_json::array({news[0]});
    news[0]["imageURL"] = "file:///etc/passwd";
    w.inbox.SetNews(news);
    const double shown = Now();
    double ready = -1.0;
    screen->Show();
    ASSERT_TRUE(w.Pump([&] {
        // Keeps the first frame in which both the answer and the picture are in; the test for a
        // negative value stops later frames from moving the time. The placeholder fills a place in
        // the list too, so the count reaches 1 without a download.
        if (ready < 0 && screen->connectionAttemptDone() && screen->newsImageFromServer().size() == 1) ready = Now();
        return !Connecting();
    }));
    ASSERT_GE(ready, 0.0);
    // The loopback answer normally comes well inside the half second; under load it may not.
    const double hidden = Now();
    EXPECT_GE(hidden - shown, 0.5);
    // Wall time: a loaded machine may take a few frames longer.
    EXPECT_LT(hidden - std::max(ready, shown + 0.5), 0.5) << "hidden as soon as both are over";
    ASSERT_EQ(screen->itemCount(), 1);
    EXPECT_EQ(screen->newsImageFromServer()[0], MailboxUI::placeholderSprite()) << "only web addresses are fetched";
}

TEST_F(NewsUITest, OnlyTheFirstNewsUpToTheLimitAreShownAndFetched) {
    ordered_json news = ordered_json::array();
    // The IDs run from 100 down to 86 and the items share one picture address, so a single server
    // counter sees the requests of them all.
    for (int i = 0; i < 15; ++i)
        news.push_back({{"id", 100 - i}, {"title", "News " + std::to_string(i)}, {"link", ""},
                        {"imageURL", w.server.BaseUrl() + "news/1.png"}});
    w.inbox.SetNews(news);
    w.game.manager->featureSetting().maxNewsToDisplay = 10;
    ShowAndWait();
    EXPECT_EQ(screen->itemCount(), 10);
    // Ten requests for one address mean that a shown item fetches its own picture even if another
    // has the same one, and that the five items past the limit fetch nothing.
    EXPECT_EQ(w.server.Count("news/1.png"), 10u);
}

TEST_F(NewsUITest, AFailedLoadShowsTheNoConnectionPanelAndLeavesTheNewsUnseen) {
    struct Case {
        const char* name;
        bool serverError;  // else the device has no internet
    };
    for (const Case& c : {Case{"server error", true}, Case{"no internet", false}}) {
        SCOPED_TRACE(c.name);
        StandInKnobs knobs;
        if (c.serverError) knobs.httpStatus = 500;
        // In the pass without internet the knobs keep their defaults, so the reachability alone
        // makes the load fail.
        w.server.SetKnobs("update/check_get_news", knobs);
        if (!c.serverError) platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
        // Marking the news as seen would raise 1 to 3, so the check for 1 below can tell the
        // difference.
        w.game.session().SetLastNewsID(1);
        w.game.session().SetNewsFromServerID(3);
        int loadedEvents = 0;
        platform::Subscription loaded = NewsUI::newsLoadedEvent.Subscribe([&] { ++loadedEvents; });
        screen->Show();
        ASSERT_TRUE(w.Pump([this] { return !Connecting(); }));
        EXPECT_TRUE(NoConnection());
        EXPECT_FALSE(screen->newsLoaded());
        EXPECT_EQ(screen->itemCount(), 0);
        EXPECT_EQ(w.game.session().LastNewsID(), 1);
        EXPECT_EQ(loadedEvents, 0);
        // Both passes share one world: the screen is hidden and the network and the knobs are put
        // back, or the first failure would leak into the second pass.
        screen->Hide();
        platform::Application::SetInternetReachability(platform::NetworkReachability::ReachableViaLocalArea);
        w.server.SetKnobs("update/check_get_news", {});
    }
}

TEST_F(NewsUITest, HidingDestroysTheItemsAndEmptiesTheListAndShowingLoadsAfresh) {
    int backEvents = 0;
    platform::Subscription back = NewsUI::backButtonPressed.Subscribe([&] { ++backEvents; });
    ShowAndWait();
    ASSERT_EQ(screen->itemCount(), 3);
    screen->Hide();
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(screen->itemCount(), 0);
    EXPECT_TRUE(screen->newsImageFromServer().empty());
    EXPECT_TRUE(w.game.manager->newsManager()->GetNewsList().News.empty());
    EXPECT_EQ(backEvents, 1);
    // The item count drops to 0 within Hide, but the objects under the container are expected to
    // be gone only after a frame.
    w.game.world.Step();
    EXPECT_EQ(screen->layout().newsContainer->transform().childCount(), 0) << "the item objects are gone";

    ShowAndWait();
    // Three again and not six: nothing of the first showing is left over.
    EXPECT_EQ(screen->itemCount(), 3);
    EXPECT_EQ(screen->layout().newsContainer->transform().childCount(), 3);
}

}  // namespace
}  // namespace pimo::test
