// The mailbox against the stand-in game server: news with pictures, pages of
// gifts, claims that pay once, expired gifts, collect all and its failures.
#include <gtest/gtest.h>

#include "core/IMessagesManager.hpp"
#include "core/LangID.hpp"
#include "core/PlayerSession.hpp"
#include "game/OnlineWorld.hpp"
#include "platform/app/Application.hpp"
#include "platform/services/deeplink/DeepLinks.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace pimo::test {
namespace {

using nlohmann::ordered_json;

// Each test gets a newly built and started world with its own server, so gifts, news and request
// counts do not carry over. The helpers do the waiting; the tests set the server up before the
// mailbox opens.
class MailboxTest : public ::testing::Test {
protected:
    void SetUp() override { w.Start(); }

    // Waits for the news or for the no-connection panel, and reads the panel only once the mailbox
    // is shown. A failed ASSERT leaves just this helper, so tests that need the news check
    // newsCompleted themselves.
    void OpenMailbox() {
        w.game.ui().ShowUI(Paths::UI_MAILBOX);
        ASSERT_TRUE(w.Pump([this] { return w.mailbox().newsCompleted() || w.game.Shown("MailboxUI") && NoConnection(); }));
    }
    void OpenMessages() {
        w.mailbox().TabSelectMessages();
        ASSERT_TRUE(w.Pump([this] { return w.mailbox().messagesCompleted() || NoConnection(); }));
        // A lost connection also ends the wait above; this line turns that into a quick failure
        // instead of a timeout.
        ASSERT_TRUE(w.mailbox().messagesCompleted());
    }
    bool NoConnection() {
        const auto* panel = w.mailbox().layout().noConnectionPanel;
        return panel && panel->activeSelf();
    }
    float Height(platform::RectTransform* rect) { return rect->sizeDelta().y; }
    // Presses OK on the reward popup once it shows.
    void ConfirmReward() {
        ASSERT_TRUE(w.Pump([this] { return w.PopupShown(Paths::UI_POPUP_REDEEM); }));
        w.popup(Paths::UI_POPUP_REDEEM).ClickBtnPositive();
        // Two frames let the popup act on the press before the test reads its results.
        w.game.world.Step(2);
    }
    std::string PopupCounter() {
        platform::Text* counter = w.popup(Paths::UI_POPUP_REDEEM).layout().collectAllNumberText;
        return counter ? counter->text() : std::string();
    }
    // Reads the gift from the server's own account, not from the client's list, so a test can tell
    // a claim that was booked from one that is merely displayed. An unknown id records a failure
    // and returns an empty value.
    ordered_json ServerGift(int redeemId) {
        const std::optional<StandInAccount> account = w.server.Account(w.GuestId());
        if (!account || !account->contains("inbox")) return {};
        for (const ordered_json& gift : (*account)["inbox"])
            if (gift.value("redeem_id", 0) == redeemId) return gift;
        ADD_FAILURE() << "no gift " << redeemId << " in " << account->value("inbox", ordered_json()).dump();
        return {};
    }

    OnlineWorld w;
};

TEST_F(MailboxTest, NewsTabShowsTheServersNewsWithTheirPicturesAndMarksThemSeen) {
    // The session first learns that news 3 exists; opening the tab has to bring the last seen id
    // up to it, as the final check shows.
    w.game.session().SetNewsFromServerID(3);
    OpenMailbox();
    MailboxUI& mailbox = w.mailbox();
    ASSERT_TRUE(mailbox.newsCompleted());
    ASSERT_EQ(mailbox.newsRowCount(), 3);
    for (const auto& picture : mailbox.newsImageFromServer()) {
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->textureData) << "a downloaded picture, not the placeholder";
    }
    EXPECT_TRUE(mailbox.newsIsOpened(0)) << "the first row opens";
    // Three closed rows take 345 each and the open one adds 330, which makes 1365. With no row
    // open the height falls to 1035.
    EXPECT_EQ(Height(mailbox.layout().newsContainer), 3 * 345.0f + 330.0f);
    // Opening a row closes the one open before, and the same call on an open row closes it.
    mailbox.OpenCloseNews(2);
    EXPECT_FALSE(mailbox.newsIsOpened(0));
    EXPECT_TRUE(mailbox.newsIsOpened(2));
    mailbox.OpenCloseNews(2);
    EXPECT_EQ(Height(mailbox.layout().newsContainer), 3 * 345.0f) << "no row open";
    EXPECT_EQ(w.game.session().LastNewsID(), 3);
}

TEST_F(MailboxTest, APictureThatCannotBeHadShowsThePlaceholderAndTheTabStillCompletes) {
    ordered_json news = StandInInbox::DefaultNews(w.server.BaseUrl());
    // The first address names a picture the server lacks and the second is no web address. Both
    // rows must fall back without holding up the third.
    news[0]["imageURL"] = w.server.BaseUrl() + "news/missing.png";
    news[1]["imageURL"] = "file:///etc/passwd";
    w.inbox.SetNews(news);
    OpenMailbox();
    MailboxUI& mailbox = w.mailbox();
    ASSERT_TRUE(mailbox.newsCompleted());
    // A failed picture still fills its place, so that pictures and rows share an index.
    ASSERT_EQ(mailbox.newsImageFromServer().size(), 3u);
    EXPECT_EQ(mailbox.newsImageFromServer()[0], MailboxUI::placeholderSprite());
    EXPECT_EQ(mailbox.newsImageFromServer()[1], MailboxUI::placeholderSprite()) << "only web addresses are fetched";
    EXPECT_TRUE(mailbox.newsImageFromServer()[2]->textureData);
}

TEST_F(MailboxTest, OnlyTheFirstNewsUpToTheLimitAreShownAndFetched) {
    ordered_json news = ordered_json::array();
    for (int i = 0; i < 15; ++i)
        news.push_back({{"id", 100 - i}, {"title", "News " + std::to_string(i)}, {"link", ""},
                        {"imageURL", w.server.BaseUrl() + "news/1.png"}});
    w.inbox.SetNews(news);
    // The limit has to be set before the mailbox opens, because the rows and downloads follow from
    // it.
    w.game.manager->featureSetting().maxNewsToDisplay = 10;
    OpenMailbox();
    EXPECT_EQ(w.mailbox().newsRowCount(), 10);
    // All 15 entries share one picture address, so exactly ten requests show that the five entries
    // beyond the limit cause no download.
    EXPECT_EQ(w.server.Count("news/1.png"), 10u);
}

TEST_F(MailboxTest, MessagesComeInPagesOfTwentyWithALoadMoreRow) {
    std::vector<StandInAccount> gifts;
    // The time left grows with the index, so sorting keeps the gifts in the order they were made.
    for (int i = 0; i < 45; ++i) gifts.push_back(StandInInbox::Gift(100 + i, 1, "", 0, 0, 10, 10.0 + i));
    w.inbox.SetGifts(w.GuestId(), gifts);
    OpenMailbox();
    OpenMessages();
    MailboxUI& mailbox = w.mailbox();
    EXPECT_EQ(mailbox.messageRowCount(), 20);
    EXPECT_TRUE(mailbox.hasLoadMoreRow());
    // Twenty gifts and the load-more row make 21 children. The container is one row height taller
    // than that, 22 times 255.
    EXPECT_EQ(mailbox.ShownMessageChildren(), 21);
    EXPECT_EQ(Height(mailbox.layout().messagesContainer), 255.0f * 22);
    mailbox.LoadMoreMessages();
    EXPECT_EQ(mailbox.messageRowCount(), 40);
    mailbox.LoadMoreMessages();
    // The last page holds only the remaining five, and with nothing more to load the extra row
    // goes.
    EXPECT_EQ(mailbox.messageRowCount(), 45);
    EXPECT_FALSE(mailbox.hasLoadMoreRow());

    // Back and forth reuses the built rows.
    const std::size_t inboxRequests = w.server.Count("redeem/inbox");
    mailbox.TabSelectNews();
    ASSERT_TRUE(w.Pump([&] { return mailbox.newsCompleted(); }));
    mailbox.TabSelectMessages();
    EXPECT_EQ(mailbox.messageRowCount(), 45);
    EXPECT_EQ(w.server.Count("redeem/inbox"), inboxRequests);
}

TEST_F(MailboxTest, AClaimedGiftPaysOnceIntoTheWalletAndThePartsAndTurnsCollected) {
    // A reference into the session, so parts[0].qty read after the claim is the paid amount and
    // not an old copy.
    std::vector<PartsSession>& parts = w.game.session().PartsSessionsList();
    // Gives the session a part if it has none, since gift 7 has to name one the player's list
    // contains.
    if (parts.empty()) parts.push_back(PartsSession{31, "LABEL_GENERAL_OK", "", "part_31", 1});
    const int partId = parts[0].item_id;
    const int partQty = parts[0].qty;
    // Gift 7 carries 4 diamonds, 300 coins and 2 of the part with the shorter time left; gift 8
    // stays behind to show that only one of them is settled.
    w.inbox.SetGifts(w.GuestId(), {StandInInbox::Gift(7, 5, "", 4, 0, 300, 2.0, partId, 2),
                                   StandInInbox::Gift(8, 1, "", 0, 1, 0, 50.0)});
    w.game.session().SetNewMessages(2);
    OpenMailbox();
    OpenMessages();
    MailboxUI& mailbox = w.mailbox();
    ASSERT_EQ(mailbox.yetCollectedMessages(), 2);
    const int coins = w.wallet().Coin();
    const int diamonds = w.wallet().Diamond();

    mailbox.ClaimMessage(0);  // the soonest to expire sorts first: gift 7
    ASSERT_TRUE(w.Pump([&] { return w.PopupShown(Paths::UI_POPUP_REDEEM); }));
    EXPECT_EQ(w.wallet().Coin(), coins) << "nothing is paid before OK";
    ConfirmReward();
    EXPECT_EQ(w.wallet().Coin(), coins + 300);
    EXPECT_EQ(w.wallet().Diamond(), diamonds + 4);
    EXPECT_EQ(parts[0].qty, partQty + 2);
    // The server has to know of the claim as well, or the same gift could be paid again after the
    // next load.
    EXPECT_EQ(ServerGift(7)["collected"], 1);
    EXPECT_EQ(w.game.session().NewMessages(), 1);
    EXPECT_EQ(mailbox.yetCollectedMessages(), 1);
    // The collected gift now sorts last; its button says so and cannot be pressed.
    const MessagesList& list = w.game.manager->messagesManager()->GetMessagesList();
    EXPECT_EQ(list.Messages.back().redeem_id, 7);
    EXPECT_EQ(list.Messages.front().redeem_id, 8);
}

TEST_F(MailboxTest, AnExpiredGiftIsToldSoHiddenAndCountedOnceWithoutPaying) {
    // No time is left on this gift, so its 999 coins would show at once in the wallet if it were
    // paid.
    w.inbox.SetGifts(w.GuestId(), {StandInInbox::Gift(5, 1, "", 0, 0, 999, 0.0)});
    w.game.session().SetNewMessages(0);  // the count never goes below 0
    OpenMailbox();
    OpenMessages();
    const int coins = w.wallet().Coin();
    w.mailbox().ClaimMessage(0);
    ASSERT_TRUE(w.Pump([&] { return w.PopupShown(Paths::UI_POPUP_REDEEM); }));
    ConfirmReward();
    EXPECT_FALSE(w.PopupShown(Paths::UI_POPUP_REDEEM));
    EXPECT_EQ(w.wallet().Coin(), coins);
    // With its only row hidden the list counts as empty, and so the panel for no messages appears.
    EXPECT_EQ(w.mailbox().ShownMessageChildren(), 0) << "the expired row is hidden";
    EXPECT_TRUE(w.mailbox().layout().noNewMessagesPanel->activeSelf());
    EXPECT_EQ(w.game.session().NewMessages(), 0);
}

TEST_F(MailboxTest, CollectAllClaimsEachWaitingGiftOnceWithARunningCounter) {
    w.inbox.SetGifts(w.GuestId(), {StandInInbox::Gift(1, 1, "", 0, 0, 10, 1.0), StandInInbox::Gift(2, 1, "", 0, 0, 20, 0.0),
                                   StandInInbox::Gift(3, 1, "", 0, 0, 30, 3.0)});
    OpenMailbox();
    OpenMessages();
    // Sorted by time left: gift 2 (expired on the server) first.
    const int coins = w.wallet().Coin();
    // Starts a run that waits at each popup for OK before it goes on, which is why the loop below
    // confirms three times.
    w.mailbox().ClaimAllMessagesReward();
    std::vector<std::string> counters;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(w.Pump([&] { return w.PopupShown(Paths::UI_POPUP_REDEEM); }));
        // The counter is read before the press, while this gift's popup is still open.
        counters.push_back(PopupCounter());
        ConfirmReward();
    }
    ASSERT_TRUE(w.Pump([&] { return !w.mailbox().collectAllRunning(); }));
    // The expired gift takes its turn in the count too: three popups and three claims, though only
    // 10 and 30 of the 60 coins are paid.
    EXPECT_EQ(counters, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    EXPECT_EQ(w.wallet().Coin(), coins + 10 + 30) << "the expired gift pays nothing";
    EXPECT_EQ(w.server.Count("redeem/claim"), 3u);
    EXPECT_EQ(w.mailbox().yetCollectedMessages(), 0);
    EXPECT_FALSE(w.mailbox().layout().collectAllButton->interactable());
}

// The mailbox opened by its deep link draws its rows, then the menu's quiet check
// loads the gifts again and leaves them in the server's order. Row 1 still claims the
// gift it shows, and Collect all goes in the shown order.
TEST_F(MailboxTest, ARowClaimsTheGiftItShowsWhateverLoadArrivesAfterIt) {
    // Server order 1, 2, 3; shown by time left: 3, 1, 2.
    w.inbox.SetGifts(w.GuestId(), {StandInInbox::Gift(1, 1, "", 0, 0, 10, 24.0), StandInInbox::Gift(2, 1, "", 0, 0, 20, 48.0),
                                   StandInInbox::Gift(3, 1, "", 0, 0, 30, 12.0)});
    // True once no request is under way; a manager that does not exist yet counts as busy. The
    // late load must have landed before the rows are pressed, or the test would prove nothing.
    auto idle = [] {
        SecuredConnectionManager* manager = SecuredConnectionManager::instance();
        return manager && manager->ongoingRequests().empty();
    };
    platform::DeepLinks::Instance().Activate("pimo://open?go_to=inbox");
    ASSERT_TRUE(w.Pump([&] { return w.game.Shown(Paths::UI_MAILBOX) && w.mailbox().messagesCompleted() && idle(); }));
    w.game.manager->messagesManager()->CheckNewMessages();
    ASSERT_TRUE(w.Pump(idle));
    // Secures the premise of the test: the list now starts with gift 1 while the first row still
    // shows gift 3.
    ASSERT_EQ(w.game.manager->messagesManager()->GetMessagesList().Messages.front().redeem_id, 1)
        << "the late load left the list in the server's order";

    w.mailbox().ClaimMessage(0);
    ConfirmReward();
    ASSERT_EQ(w.server.Count("redeem/claim"), 1u);
    // Claiming by position in the reloaded list would have sent 1.
    EXPECT_EQ(w.server.Records("redeem/claim")[0].claims["redeem_id"], 3) << "row 1 shows gift 3";

    w.mailbox().ClaimAllMessagesReward();
    for (int i = 0; i < 2; ++i) ConfirmReward();
    ASSERT_TRUE(w.Pump([&] { return !w.mailbox().collectAllRunning(); }));
    const auto claims = w.server.Records("redeem/claim");
    ASSERT_EQ(claims.size(), 3u);
    // Of the two left, gift 1 has 24 hours and gift 2 has 48, so the shown order is 1 and then 2.
    EXPECT_EQ(claims[1].claims["redeem_id"], 1);
    EXPECT_EQ(claims[2].claims["redeem_id"], 2);
}

TEST_F(MailboxTest, CollectAllStopsAtAConnectionErrorAndLeavesTheRestWaiting) {
    w.inbox.SetGifts(w.GuestId(), {StandInInbox::Gift(1, 1, "", 0, 0, 10, 1.0), StandInInbox::Gift(2, 1, "", 0, 0, 20, 2.0),
                                   StandInInbox::Gift(3, 1, "", 0, 0, 30, 3.0)});
    OpenMailbox();
    OpenMessages();
    w.mailbox().ClaimAllMessagesReward();
    ASSERT_TRUE(w.Pump([&] { return w.PopupShown(Paths::UI_POPUP_REDEEM); }));
    // The fault is set while the first popup is open, when gift 1 has already been claimed. The
    // next claim, for gift 2, is the one that meets the error.
    w.server.SetKnobs("redeem/claim", {.httpStatus = 500, .times = 3});
    ConfirmReward();
    ASSERT_TRUE(w.Pump([&] { return w.PopupShown(Paths::UI_POPUP_GENERIC); }));
    EXPECT_FALSE(w.mailbox().collectAllRunning());
    EXPECT_EQ(ServerGift(1)["collected"], 1);
    // Gift 2 failed and gift 3 was not tried; both stay unclaimed on the server and count as the
    // two still waiting.
    EXPECT_EQ(ServerGift(2)["collected"], 0);
    EXPECT_EQ(ServerGift(3)["collected"], 0);
    EXPECT_EQ(w.mailbox().yetCollectedMessages(), 2);
}

// The messages tab is not opened here, so the mailbox has no count of its own; closing must not
// write an empty count over the session's 4.
TEST_F(MailboxTest, ClosingBeforeTheMessagesWereBuiltKeepsTheSessionsCount) {
    w.game.session().SetNewMessages(4);
    OpenMailbox();
    w.game.ui().HideUI(Paths::UI_MAILBOX);
    EXPECT_EQ(w.game.session().NewMessages(), 4);
}

TEST_F(MailboxTest, ABlockedAccountSeesItsPanelAboveTheGifts) {
    // The block has to be on the account before the mailbox builds its messages, because the panel
    // is made along with the rows.
    w.game.session().PlayerAccount().block = 1;
    w.inbox.SetGifts(w.GuestId(), {});
    OpenMailbox();
    OpenMessages();
    MailboxUI& mailbox = w.mailbox();
    EXPECT_TRUE(mailbox.hasBannedPanel());
    EXPECT_EQ(mailbox.messageRowCount(), 0);
    EXPECT_EQ(Height(mailbox.layout().messagesContainer), 255.0f * 2);
    // Without gifts the panel for no messages would normally show, but the banned panel already
    // fills the list.
    EXPECT_FALSE(mailbox.layout().noNewMessagesPanel->activeSelf());
    mailbox.OpenCloseBanned();
    EXPECT_TRUE(mailbox.bannedIsOpened());
    mailbox.OpenCloseBanned();  // ignored while it animates
    EXPECT_TRUE(mailbox.bannedIsOpened());
    // Half a second lets the opening finish, so the height has its full 200 added: 710 in place of
    // 510.
    w.game.world.StepSeconds(0.5);
    EXPECT_EQ(Height(mailbox.layout().messagesContainer), 255.0f * 2 + 200.0f);
}

TEST_F(MailboxTest, ANewsLinkOpensOnlyAWebPage) {
    ordered_json news = StandInInbox::DefaultNews(w.server.BaseUrl());
    news[1]["link"] = "mailto:someone@example.com";
    w.inbox.SetNews(news);
    std::vector<std::string> opened;
    // Records addresses instead of opening them, so the test sees what would have reached the
    // browser.
    platform::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    OpenMailbox();
    w.mailbox().OpenNewsLink(0);
    w.mailbox().OpenNewsLink(1);
    // The opener is static and the lambda refers to a local list, so it is taken out before the
    // test ends.
    platform::Application::SetUrlOpener({});
    // Only the first row's link came through; the mail address in the second was dropped without a
    // call.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/pimo/winter"}));
}

}  // namespace
}  // namespace pimo::test
