#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/AccountWorld.hpp"
#include "support/LogCapture.hpp"

namespace pimo::test {
namespace {

using nlohmann::ordered_json;

// A guest the server holds for this device.
StandInAccount ServerGuest() {
    StandInAccount guest = StandInGameServer::NewAccount(77, kDeviceId, "Brava");
    guest["group_name"] = "ORCA";
    guest["group_no"] = "5";
    guest["country"] = "KR";
    guest["birthyear"] = 1999;
    guest["coin"] = 120;
    guest["diamond"] = 7;
    guest["gachacoin"] = 3;
    guest["period"] = "P2";
    guest["highscore"] = 900;
    return guest;
}

std::vector<std::string> Paths(const std::vector<StandInRecord>& records) {
    std::vector<std::string> paths;
    for (const StandInRecord& record : records)
        if (record.path != "auth/login") paths.push_back(record.path);
    return paths;
}

TEST_F(AccountTest, AFreshInstallLogsInAsAGuestThenTakesTheServersAccount) {
    server.PutAccount(ServerGuest());
    const std::string randomName = Account().nickname;
    ASSERT_EQ(Account().guest_id, -1);
    Bind();
    EXPECT_EQ(SecuredAccountManager::logStatus(), AccountLogStatus::LoggedOut);
    EXPECT_EQ(SecuredAccountManager::syncStatus(), AccountSyncStatus::NotSynced);

    ASSERT_TRUE(Sync());
    EXPECT_EQ(SecuredAccountManager::syncStatus(), AccountSyncStatus::Synced);
    EXPECT_EQ(Paths(server.Records()), (std::vector<std::string>{"guest/log_in", "user/load"}));
    const StandInRecord login = server.Records("guest/log_in").front();
    EXPECT_TRUE(login.Accepted()) << login.Verdict();
    EXPECT_EQ(login.claims["guest_id"], "") << "no guest id while the log-in runs";
    EXPECT_EQ(login.claims["nickname"], randomName);

    EXPECT_EQ(Account().guest_id, 77);
    EXPECT_EQ(SecuredAccountManager::guestId(), "77");
    EXPECT_EQ(Account().nickname, "Brava");
    EXPECT_EQ(Account().group_name, "ORCA");
    EXPECT_EQ(Account().group_no, "5");
    EXPECT_EQ(Account().country, "KR");
    EXPECT_EQ(Account().birthyear, 1999);
    EXPECT_EQ(game.session.HighScore(), 900) << "a new score period";
    EXPECT_EQ(game.session.ScorePeriod(), "P2");
    EXPECT_TRUE(game.session.TutorialFinished());
    EXPECT_EQ(services.coin, 120);
    EXPECT_EQ(services.diamond, 7);
    EXPECT_EQ(services.gachaCoin, 3);
    EXPECT_EQ(game.versions, (std::vector<std::string>{StandInGameServer::kDefaultNewestVersion}));
    EXPECT_GE(game.saves, 2) << "after the log-in and after the merge";
    EXPECT_EQ(push->externalUserId(), "1:77");
    EXPECT_EQ(push->tags().at("guest_id"), "77");
    EXPECT_EQ(push->tags().at("game_id"), "1");
    EXPECT_EQ(push->tags().at("app_ver"), platform::Application::version());
    EXPECT_EQ(server.AccountCount(), 1u);
}

TEST_F(AccountTest, AStoredGuestIdSyncsWithoutANewLogIn) {
    server.PutAccount(ServerGuest());
    Account().guest_id = 77;
    Bind();
    EXPECT_EQ(SecuredAccountManager::logStatus(), AccountLogStatus::LoggedIn);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(SecuredAccountManager::syncStatus(), AccountSyncStatus::Synced);
    EXPECT_EQ(Paths(server.Records()), (std::vector<std::string>{"user/load"}));
    EXPECT_EQ(server.AccountCount(), 1u);
}

TEST_F(AccountTest, ALogInThatFailsThreeTimesLeavesTheAccountLoggedOut) {
    Bind();
    StandInKnobs failing;
    failing.httpStatus = 500;
    server.SetKnobs("guest/log_in", failing);
    int errors = 0;
    account->StartRoutine(account->SyncAccountData(true, true, [&](const std::string&) { ++errors; }));
    ASSERT_TRUE(Pump([] { return SecuredAccountManager::logStatus() == AccountLogStatus::LoggedOut; }));
    world.Step(3);
    EXPECT_EQ(server.Count("guest/log_in"), 3u);
    EXPECT_EQ(server.Count("user/load"), 0u);
    EXPECT_EQ(errors, 1) << "the log-in's abort reports once; the refused sync does not";
    EXPECT_EQ(SecuredAccountManager::syncStatus(), AccountSyncStatus::NotSynced);
    EXPECT_EQ(Account().guest_id, -1);
}

// --- the merge, on replies made here -----------------------------------------------------

class AccountMergeTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        Account().guest_id = 77;
        Bind();
        for (int id : {11, 12}) {
            AchievementProgressTracker tracker;
            tracker.achievement.achievement_id = id;
            tracker.currentValue = 50;
            tracker.currentTrackedTierIndex = 2;
            tracker.lastUnrewardedTierIndex = 1;
            game.session.AchievementProgressTrackers().push_back(tracker);
        }
        game.session.PartsSessionsList() = {PartsSession{301, "", "", "", 9}, PartsSession{302, "", "", "", 4}};
        game.session.FriendshipLevelList() = {FriendshipLevel{0, 501, "hero", 3}, FriendshipLevel{100, 0, "jar", 4}};
        game.session.SetScorePeriod("P1");
        game.session.SetHighScore(500);
        game.session.SetNewsFromServerID(6);
    }

    // A "user/load" payload as the server sends it, with `changes` applied.
    static ordered_json Reply(const ordered_json& changes = ordered_json::object()) {
        ordered_json reply = {{"code", 1},
                              {"message", "Success"},
                              {"nickname", "Server"},
                              {"group", R"({"group_no":"8","group_name":"ORCA"})"},
                              {"block", 0},
                              {"gender", "N/A"},
                              {"country", "KR"},
                              {"birthyear", 1990},
                              {"coin", 10},
                              {"diamond", 2},
                              {"gachacoin", 1},
                              {"period", "P1"},
                              {"highscore", 300},
                              {"part", "[]"},
                              {"powerups", "[]"},
                              {"achievement", ""},
                              {"news", R"({"News":[]})"},
                              {"v_aos", "1.0.0"},
                              {"new_messages", 2},
                              {"login_google", 0}};
        for (const auto& [key, value] : changes.items()) reply[key] = value;
        return reply;
    }
};

TEST_F(AccountMergeTest, TheScoreTakesTheServersOnANewPeriodOnly) {
    account->OnResultSyncAccount(Reply());
    EXPECT_EQ(game.session.HighScore(), 500) << "same period: the local high score stays";
    EXPECT_EQ(game.session.SentHighScore(), 300);
    account->OnResultSyncAccount(Reply({{"period", "P2"}}));
    EXPECT_EQ(game.session.HighScore(), 300) << "a new period replaces it, even by a lower one";
    EXPECT_EQ(game.session.ScorePeriod(), "P2");
}

TEST_F(AccountMergeTest, ListsMergeByTheirRules) {
    account->OnResultSyncAccount(Reply(
        {{"achievement", R"([{"achievement_id":11,"progress":80,"collect":0,"tier":1},)"
                         R"({"achievement_id":12,"progress":20,"collect":3,"tier":4},{"achievement_id":99,"progress":5}])"},
         {"part", R"([{"item_id":301,"qty":2},{"item_id":999,"qty":5}])"},
         {"powerups", R"([{"powerup_id":501,"level":1},{"powerup_id":0,"level":6}])"},
         {"news", R"({"News":[{"id":14},{"id":13}]})"}}));
    const auto& trackers = game.session.AchievementProgressTrackers();
    EXPECT_EQ(trackers[0].currentValue, 80) << "the larger progress wins";
    EXPECT_EQ(trackers[0].currentTrackedTierIndex, 2);
    EXPECT_EQ(trackers[0].lastUnrewardedTierIndex, 1);
    EXPECT_EQ(trackers[1].currentValue, 50);
    EXPECT_EQ(trackers[1].currentTrackedTierIndex, 4);
    EXPECT_EQ(trackers[1].lastUnrewardedTierIndex, 3);
    EXPECT_EQ(game.session.PartsSessionsList()[0].qty, 2) << "quantities are overwritten, even by lower ones";
    EXPECT_EQ(game.session.PartsSessionsList()[1].qty, 4);
    EXPECT_EQ(game.session.FriendshipLevelList()[0].level, 1);
    EXPECT_EQ(game.session.FriendshipLevelList()[1].level, 6);
    EXPECT_EQ(game.session.CoinCollectorLevel(), 6) << "the jar follows its friendship entry";
    EXPECT_EQ(game.session.NewsFromServerID(), 14);
    EXPECT_EQ(game.session.NewMessages(), 2);

    // An empty news list keeps the id; a list that is not one keeps what the session has.
    LogCapture log;
    account->OnResultSyncAccount(Reply({{"part", R"({"item_id":301,"qty":7})"}, {"powerups", "[{"}}));
    EXPECT_EQ(game.session.PartsSessionsList()[0].qty, 2);
    EXPECT_EQ(game.session.FriendshipLevelList()[0].level, 1);
    EXPECT_EQ(game.session.NewsFromServerID(), 14);
    EXPECT_TRUE(log.Contains("\"part\" is not a list"));
    EXPECT_TRUE(log.Contains("\"powerups\" is not a list"));
}

TEST_F(AccountMergeTest, UnsentLocalChangesSurviveTheSync) {
    struct Case {
        const char* what;
        bool nicknameSent, countrySent, profileSent, groupSent;
        const char* nickname;
        const char* country;
        int birthyear;
        const char* group;
    };
    const Case cases[] = {
        {"all sent", true, true, true, true, "Server", "KR", 1990, "ORCA"},
        {"nickname unsent", false, true, true, true, "Local", "KR", 1990, "ORCA"},
        {"country unsent", true, false, true, true, "Server", "SG", 1990, "ORCA"},
        {"profile unsent", true, true, false, true, "Server", "SG", 2001, "ORCA"},
        {"group unsent", true, true, true, false, "Server", "KR", 1990, "LOCAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.session.SetAnalyticalFormFilled(true);
        Account().nickname = "Local";
        Account().country = "SG";
        Account().birthyear = 2001;
        Account().group_name = "LOCAL";
        game.session.SetNicknameSent(c.nicknameSent);
        game.session.SetCountrySent(c.countrySent);
        game.session.SetProfileSent(c.profileSent);
        game.session.SetGroupSent(c.groupSent);
        account->OnResultSyncAccount(Reply({{"block", 1}}));
        EXPECT_EQ(Account().nickname, c.nickname);
        EXPECT_EQ(Account().country, c.country);
        EXPECT_EQ(Account().birthyear, c.birthyear);
        EXPECT_EQ(Account().group_name, c.group);
        EXPECT_EQ(Account().block, 1) << "always the server's";
    }
}

TEST_F(AccountMergeTest, TheGamesServiceBindingIsOnlyEverSet) {
    std::vector<bool> seen;
    platform::Subscription watch = SecuredAccountManager::onGoogleLoginStatusChanged.Subscribe(
        [&](SecuredAccountManager* sender) { seen.push_back(sender->loginStatus()); });
    account->OnResultSyncAccount(Reply({{"login_google", 1}}));
    account->OnResultSyncAccount(Reply({{"login_google", 0}}));
    EXPECT_TRUE(account->loginStatus());
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

// --- uploads ----------------------------------------------------------------------------

class AccountUploadTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        server.PutAccount(ServerGuest());
        Account().guest_id = 77;
        Bind();
        ASSERT_TRUE(Sync());
        game.session.SetAnalyticalFormFilled(true);
    }
    bool Idle() {
        return Pump([&] { return manager->ongoingRequests().empty(); });
    }
};

TEST_F(AccountUploadTest, EachMarkerIsSetOnlyAfterASuccessReply) {
    Account().nickname = "Newname";
    game.session.SetNicknameSent(false);
    StandInKnobs failing;
    failing.httpStatus = 500;
    failing.times = 1;
    server.SetKnobs("profile/set", failing);
    account->SendNicknameToServer();
    EXPECT_FALSE(game.session.NicknameSent());
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(game.session.NicknameSent()) << "a failed upload keeps the marker clear";
    EXPECT_EQ(Account().nickname, "Newname");

    account->SendNicknameToServer();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(game.session.NicknameSent());
    EXPECT_EQ(server.Account(77)->at("nickname"), "Newname");

    // A sync after the upload takes the server's nickname again, which is now ours.
    SecuredAccountManager::SetSyncStatus(AccountSyncStatus::NotSynced);
    ASSERT_TRUE(Sync(false));
    EXPECT_EQ(Account().nickname, "Newname");
}

// The player changes the field again while its upload is on its way: the newer value stays and is still to send.
TEST_F(AccountUploadTest, AChangeMadeWhileItsUploadIsUnderWayStaysUnsent) {
    struct Case {
        const char* why;
        std::function<void(const char*)> change;
        std::function<void()> send;
        std::function<bool()> sent;
        std::function<std::string()> value;
        const char* serverKey;
    };
    PlayerAccount& a = Account();
    PlayerSession& s = game.session;
    const Case cases[] = {
        {"nickname", [&](const char* v) { a.nickname = v, s.SetNicknameSent(false); },
         [&] { account->SendNicknameToServer(); }, [&] { return s.NicknameSent(); }, [&] { return a.nickname; },
         "nickname"},
        {"profile", [&](const char* v) { a.country = v, s.SetProfileSent(false); },
         [&] { account->SendProfileDataToServer(); }, [&] { return s.ProfileSent(); }, [&] { return a.country; },
         "country"},
        {"country", [&](const char* v) { a.country = v, s.SetCountrySent(false); },
         [&] { account->SendCountryToServer(); }, [&] { return s.CountrySent(); }, [&] { return a.country; },
         "country"},
        {"group", [&](const char* v) { a.group_name = v, s.SetGroupSent(false); },
         [&] { account->SendGroupToServer(); }, [&] { return s.GroupSent(); }, [&] { return a.group_name; },
         "group_name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.change("FIRSTVALUE");
        c.send();
        c.change("SECONDVALUE");
        ASSERT_TRUE(Idle());
        EXPECT_EQ(server.Account(77)->value(c.serverKey, ""), "FIRSTVALUE");
        EXPECT_EQ(c.value(), "SECONDVALUE") << "the reply to the first does not undo the second";
        EXPECT_FALSE(c.sent());
        c.send();
        ASSERT_TRUE(Idle());
        EXPECT_TRUE(c.sent());
        EXPECT_EQ(server.Account(77)->value(c.serverKey, ""), "SECONDVALUE");
    }
}

TEST_F(AccountUploadTest, CountryAndGroupUploads) {
    // A country change with no group first gives the account the default group.
    Account().group_name = "  ";
    Account().country = "SG";
    game.session.SetCountrySent(false);
    account->SendCountryToServer();
    EXPECT_TRUE(SecuredAccountManager::isSendingCountryToServer);
    EXPECT_EQ(Account().group_name, "EARTH");
    EXPECT_EQ(Account().group_no, "1");
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(SecuredAccountManager::isSendingCountryToServer);
    EXPECT_TRUE(game.session.CountrySent());
    EXPECT_EQ(server.Account(77)->at("country"), "SG");

    // A group typed in lower case goes out upper-cased and takes the server's number.
    int redraws = 0;
    platform::Subscription watch = SecuredAccountManager::GroupUpdated.Subscribe([&](SecuredAccountManager*) { ++redraws; });
    Account().group_name = "dolphin";
    Account().group_no = "";
    game.session.SetGroupSent(false);
    account->SendGroupToServer();
    EXPECT_TRUE(SecuredAccountManager::isSendingGroupNameToServer);
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(SecuredAccountManager::isSendingGroupNameToServer);
    EXPECT_TRUE(game.session.GroupSent());
    EXPECT_EQ(Account().group_name, "DOLPHIN");
    EXPECT_EQ(Account().group_no, "1") << "a new group: the caller's own number (5) is not counted";
    EXPECT_EQ(redraws, 1);

    // A failed upload clears its in-flight flag and nothing else.
    StandInKnobs failing;
    failing.code = -1;
    server.SetKnobs("group/set", failing);
    game.session.SetGroupSent(false);
    account->SendGroupToServer();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(SecuredAccountManager::isSendingGroupNameToServer);
    EXPECT_FALSE(game.session.GroupSent());
}

TEST_F(AccountTest, BindingClearsUploadsAReloadCutOff) {
    SecuredAccountManager::isSendingCountryToServer = true;
    SecuredAccountManager::isSendingGroupNameToServer = true;
    Bind();
    EXPECT_FALSE(SecuredAccountManager::isSendingCountryToServer);
    EXPECT_FALSE(SecuredAccountManager::isSendingGroupNameToServer);
}

}  // namespace
}  // namespace pimo::test
