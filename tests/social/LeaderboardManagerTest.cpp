#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/LeaderboardManager.hpp"
#include "social/SocialWorld.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

using platform::json::JsonValue;

// Counts the four board events while it lives.
struct BoardEvents {
    // The lambdas hold this, so the object must stay where it was built; a moved one would leave
    // them counting into the old place.
    BoardEvents() {
        subs.push_back(LeaderboardManager::OnLoadSuccess.Subscribe([this] { ++success; }));
        subs.push_back(LeaderboardManager::OnLoadFailed.Subscribe([this] { ++failed; }));
        subs.push_back(LeaderboardManager::OnLoadGroupSuccess.Subscribe([this] { ++groupSuccess; }));
        subs.push_back(LeaderboardManager::OnLoadGroupFailed.Subscribe([this] { ++groupFailed; }));
    }
    int success = 0, failed = 0, groupSuccess = 0, groupFailed = 0;
    std::vector<platform::Subscription> subs;
};

class LeaderboardTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        LeaderboardManager::isSendingScoreToServer = false;
        leaderboard.SetMainGameManager(game);
    }
    // Runs a load routine on the main object and waits for its answer.
    void Load(platform::Routine routine, const int& answers) {
        // The count is taken before the routine starts, because its event may come within
        // StartRoutine itself. Waiting for a rise instead of a fixed number lets one counter serve
        // several loads.
        const int before = answers;
        manager->StartRoutine(std::move(routine));
        ASSERT_TRUE(Pump([&] { return answers > before; }));
    }
    std::vector<std::string> Names(const LeaderboardsList& board) {
        std::vector<std::string> names;
        for (const Leaderboards& row : board.leaderboards) names.push_back(row.nickname);
        return names;
    }

    LeaderboardManager leaderboard;
    BoardEvents events;
};

TEST_F(LeaderboardTest, ARunsBestScoreReachesBothBoardsAmongTheOtherPlayers) {
    game.session.SetHighScore(25000);
    game.session.SetHighScoreTotalTime(93.5f);
    leaderboard.SendHighScoreToServer();
    EXPECT_TRUE(LeaderboardManager::isSendingScoreToServer);
    ASSERT_TRUE(Pump([] { return !LeaderboardManager::isSendingScoreToServer; }));
    EXPECT_EQ(game.session.SentHighScore(), 25000);
    EXPECT_EQ(Guest()["highscore"], 25000);
    const StandInRecord upload = server.Records("score/set2").front();
    EXPECT_TRUE(upload.Accepted()) << upload.Verdict();
    EXPECT_EQ(upload.claims["nickname"], "Pimo");
    EXPECT_DOUBLE_EQ(upload.claims["timer"].get<double>(), 93.5);
    EXPECT_EQ(upload.claims["country"], "ID");

    Load(leaderboard.LoadLeaderboardData(), events.success);
    // Pimo's 25000 falls between Minho's 31750 and Ana, which gives index 2 in the checks below.
    EXPECT_EQ(Names(leaderboard.GetLeaderboardsList()),
              (std::vector<std::string>{"Sari", "Minho", "Pimo", "Ana", "Budi", "Lena"}));
    EXPECT_EQ(leaderboard.GetLeaderboardsList().leaderboards[2].guest_id, kGuest);
    EXPECT_EQ(leaderboard.GetLeaderboardsList().leaderboards[2].country, "ID");

    Load(leaderboard.LoadLeaderboardDataByGroup(), events.groupSuccess);
    EXPECT_EQ(Names(leaderboard.GetLeaderboardsGroupList()),
              (std::vector<std::string>{"Sari", "Minho", "Pimo", "Budi", "Lena"}))
        << "only the group EARTH";
    EXPECT_EQ(leaderboard.GetGroupCount(), 5);
    EXPECT_EQ(leaderboard.GetPlayerRank(), 0);
    EXPECT_EQ(events.failed + events.groupFailed, 0);

    leaderboard.ClearList();
    EXPECT_TRUE(leaderboard.GetLeaderboardsList().leaderboards.empty());
    EXPECT_TRUE(leaderboard.GetLeaderboardsGroupList().leaderboards.empty());
    EXPECT_EQ(leaderboard.GetGroupCount(), 5) << "the group size stays";
}

TEST_F(LeaderboardTest, AGroupNameWithBlanksAndAmpersandsTravelsIntact) {
    // The name travels in a query string, where a bare ampersand ends a parameter. Unescaped, ORCA
    // & CO would arrive cut at the ampersand with a fourth parameter behind it, which the count of
    // three rules out.
    game.session.PlayerAccount().group_name = "ORCA & CO";
    Load(leaderboard.LoadLeaderboardDataByGroup(), events.groupSuccess);
    const StandInRecord request = server.Records("score/get_group2").front();
    ASSERT_EQ(request.query.size(), 3u) << "p, v and group_name: the cached GET has no time stamp";
    EXPECT_EQ(request.query.back().second, "ORCA & CO");
    EXPECT_TRUE(leaderboard.GetLeaderboardsGroupList().leaderboards.empty()) << "nobody is in that group";
    EXPECT_EQ(leaderboard.GetGroupCount(), 0);
}

TEST_F(LeaderboardTest, AFailedUploadOnlyClearsTheFlag) {
    game.session.SetHighScore(900);
    // The server answers with code -1. The local best of 900 must survive while the confirmed
    // score stays at 0.
    server.SetKnobs("score/set2", {.code = -1, .message = "nope"});
    leaderboard.SendHighScoreToServer();
    ASSERT_TRUE(Pump([] { return !LeaderboardManager::isSendingScoreToServer; }));
    EXPECT_EQ(game.session.SentHighScore(), 0);
    EXPECT_EQ(game.session.HighScore(), 900);
}

TEST_F(LeaderboardTest, AnUnreachableBoardEndsInTheFailedEvents) {
    server.Stop();
    Load(leaderboard.LoadLeaderboardData(), events.failed);
    Load(leaderboard.LoadLeaderboardDataByGroup(), events.groupFailed);
    EXPECT_EQ(events.success + events.groupSuccess, 0);
}

// The upload reply: the server's score is the confirmed one; a new period also replaces the local best.
TEST_F(LeaderboardTest, TheUploadReplyFollowsThePeriodRule) {
    // Each row starts from a local best of 1000 and a confirmed score of 0. In the first the
    // reply's 1200 is confirmed but does not raise the local 1000, as the period is still 7. In
    // the second the period moves to 8, so 300 replaces the local best although it is lower.
    struct Case {
        const char* storedPeriod;
        const char* replyPeriod;
        int replyScore;
        int highScore, sentHighScore;
        const char* period;
    } cases[] = {
        {"7", "7", 1200, 1000, 1200, "7"},  // same period: only the confirmed score
        {"7", "8", 300, 300, 300, "8"},     // a new period starts from the server's score
        {"", "1", 0, 0, 0, "1"},
    };
    for (const Case& c : cases) {
        game.session.SetHighScore(1000);
        game.session.SetSentHighScore(0);
        game.session.SetScorePeriod(c.storedPeriod);
        // The rows share one game, so saves are compared with the count at the start of the row.
        const int saves = game.saves;
        LeaderboardManager::isSendingScoreToServer = true;
        leaderboard.OnUploadReply(JsonValue{{"country", "ID"}, {"score", c.replyScore}, {"period", c.replyPeriod}});
        EXPECT_EQ(game.session.HighScore(), c.highScore) << c.replyPeriod;
        EXPECT_EQ(game.session.SentHighScore(), c.sentHighScore) << c.replyPeriod;
        EXPECT_EQ(game.session.ScorePeriod(), c.period);
        EXPECT_EQ(game.saves, saves + 1);
        EXPECT_FALSE(LeaderboardManager::isSendingScoreToServer);
    }
}

// Board replies: 200 and 201 are answers; anything else, or rows missing, is a failed load
// that leaves the board as it was.
TEST_F(LeaderboardTest, BoardRepliesOtherThan200Or201EndInFailure) {
    LogCapture log;
    const std::string two = R"({"code":200,"leaderboards":[{"nickname":"A","score":9},{"nickname":"B","score":4}],"c":"2.13"})";
    // An empty list with code 201 is a success and empties the board, while a missing list, or an
    // object in its place, counts as a failure and keeps the two rows.
    struct Case {
        std::string reply;
        bool success;
        std::size_t rows;  // of the board afterwards (it held two before)
    } cases[] = {
        {two, true, 2},
        {R"({"code":201,"leaderboards":[],"c":"0.0"})", true, 0},
        {R"({"code":500,"leaderboards":[]})", false, 2},
        {R"({"code":200})", false, 2},
        {R"({"code":200,"leaderboards":{"nickname":"A"}})", false, 2},
        {"<html>busy</html>", false, 2},
    };
    for (const Case& c : cases) {
        // Both boards get their two rows again in each round, before seen subscribes, so these
        // successes are not counted.
        leaderboard.OnBoardReply(JsonValue(two));
        leaderboard.OnGroupBoardReply(JsonValue(two));
        BoardEvents seen;
        leaderboard.OnBoardReply(JsonValue(c.reply));
        leaderboard.OnGroupBoardReply(JsonValue(c.reply));
        EXPECT_EQ(seen.success, c.success ? 1 : 0) << c.reply;
        EXPECT_EQ(seen.failed, c.success ? 0 : 1) << c.reply;
        EXPECT_EQ(seen.groupSuccess, c.success ? 1 : 0) << c.reply;
        EXPECT_EQ(seen.groupFailed, c.success ? 0 : 1) << c.reply;
        EXPECT_EQ(leaderboard.GetLeaderboardsList().leaderboards.size(), c.rows) << c.reply;
        EXPECT_EQ(leaderboard.GetLeaderboardsGroupList().leaderboards.size(), c.rows) << c.reply;
    }
}

TEST_F(LeaderboardTest, TheGroupSizeIsTheWholeNumberBeforeTheFirstDot) {
    // c is written as raw JSON, so "57" in quotes and a bare 57 are different inputs, both giving
    // 57. The part after the dot is cut, not rounded: 1234.98765 gives 1234. In 12x.1 the part
    // before it is 12x, no whole number, so the old size stays.
    struct Case {
        const char* c;  // the reply's "c" (nullptr: none)
        int count;      // after a size of 77
    } cases[] = {{"\"1234.98765\"", 1234}, {"\"57\"", 57}, {"\"0.0\"", 0}, {"57", 57}, {nullptr, 77},
                 {"\"abc.5\"", 77},       {"\"\"", 77},  {"\"12x.1\"", 77}};
    for (const Case& c : cases) {
        // Setting 77 in each round tells a size that was kept from one left by the row before.
        leaderboard.OnGroupBoardReply(JsonValue(R"({"code":201,"c":"77.0"})"));
        std::string reply = R"({"code":201)";
        if (c.c) reply += std::string(R"(,"c":)") + c.c;
        // These replies carry no rows, which makes them failed loads, yet the size is still taken
        // from them.
        leaderboard.OnGroupBoardReply(JsonValue(reply + "}"));
        EXPECT_EQ(leaderboard.GetGroupCount(), c.count) << reply;
    }
    leaderboard.OnGroupBoardReply(JsonValue(R"({"code":500,"c":"12.0"})"));
    EXPECT_EQ(leaderboard.GetGroupCount(), 12) << "read whatever the code";
}

TEST_F(LeaderboardTest, TheRewardTableIsReadOnEveryLoadAndAMissingOneKeepsIt) {
    ResourceFolder resources;
    resources.Write("LeaderboardReward", R"({"leaderboardRewardList":[{"item_reward_id":"coin","qty":500},{"item_reward_id":"3002","qty":2}]})");
    manager->StartRoutine(leaderboard.LoadLeaderboardRewardData());
    // No frame is stepped in between, so the routine must have read the table by the time
    // StartRoutine returns.
    ASSERT_EQ(leaderboard.GetLeaderboardRewardList().leaderboardRewardList.size(), 2u);
    EXPECT_EQ(leaderboard.GetLeaderboardRewardList().leaderboardRewardList[1].item_reward_id, "3002");
    std::filesystem::remove(resources.folder.Path() / "LeaderboardReward.json");
    // The file is gone now, so this load finds nothing and must leave the two rows of the first
    // one.
    manager->StartRoutine(leaderboard.LoadLeaderboardRewardData());
    EXPECT_EQ(leaderboard.GetLeaderboardRewardList().leaderboardRewardList.size(), 2u);
    leaderboard.ClearList();
    EXPECT_EQ(leaderboard.GetLeaderboardRewardList().leaderboardRewardList.size(), 2u);
}

}  // namespace
}  // namespace pimo::test
