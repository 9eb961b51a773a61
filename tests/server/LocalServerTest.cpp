// The local game server: its store (one transaction per request, requests
// recognised when they arrive again, the schema upgraded in place), its clock,
// settings and content files, and the paths it adds.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "server/LocalServer.hpp"
#include "server/Store.hpp"
#include "support/SealedClient.hpp"

namespace pimo::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using server::LocalServer;
using server::LocalServerOptions;

// A fresh folder for one test, removed with all its contents at the end. Declare it before the
// server or store that uses it, so that those are destroyed, and their files closed, before the
// folder goes.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
        // string that can be changed.
        std::string pattern = (fs::temp_directory_path() / "pimo-server-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// line runs.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Reads the server's own account rather than a reply to the client. The default of -1 tells a
// missing field from a balance of 0. The guest must already exist, since the account is
// dereferenced unchecked.
int Coins(server::GameServer& server, int guestId) { return server.Account(guestId)->value("coin", -1); }
int Diamonds(server::GameServer& server, int guestId) { return server.Account(guestId)->value("diamond", -1); }

// A player's device against a local server: exchanged and logged in.
SealedClient Player(LocalServer& local, const std::string& uid = "device-1") {
    // The checks here are EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value. After a failure the test therefore goes on with a client that is not logged
    // in.
    SealedClient client(local.settings(), local.server().Port(), uid);
    EXPECT_TRUE(client.Exchange());
    EXPECT_TRUE(client.LogIn());
    return client;
}

// A pack the catalogue sells: 10 diamonds for 1000 coins. The default 20 diamonds pay for exactly
// two.
const ordered_json kPouch = {{"value_dec", 10}, {"value_add", 1000}, {"category", "reward"}, {"reference", "ShopGold"}};

TEST(LocalServer, ANewPlayerStartsWithTheSettingsBalancesAndCanBuyACoinPackOnce) {
    TempFolder folder;
    LocalServer local(LocalServerOptions{.dataFolder = folder.path()});
    ASSERT_TRUE(local.IsRunning());
    for (const char* file : {"settings.json", "news.json", "gifts.json", "codes.json", "rivals.json", "events.json"})
        EXPECT_TRUE(fs::exists(folder.path() / file)) << file << " copied in from the samples";
    SealedClient player = Player(local);
    EXPECT_EQ(Coins(local.server(), player.guestId()), 1000);
    EXPECT_EQ(Diamonds(local.server(), player.guestId()), 20);
    EXPECT_EQ(local.server().Account(player.guestId())->value("gachacoin", -1), 10);

    // The client names the price; only the catalogue's packs are sold.
    const SealedClient::Answer free = player.Request(
        "currency/add_premium", {{"value_dec", 0}, {"value_add", 65000}, {"category", "reward"}, {"reference", "ShopGold"}});
    EXPECT_EQ(free.code, -1);
    EXPECT_EQ(free.message, "No such coin pack");
    // Each Request counts as a new purchase even with equal fields, so both are applied: 1000 + 2
    // * 1000 = 3000 coins and 20 - 2 * 10 = 0 diamonds.
    EXPECT_EQ(player.Request("currency/add_premium", kPouch).code, 1);
    EXPECT_EQ(player.Request("currency/add_premium", kPouch).code, 1);
    EXPECT_EQ(player.Request("currency/add_premium", kPouch).code, -1) << "not enough diamonds for a third";
    EXPECT_EQ(Coins(local.server(), player.guestId()), 3000);
    EXPECT_EQ(Diamonds(local.server(), player.guestId()), 0);
    EXPECT_TRUE(local.server().Audit().empty());
}

TEST(LocalServer, ARequestThatArrivesAgainGetsTheSameReplyAndIsAppliedOnce) {
    TempFolder folder;
    std::string sealed;
    SealedClient::Answer first;
    int guest = 0;
    {
        // The inner scope ends this server before another one opens the same folder, so what the
        // second knows can only come from disk.
        LocalServer local(LocalServerOptions{.dataFolder = folder.path()});
        SealedClient player = Player(local);
        guest = player.guestId();
        // Sealing is kept apart from sending so that the very same body can go out more than once.
        // Calling Request twice would make two purchases.
        sealed = player.Seal("currency/add_premium", kPouch);
        first = player.Send("currency/add_premium", sealed);
        ASSERT_EQ(first.code, 1);
        const SealedClient::Answer again = player.Send("currency/add_premium", sealed);
        EXPECT_EQ(again.code, 1);
        // The reply has to match in its payload too, not just in its code, because the player
        // reads the new state from it.
        EXPECT_EQ(again.payload, first.payload);
        EXPECT_EQ(Coins(local.server(), guest), 2000) << "applied once";
        const std::vector<server::Record> records = local.server().Records("currency/add_premium");
        // Both arrivals are recorded, and the replayed flag is what tells the stored reply from
        // the applied request.
        ASSERT_EQ(records.size(), 2u);
        EXPECT_FALSE(records[0].replayed);
        EXPECT_TRUE(records[1].replayed);
        EXPECT_EQ(LocalServer::ConsoleLine(records[1]),
                  "POST currency/add_premium accepted (sent again: the stored reply, not applied twice)");
    }
    // A restarted server still knows the session and the request.
    LocalServer restarted(LocalServerOptions{.dataFolder = folder.path()});
    ASSERT_TRUE(restarted.IsRunning());
    EXPECT_EQ(Coins(restarted.server(), guest), 2000);
    // This client neither exchanges nor logs in. It only carries the old body, which is accepted
    // because the session and the request were stored before the restart.
    SealedClient same(restarted.settings(), restarted.server().Port(), "device-1");
    const SealedClient::Answer late = same.Send("currency/add_premium", sealed);
    EXPECT_EQ(late.status, 200);
    EXPECT_EQ(late.code, 1);
    EXPECT_EQ(Coins(restarted.server(), guest), 2000) << "still applied once";
    EXPECT_TRUE(restarted.server().Audit().empty());
}

TEST(LocalServer, GroupNumbersDoNotCountTheCallerAndEventsAndAdsAreAnswered) {
    TempFolder folder;
    LocalServer local(LocalServerOptions{.dataFolder = folder.path()});
    SealedClient player = Player(local);
    for (int i = 0; i < 3; ++i) {
        // The same player sets the same group three times. If the caller's own membership counted,
        // the number would change after the first request. The server sends it as text, hence the
        // comparison with "1".
        const SealedClient::Answer group = player.Request("group/set", {{"group_name", "EARTH"}});
        EXPECT_EQ(group.payload.value("group_no", std::string()), "1") << "request " << i;
    }
    const SealedClient::Answer events = player.Request("event/get", ordered_json::object());
    ASSERT_EQ(events.code, 1);
    // Checked before indexing, since taking element 0 of something other than an array would throw
    // or fail an assertion inside the JSON library.
    ASSERT_TRUE(events.payload["event"].is_array());
    EXPECT_EQ(events.payload["event"][0].value("event_type", std::string()), "xmas-bgm");
    const SealedClient::Answer ad = player.Request(
        "ads/log", {{"provider", "local"}, {"status", "completed"}, {"message", ""}, {"reference", "revive"}});
    EXPECT_EQ(ad.code, 1);
    EXPECT_EQ(local.AdLogCount(), 1);
}

TEST(LocalServer, TwoDaysOfServerTimeExpireAGiftAndTheClockFollowsItsOffset) {
    TempFolder folder;
    LocalServer local(LocalServerOptions{.dataFolder = folder.path()});
    SealedClient player = Player(local);
    const std::optional<platform::DateTime> before = platform::DateTime::Parse(local.server().ServerTime());
    const SealedClient::Answer inbox = player.Request("redeem/inbox", ordered_json::object());
    ASSERT_EQ(inbox.code, 1);
    ASSERT_EQ(inbox.payload["inbox"].size(), 4u) << "the shipped welcome gifts";
    // The bakery gift (five hours) is claimed at once; the compensation (70 hours) waits.
    EXPECT_EQ(player.Request("redeem/claim", {{"redeem_id", 9003}}).code, 1);
    // 1000 at the start plus 250 from the bakery gift.
    EXPECT_EQ(Coins(local.server(), player.guestId()), 1250);

    // The offset is in seconds: 2 * 24 * 3600 = 172800, or 48 hours. It moves only the server's
    // clock, so the test need not wait.
    local.server().SetClockOffset(2 * 24 * 3600);
    const std::optional<platform::DateTime> after = platform::DateTime::Parse(local.server().ServerTime());
    ASSERT_TRUE(before && after);
    // 48 hours are expected. The limit of 47.9 leaves six minutes of slack for rounding in the
    // time text.
    EXPECT_GE((*after - *before).TotalHours(), 47.9);
    // At 48 hours the two gifts left fall on either side: 48 is past the limit of 30 but short of
    // 70.
    const SealedClient::Answer late = player.Request("redeem/claim", {{"redeem_id", 9002}});
    EXPECT_EQ(late.code, -1);
    EXPECT_EQ(late.message, "Redeem expired!") << "30 hours are over";
    EXPECT_EQ(player.Request("redeem/claim", {{"redeem_id", 9001}}).code, 1) << "70 hours are not";
    EXPECT_TRUE(local.server().Audit().empty());
}

TEST(LocalServer, ItsFilesGiveTheBalancesCodesAndRivalsAndABadFileKeepsTheSample) {
    TempFolder folder;
    // The three files are written before the server starts, so it finds them in place instead of
    // copying its samples over. Two are valid and one is deliberately broken, to show that a bad
    // file does not affect the others.
    Write(folder.path() / "settings.json",
          R"({"startingBalances": {"coin": 7, "diamond": 8, "gachacoin": 9}, "clockOffsetSeconds": 0})");
    Write(folder.path() / "codes.json", R"({"codes": [{"code": "HELLO", "coin": 40}]})");
    Write(folder.path() / "rivals.json", "not json");
    LocalServer local(LocalServerOptions{.dataFolder = folder.path()});
    SealedClient player = Player(local);
    EXPECT_EQ(Coins(local.server(), player.guestId()), 7);
    EXPECT_EQ(Diamonds(local.server(), player.guestId()), 8);
    // Redeem codes have their own answers: 200 for a code that is accepted and 201 for one this
    // player has already used, where the other paths answer 1.
    EXPECT_EQ(player.Request("redeem/get", {{"code", "HELLO"}}).code, 200);
    EXPECT_EQ(player.Request("redeem/get", {{"code", "HELLO"}}).code, 201) << "once per player";
    // 7 from the settings plus 40 from the code, counted once: the second attempt added nothing.
    EXPECT_EQ(Coins(local.server(), player.guestId()), 47);
    std::stringstream kept;
    kept << std::ifstream(folder.path() / "rivals.json").rdbuf();
    EXPECT_EQ(kept.str(), "not json") << "left as it is";

    // The board and the pictures are fetched with a plain GET, without a session or a sealed body.
    httplib::Client client("127.0.0.1", local.server().Port());
    const httplib::Result board = client.Get("/score/get2?p=aos&v=1.0.0");
    ASSERT_TRUE(board);
    EXPECT_NE(board->body.find("Sari"), std::string::npos) << "the sample rivals";
    const httplib::Result picture = client.Get("/news/1.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    // Records are looked up by path without the leading slash or the query.
    const std::vector<server::Record> served = local.server().Records("news/1.png");
    ASSERT_EQ(served.size(), 1u);
    EXPECT_EQ(LocalServer::ConsoleLine(served[0]), "GET news/1.png accepted");
}

// The meta-game's paths over the wire, as a new player's game sends them: each accepted,
// and every balance equal to its ledger afterwards.
TEST(LocalServer, ANewPlayersMetaGameIsAcceptedAndItsBalancesEqualTheirLedger) {
    TempFolder folder;
    LocalServer local(LocalServerOptions{.dataFolder = folder.path()});
    SealedClient player = Player(local);
    const int guest = player.guestId();
    // A paid spin of the coin machine and a free one.
    EXPECT_EQ(player.Request("gacha/get", {{"gacha_type", 0}, {"gacha_color", 1}, {"currency_type", "coin"},
                                           {"currency_value", 300}}).code, 1);
    // Colour 0 with a price of 0 is the free spin. It still pays out coins, so it needs a ledger
    // row like the paid one.
    EXPECT_EQ(player.Request("gacha/get", {{"gacha_type", 0}, {"gacha_color", 0}, {"currency_type", "coin"},
                                           {"currency_value", 0}}).code, 1);
    EXPECT_EQ(Coins(local.server(), guest), 1000 - 300 + 200 + 100) << "the spins' coins";
    // The day's reward, a friendship level-up (the first one is free), a redeem code.
    EXPECT_EQ(player.Request("currency/add", {{"category", "daily"}, {"value", 150}, {"reference", "day1"}}).code, 1);
    // A value of 0 leaves the coins alone, which is why the level-up does not appear in the final
    // sum.
    EXPECT_EQ(player.Request("powerup/save", {{"powerup_id", 1}, {"level", 2}, {"value", 0}, {"item_id", 0},
                                              {"qty", 0}, {"category", "reward"}, {"reference", "upgrade"}}).code, 1);
    const SealedClient::Answer code = player.Request("redeem/get", {{"code", "PIMO2027"}});
    EXPECT_EQ(code.code, 200);
    EXPECT_EQ(code.payload.value("coin", 0), 500);
    // A score on the board among the rivals.
    EXPECT_EQ(player.Request("score/set2", {{"score", 30000}, {"country", "ID"}}).code, 1);
    httplib::Client http("127.0.0.1", local.server().Port());
    const httplib::Result board = http.Get("/score/get2?p=aos&v=1.0.0");
    ASSERT_TRUE(board);
    const auto rows = nlohmann::json::parse(board->body)["leaderboards"];
    ASSERT_EQ(rows.size(), 6u) << "the player and the five rivals";
    // Rows come best score first, so index 2 is third place for a score of 30000.
    EXPECT_EQ(rows[2].value("guest_id", 0), guest) << "third, after Sari and Minho";

    // The sum is 1650: the spins leave 1000, the day's reward adds 150 and the code 500.
    EXPECT_EQ(Coins(local.server(), guest), 1000 - 300 + 200 + 100 + 150 + 500);
    // Without a path Records gives the whole list, so a refusal anywhere in the sequence fails
    // here and prints its console line.
    for (const server::Record& record : local.server().Records()) EXPECT_TRUE(record.Accepted()) << LocalServer::ConsoleLine(record);
    EXPECT_TRUE(local.server().Audit().empty());
}

TEST(LocalServerStore, AVersionOneDatabaseIsUpgradedInPlaceKeepingItsAccounts) {
    TempFolder folder;
    const fs::path file = folder.path() / "server.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The old schema is spelled out by hand, so the test does not depend on the code it checks. It
    // has no table for ads. The account's 5 coins are matched by one ledger row of 5, which the
    // audit at the end needs, and user_version is the number that marks the file as version one.
    const char* v1 =
        "CREATE TABLE accounts(guest_id INTEGER PRIMARY KEY, uid TEXT NOT NULL DEFAULT '', doc TEXT NOT NULL);"
        "CREATE TABLE ledger(id INTEGER PRIMARY KEY AUTOINCREMENT, guest_id INTEGER NOT NULL, currency TEXT NOT NULL,"
        " delta INTEGER NOT NULL, balance INTEGER NOT NULL, path TEXT NOT NULL, request TEXT NOT NULL, at TEXT NOT NULL);"
        "CREATE TABLE requests(key TEXT PRIMARY KEY, path TEXT NOT NULL, guest_id INTEGER NOT NULL,"
        " status INTEGER NOT NULL, content_type TEXT NOT NULL, body TEXT NOT NULL, at TEXT NOT NULL);"
        "CREATE TABLE sessions(uid TEXT PRIMARY KEY, session_id TEXT NOT NULL UNIQUE, key TEXT NOT NULL);"
        "INSERT INTO accounts VALUES(1001, 'd', '{\"guest_id\":1001,\"uid\":\"d\",\"coin\":5}');"
        "INSERT INTO ledger(guest_id, currency, delta, balance, path, request, at)"
        " VALUES(1001, 'coin', 5, 5, 'start', '', '2027-01-01 00:00:00');"
        "PRAGMA user_version=1;";
    ASSERT_EQ(sqlite3_exec(db, v1, nullptr, nullptr, nullptr), SQLITE_OK);
    // The raw connection is closed first, so that the store opens the file with no other
    // connection on it.
    sqlite3_close(db);

    server::Store store(file);
    ASSERT_TRUE(store.IsOpen()) << store.Problem();
    // Compared with the constant, not a number, so the test still holds when a further upgrade
    // step raises the version.
    EXPECT_EQ(store.SchemaVersion(), server::Store::kSchemaVersion);
    EXPECT_EQ(store.LoadAccounts().at(1001).value("coin", 0), 5);
    // Succeeds only if the upgrade created the table that version one lacks.
    EXPECT_TRUE(store.LogAd(1001, "local", "completed", "", "revive", "2027-01-01 00:00:00")) << "the new table";
    EXPECT_TRUE(store.Audit().empty());
}

TEST(LocalServerStore, ALaterVersionIsRefusedAndLeftAsItIs) {
    TempFolder folder;
    const fs::path file = folder.path() / "server.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The database has no tables at all, so the refusal rests on the version number alone.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=99;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    server::Store store(file);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_NE(store.Problem().find("later version"), std::string::npos) << store.Problem();
}

TEST(LocalServerStore, TheAuditFindsABalanceThatDisagreesWithItsLedger) {
    // A store made without a path needs no folder, and the test works on it directly, with no
    // server in between.
    server::Store store;
    ASSERT_TRUE(store.Begin());
    // With no earlier document to compare against, the whole balance counts as change, and the
    // ledger gets a row of 10 under "start".
    ASSERT_TRUE(store.SaveAccount({{"guest_id", 5}, {"coin", 10}}, nullptr, "start", "", "now"));
    ASSERT_TRUE(store.Commit());
    EXPECT_TRUE(store.Audit().empty());
    // Starts as an equal copy of the saved account, so that the coins are the one thing that
    // differs.
    ordered_json changed = {{"guest_id", 5}, {"coin", 10}};
    ASSERT_TRUE(store.Begin());
    // Written as if nothing changed: the balance moves without its ledger row.
    changed["coin"] = 12;
    // SaveAccount writes ledger rows for the difference between the two documents. Given the same
    // document as both, it finds none, so 12 is stored while the ledger still sums to 10.
    ASSERT_TRUE(store.SaveAccount(changed, &changed, "tamper", "", "now"));
    ASSERT_TRUE(store.Commit());
    const std::vector<std::string> problems = store.Audit();
    // Exactly one problem: the audit names the altered balance and reports nothing else.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("coin 12 but its ledger sums to 10"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace pimo::test
