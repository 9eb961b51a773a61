#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "account/SecuredAccountManager.hpp"
#include "core/IMessagesManager.hpp"
#include "core/Paths.hpp"
#include "shell/IChangeUI.hpp"
#include "shell/MailboxEvents.hpp"
#include "shell/UIManager.hpp"
#include "core/PimoEventCallbacks.hpp"
#include "economy/CurrencyServerManager.hpp"
#include "game/MainGameManager.hpp"
#include "game/StartupWorld.hpp"
#include "net/ConnectionSettings.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Button.hpp"
#include "platform/web/WebTransport.hpp"
#include "social/AchievementsManager.hpp"
#include "social/AchievementsUI.hpp"
#include "social/BubbleNotificationUI.hpp"
#include "social/DailyTasksManager.hpp"
#include "social/DailyTasksUI.hpp"
#include "platform/resources/Prefabs.hpp"
#include "core/ILeaderboardManager.hpp"
#include "social/LeaderboardNewUI.hpp"
#include "social/LeaderboardRewardUI.hpp"
#include "social/LeaderboardUI.hpp"
#include "social/MissionsUI.hpp"
#include "social/QueuedNotificationsUI.hpp"
#include "support/StandInGameServer.hpp"

namespace pimo::test {
namespace {

// The whole game against the stand-in server, logged in and synced, the menu up.
class SocialScreens : public ::testing::Test {
protected:
    SocialScreens() : game(true) {
        ConnectionSettings::SetActive(server.settings());
        ConnectionSettings::SetServerOverride(server.BaseUrl());
    }
    ~SocialScreens() override { ConnectionSettings::ResetActive(); }
    void Start() {
        ASSERT_TRUE(server.IsRunning());
        game.Build();
        ASSERT_TRUE(Pump([this] { return game.HasStep("initialized"); }));
        ASSERT_TRUE(Pump([] { return SecuredAccountManager::syncStatus() == AccountSyncStatus::Synced; }));
        ASSERT_TRUE(Pump([this] { return game.Shown(Paths::UI_MAIN_MENU); }));
        // The screens take touches once the menu has faded in.
        ASSERT_TRUE(Pump([] { return UIManager::UIAlpha >= 1.0f; }));
    }
    // done is tried before the first frame, so a condition that already holds costs none. The
    // limit is real time, while the game only moves on through Step.
    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            platform::WebTransport::Instance().WaitForActivity(5);
            game.world.Step();
        }
        return true;
    }
    // Moves game time at 60 frames a second without waiting for real time: 4.2 seconds become 252
    // frames.
    void Frames(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) game.world.Step();
    }
    LeaderboardUI& board() { return *game.ui().GetUI<LeaderboardUI>(Paths::UI_LEADERBOARD); }
    MissionsUI& missions() { return *game.ui().GetUI<MissionsUI>(Paths::UI_MISSIONS); }
    int Guest() { return game.session().PlayerAccount().guest_id; }

    // Members are destroyed from the last to the first, so the game goes while its server still
    // stands.
    StandInGameServer server;
    StartupWorld game;
};

TEST_F(SocialScreens, ARunsScoreShowsOnBothBoardsWithItsRankOrdinalAndFlag) {
    Start();
    game.session().SetHighScore(25000);
    game.session().PlayerAccount().country = "KR";
    // Clears the mark for a country already sent, so that KR goes up too; the server's account is
    // checked for it below.
    game.session().SetCountrySent(false);
    game.ui().ShowUI(Paths::UI_LEADERBOARD);
    EXPECT_TRUE(board().connecting());
    EXPECT_FALSE(board().tabsClickable());
    const auto opened = platform::Time::frameCount();
    ASSERT_TRUE(Pump([this] { return !board().connecting(); }));
    // One second is 60 frames, and 59 leaves room for one frame lost at the edge.
    EXPECT_GE(platform::Time::frameCount() - opened, 59) << "the connecting panel stays a second";
    EXPECT_EQ(game.session().SentHighScore(), 25000) << "the best score went up first";
    EXPECT_EQ(server.Account(Guest())->value("country", ""), "KR");
    EXPECT_TRUE(board().tabsClickable());
    const std::vector<std::string> rows = board().shownRows();
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], "1st Sari 48 200 ID");
    EXPECT_EQ(rows[1], "2nd Minho 31 750 KR");
    // The own row is matched only by its start and its score with flag, so the test does not
    // depend on the nickname.
    EXPECT_EQ(rows[2].substr(0, 4), "3rd ");
    EXPECT_NE(rows[2].find("25 000 KR"), std::string::npos) << rows[2];
    EXPECT_TRUE(board().ownRankShown());
    EXPECT_EQ(board().ownRankText(), "3rd");

    board().GroupTabButtonListener();
    // No frame is stepped after the tab press, so the group board must have been loaded along with
    // the global one.
    const std::vector<std::string> group = board().shownRows();
    ASSERT_EQ(group.size(), 5u) << "EARTH only";
    EXPECT_EQ(group.back(), "5th Lena 5 300 -") << "FR has no flag";
    // Ana, who is not in EARTH, ranks below the player, so leaving her out does not move the rank.
    EXPECT_EQ(board().ownRankText(), "3rd");
    EXPECT_EQ(board().groupCountText(), "5");

    int closed = 0;
    platform::Subscription onClose = LeaderboardUI::backButtonPressed.Subscribe([&] { ++closed; });
    game.ui().HideUI(Paths::UI_LEADERBOARD);
    EXPECT_EQ(closed, 1);
}

// The simpler board, made from its template beside the game's screens.
LeaderboardNewUI& MakeSimpleBoard(StartupWorld& game) {
    platform::GameObject* beside = IChangeUI::ObjectOf(game.ui().FindUI(Paths::UI_LEADERBOARD));
    platform::GameObject* object =
        platform::Prefabs::Instantiate(LeaderboardNewUI::kTemplatePath, beside->transform().parent());
    auto* board = object->GetComponent<LeaderboardNewUI>();
    board->SetUIManager(&game.ui());
    // Left inactive, so the test chooses how it comes up: through Show, which loads, or through
    // SetActive, which lets rows be built by hand.
    object->SetActive(false);
    return *board;
}

TEST_F(SocialScreens, TheSimplerBoardReadsTheRewardsLoadsTheGlobalBoardAndEmptiesItselfWhenHidden) {
    Start();
    // 1234567 beats Sari's 48200, so the player's own row must come first.
    game.session().SetHighScore(1234567);
    game.session().PlayerAccount().country = "PH";
    LeaderboardNewUI& simple = MakeSimpleBoard(game);
    auto& service = *game.manager->leaderboardManager();
    simple.Show();
    EXPECT_TRUE(simple.connecting());
    EXPECT_FALSE(simple.rowsShown());
    // No frame has run since Show, so the own panel is filled from the session, not from a reply.
    EXPECT_NE(simple.ownPanelText().find("1 234 567 PH"), std::string::npos) << simple.ownPanelText();
    ASSERT_TRUE(Pump([&] { return !service.GetLeaderboardRewardList().leaderboardRewardList.empty(); }));
    EXPECT_TRUE(simple.connecting()) << "the reward table is read before the board's answer is awaited";
    ASSERT_TRUE(Pump([&] { return !simple.connecting(); }));
    EXPECT_EQ(game.session().SentHighScore(), 1234567) << "the best score went up first";
    EXPECT_TRUE(simple.rowsShown());
    EXPECT_FALSE(simple.messageShown());
    const std::vector<LeaderboardNewUI::ShownRow> rows = simple.shownRows();
    ASSERT_GE(rows.size(), 3u);
    const auto line = [](const LeaderboardNewUI::ShownRow& row) {
        return row.ordinal + " " + row.name + " " + row.score + " " + row.flag;
    };
    EXPECT_EQ(line(rows[0]), "1st " + game.session().PlayerAccount().nickname + " 1 234 567 PH");
    EXPECT_EQ(line(rows[1]), "2nd Sari 48 200 ID");
    // This is Minho, whose KR does have a flag on the other board; the two screens keep different
    // sets of flags.
    EXPECT_EQ(rows[2].flag, "-") << "KR is not one of the six flags";

    simple.Hide();
    EXPECT_TRUE(simple.shownRows().empty());
    EXPECT_TRUE(service.GetLeaderboardsList().leaderboards.empty()) << "the service's boards are cleared";
    game.world.Step();
    simple.Show();
    ASSERT_TRUE(Pump([&] { return !simple.connecting(); }));
    // Rows left from the first showing would make this number larger.
    EXPECT_EQ(simple.shownRows().size(), rows.size()) << "the rows are built afresh, once";
}

TEST_F(SocialScreens, TheSimplerBoardSaysWhenTheBoardIsEmptyOrCannotBeHad) {
    Start();
    LeaderboardNewUI& simple = MakeSimpleBoard(game);
    server.SetKnobs("score/get2", {.code = 500, .message = "busy"});
    simple.Show();
    ASSERT_TRUE(Pump([&] { return !simple.connecting(); }));
    EXPECT_TRUE(simple.messageShown());
    EXPECT_EQ(simple.messageExpression(), "shocked");
    // Compared through the language table, so the wording can change without touching the test.
    EXPECT_EQ(simple.messageText(), game.manager->language().GetText("LABEL_LEADERBOARD_NO_INTERNET"));
    EXPECT_FALSE(simple.rowsShown());
}

TEST_F(SocialScreens, TheSimplerBoardsBadgesOrdinalsAndHeightFollowTheRank) {
    Start();
    LeaderboardNewUI& simple = MakeSimpleBoard(game);
    simple.gameObject().SetActive(true);
    simple.rankingSprites.resize(6);
    // Six different reds, from 0.0 to 0.5, let the badge of each row be told apart. Ranks 1 to 5
    // take indices 1 to 5 and rank 30 still takes 5, so index 0 is never expected.
    for (std::size_t i = 0; i < 6; ++i) simple.rankingSprites[i] = platform::Color(0.1f * static_cast<float>(i), 0, 0, 1);
    LeaderboardsList board;
    for (int i = 0; i < 30; ++i) board.leaderboards.push_back({.country = i == 0 ? "TH" : "FR", .score = 1000 - i,
                                                               .nickname = "P" + std::to_string(i)});
    simple.BuildRows(board);
    const std::vector<LeaderboardNewUI::ShownRow> rows = simple.shownRows();
    ASSERT_EQ(rows.size(), 30u);
    for (int rank = 1; rank <= 30; ++rank) {
        SCOPED_TRACE(rank);
        const LeaderboardNewUI::ShownRow& row = rows[static_cast<std::size_t>(rank - 1)];
        EXPECT_EQ(row.badge, std::min(rank, 5));
        if (rank >= 4) EXPECT_FLOAT_EQ(row.badgeWidth, LeaderboardNewUI::kWideBadge);
        EXPECT_FLOAT_EQ(row.ordinalSize, rank <= 3 ? 46.0f : 32.0f);
    }
    EXPECT_EQ(rows[0].flag, "TH");
    EXPECT_EQ(rows[1].flag, "-") << "a country outside the six has no flag";
    // Thirty rows of 200 less 7 give 5993.
    EXPECT_FLOAT_EQ(simple.containerHeight(), 200.0f * 30 - 7.0f);
    simple.BuildRows(board);
    EXPECT_EQ(simple.shownRows().size(), 30u) << "a built container is not built again";
}

TEST_F(SocialScreens, ABoardReplyThatIsNoBoardEndsTheConnectingStateWithAFailure) {
    Start();
    server.SetKnobs("score/get2", {.code = 500, .message = "busy"});
    game.ui().ShowUI(Paths::UI_LEADERBOARD);
    ASSERT_TRUE(Pump([this] { return !board().connecting(); }));
    EXPECT_TRUE(board().messageShown());
    EXPECT_FALSE(board().messageText().empty());
    // After a failure the tabs stay locked; after a good load they open.
    EXPECT_FALSE(board().tabsClickable());
}

TEST_F(SocialScreens, ADayOfTasksCompletedInARunIsToastedCollectedAndBadged) {
    Start();
    game.ui().ShowUI(Paths::UI_MISSIONS);
    DailyTasksUI& daily = *missions().dailyTaskUI();
    EXPECT_TRUE(daily.connecting());
    ASSERT_TRUE(Pump([&] { return !daily.connecting(); }));
    EXPECT_TRUE(daily.tasksShown()) << "the server's day made the tasks";
    ASSERT_EQ(daily.taskTexts().size(), 2u);
    std::vector<std::string> states = daily.previewStates();
    ASSERT_EQ(states.size(), 7u);
    EXPECT_EQ(states[0], "dimmed");

    // The run does what the day asks.
    auto* toasts = game.ui().GetUI<QueuedNotificationsUI>(Paths::UI_QUEUED_NOTIFICATIONS);
    ASSERT_NE(toasts, nullptr);
    // Each event brings a task's full requirement at once, so one raise completes it.
    for (const DailyTaskMissionProgressTracker& task : game.session().CurrentDailyTaskTracker().missionProgressTrackers)
        PimoEventCallbacks::OnDailyTaskMissionEvent.Raise(*task.task.Type(), task.requirement, false, true);
    EXPECT_TRUE(game.session().CurrentDailyTaskCompleted());
    EXPECT_TRUE(toasts->showing().rfind("task", 0) == 0) << "a toast shows at once: " << toasts->showing();
    EXPECT_EQ(toasts->queued(), 2u) << "the second task and the finished day's achievement wait their turn";
    // 252 frames outlast the first toast and bring up the second; the 504 after them are enough
    // for the third as well.
    Frames(4.2);
    EXPECT_EQ(toasts->toastsShown(), 2);
    Frames(8.4);
    EXPECT_EQ(toasts->toastsShown(), 3);
    EXPECT_EQ(toasts->showing(), "");

    BubbleNotificationUI* badge = BubbleNotificationUI::instance();
    ASSERT_NE(badge, nullptr);
    // The claimable flag is static, so refreshing one badge is enough to read it from the class.
    badge->ForceUpdateStatus();
    EXPECT_TRUE(BubbleNotificationUI::dailyTaskRewardClaimable());

    // Opening the screen again checks the day and offers the reward.
    game.ui().HideUI(Paths::UI_MISSIONS);
    game.ui().ShowUI(Paths::UI_MISSIONS);
    ASSERT_TRUE(Pump([&] { return !daily.connecting(); }));
    EXPECT_EQ(daily.previewStates()[0], "collect");
    const int coins = CurrencyServerManager::TryInstance()->Coin();
    // The button is asked for by day, counted from 1, while the preview states are counted from 0;
    // both mean the first day.
    platform::Button* collect = daily.collectButton(1);
    ASSERT_NE(collect, nullptr);
    collect->onClick().Invoke();
    ASSERT_TRUE(Pump([&] { return daily.previewStates()[0] == "completed"; }));
    EXPECT_EQ(CurrencyServerManager::TryInstance()->Coin(), coins + 200) << "day 1 pays 200 coins through the server";
    game.ui().HideUI(Paths::UI_MISSIONS);
    // No forced refresh this time: collecting and closing the screen must have dropped the flag by
    // themselves.
    EXPECT_FALSE(BubbleNotificationUI::dailyTaskRewardClaimable());
}

TEST_F(SocialScreens, TheMissionsScreenOpensOnTheDailyTasksAndListsTheAchievements) {
    Start();
    game.ui().ShowUI(Paths::UI_MISSIONS);
    missions().AchievementTabButtonListener();
    EXPECT_FALSE(missions().dailyTabSelected());
    const std::vector<std::string> rows = missions().achievementsUI()->rowTexts();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_NE(rows[0].find("|0|collect|dimmed"), std::string::npos) << rows[0];
    game.ui().HideUI(Paths::UI_MISSIONS);
    game.ui().ShowUI(Paths::UI_MISSIONS);
    EXPECT_TRUE(missions().dailyTabSelected()) << "it opens on the daily tasks again";
}

TEST_F(SocialScreens, MenuBadgesFollowTheMailboxFlagsAndTheGachaCoins) {
    Start();
    platform::GameObject& menu = *IChangeUI::ObjectOf(game.ui().FindUI(Paths::UI_MAIN_MENU));
    // Looks a badge up by its path below the menu and gives null when the path is not found, which
    // the ASSERTs catch.
    auto badgeOn = [&](std::string_view button) {
        platform::Transform* found = menu.transform().Find(std::string(button) + "/BubbleNotification");
        return found ? found->gameObject().GetComponent<BubbleNotificationUI>() : nullptr;
    };
    BubbleNotificationUI* news = badgeOn("NewsButton");
    BubbleNotificationUI* gacha = badgeOn("GachaButton");
    ASSERT_NE(news, nullptr);
    ASSERT_NE(gacha, nullptr);

    PlayerSession& session = game.session();
    // Equal ids mean no unread news, which leaves the message count as the only source of the
    // badge.
    session.SetLastNewsID(session.NewsFromServerID());
    session.SetNewMessages(3);
    IMessagesManager::OnNewNews.Raise();
    EXPECT_TRUE(news->shown());
    EXPECT_EQ(news->text(), "3") << "the uncollected messages are counted";
    session.SetNewMessages(0);
    // An id one above the last one read turns the news flag on; raising the mailbox event makes
    // the badge look again.
    session.SetNewsFromServerID(session.LastNewsID() + 1);
    MailboxEvents::backButtonPressed.Raise();
    EXPECT_TRUE(news->shown());
    EXPECT_EQ(news->text(), "!") << "only the news flag is on";
    session.SetLastNewsID(session.NewsFromServerID());
    MailboxEvents::backButtonPressed.Raise();
    EXPECT_FALSE(news->shown());

    CurrencyServerManager& wallet = *CurrencyServerManager::TryInstance();
    // 99 is the last number shown as it is; 100 becomes 99+.
    for (auto [coins, text] : {std::pair{0, ""}, std::pair{99, "99"}, std::pair{100, "99+"}}) {
        // The delta is cleared first so that the number depends on the coins alone.
        wallet.SetDeltaGachaCoin(0);
        wallet.SetGachaCoin(coins);
        gacha->UpdateNotification();
        EXPECT_EQ(gacha->shown(), coins > 0) << coins;
        if (coins > 0) EXPECT_EQ(gacha->text(), text);
    }
}

TEST(LeaderboardRewardIcons, ByTheRewardId) {
    PlayerSession session;
    // Slot 0 keeps its defaults and 3002 sits in slot 1, so the part must be found by item_id and
    // not by position.
    session.PartsSessionsList().resize(2);
    session.PartsSessionsList()[1].item_id = 3002;
    session.PartsSessionsList()[1].path = "icon_parts_char_nessa";
    EXPECT_EQ(LeaderboardRewardUI::IconName("coin", &session), "ui_icon_coin");
    EXPECT_EQ(LeaderboardRewardUI::IconName("premium", &session), "ui_icon_diamond");
    EXPECT_EQ(LeaderboardRewardUI::IconName("premium2", &session), "ui_icon_coin_gacha");
    EXPECT_EQ(LeaderboardRewardUI::IconName("3002", &session), "icon_parts_char_nessa");
    EXPECT_EQ(LeaderboardRewardUI::IconName("3009", &session), "icon_parts_char_random");
    // This id is above 2147483647, the largest 32-bit int, so the lookup must cope with a number
    // that does not fit and fall back to the random icon.
    EXPECT_EQ(LeaderboardRewardUI::IconName("99999999999", &session), "icon_parts_char_random");
}

TEST(ToastStars, CountTheTiersReached) {
    // index counts the tiers from 0 and reaches adds the one just gained: 1 with reaches gives 2
    // stars, without it 1. At index 3 of 3 every tier is already behind, so the result is 3.
    struct Case {
        int index, tiers;
        bool reaches;
        int stars;
    } cases[] = {{0, 3, true, 1}, {0, 3, false, 0}, {1, 3, true, 2}, {2, 3, true, 3}, {3, 3, false, 3}, {1, 3, false, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(QueuedNotificationsUI::StarsFor(c.index, c.tiers, c.reaches), c.stars) << c.index << c.reaches;
}

TEST(DailyCountDown, ReadsHoursMinutesSeconds) {
    // 3725 is 1 x 3600 + 2 x 60 + 5. The highest case, 86399, is one second short of a full day.
    EXPECT_EQ(DailyTasksUI::CountDownText(3725), "01:02:05");
    EXPECT_EQ(DailyTasksUI::CountDownText(0), "00:00:00");
    EXPECT_EQ(DailyTasksUI::CountDownText(86399), "23:59:59");
}

}  // namespace
}  // namespace pimo::test
