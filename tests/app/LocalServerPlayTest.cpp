// The README's play command on a fresh data folder, headless: with no server
// given, pimo starts its local game server inside the process (data in the
// data folder's server/), logs in, syncs and plays the meta-game against it;
// after a restart of both the wallet on the device equals the server's.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/PimoProcess.hpp"
#include "core/PlayerSession.hpp"
#include "core/PlayerSessionStorage.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/TempFolder.hpp"
#include "server/Store.hpp"

namespace pimo {
namespace {

// The local server's console line for `path`, as pimo logs it.
bool Accepted(const std::string& output, const std::string& path) {
    return output.find("local server: POST " + path + " accepted") != std::string::npos;
}

std::string PlayPimo(const std::string& data, const std::string& script, double seconds) {
    std::vector<std::string> args = {"--headless", "--seconds", std::to_string(seconds), "--data-dir", data};
    if (!script.empty()) args.insert(args.end(), {"--input", script});
    const test::Finished run = test::RunPimo(args);
    EXPECT_EQ(run.code, 0) << run.output;
    return run.output;
}

TEST(LocalServerPlay, AFreshFolderPlaysTheMetaGameAgainstTheLocalServerAndTheWalletsAgreeAfterARestart) {
    test::TempFolder folder;
    const std::string data = (folder.Path() / "data").string();
    // Past the first run's, the shop's and the friendship screen's tutorials.
    std::filesystem::create_directories(data);
    std::ofstream(data + "/prefs.json")
        << R"({"PIMO": "{\"tf\":true,\"completedTutorials\":[\"ShopTutorial\",\"FriendshipTutorial\"]}"})";

    const std::string mailbox = (folder.Path() / "mailbox.txt").string();
    std::ofstream(mailbox) << "13 tap NewsButton\n15 tap messagesTabButton\n17 tap MessagesCollectButton\n";
    const std::string first = PlayPimo(data, mailbox, 22);
    EXPECT_TRUE(Accepted(first, "guest/log_in")) << first;
    EXPECT_TRUE(Accepted(first, "user/load")) << first;
    EXPECT_TRUE(Accepted(first, "redeem/inbox")) << first;
    EXPECT_TRUE(Accepted(first, "redeem/claim")) << "a gift collected from the mailbox\n" << first;
    EXPECT_EQ(first.find("refused"), std::string::npos) << first;

    const std::string shop = (folder.Path() / "shop.txt").string();
    // The first coin pack (its tile, then Yes in the confirmation; headless, the screen is 1080 x 1920).
    std::ofstream(shop) << "11 tap ShopButton\n12 tap 200 645\n13 tap 740 1215\n";
    const std::string second = PlayPimo(data, shop, 16);
    EXPECT_TRUE(Accepted(second, "user/load")) << second;
    EXPECT_EQ(second.find("guest/log_in"), std::string::npos) << "the stored guest\n" << second;
    EXPECT_TRUE(Accepted(second, "currency/add_premium")) << "a coin pack bought\n" << second;

    // Lulo's first friendship level-up.
    const std::string friendship = (folder.Path() / "friendship.txt").string();
    std::ofstream(friendship) << "13 tap FriendsButton\n14 tap friendshipLuloButton\n15 tap friendshipCraftButton\n"
                                 "16 tap friendshipConfirmCraftButton\n";
    const std::string fourth = PlayPimo(data, friendship, 19);
    EXPECT_TRUE(Accepted(fourth, "powerup/save")) << "a friendship level-up\n" << fourth;

    // A restart of both: the device's wallet is the server's.
    const std::string third = PlayPimo(data, "", 12);
    EXPECT_TRUE(Accepted(third, "user/load")) << third;
    server::Store store(folder.Path() / "data" / "server" / "server.db");
    ASSERT_TRUE(store.IsOpen()) << store.Problem();
    EXPECT_TRUE(store.Audit().empty());
    const auto accounts = store.LoadAccounts();
    ASSERT_EQ(accounts.size(), 1u);
    const nlohmann::ordered_json& account = accounts.begin()->second;

    platform::DataFolder::Set(data);
    ASSERT_NE(platform::Preferences::Instance().Load(), platform::Preferences::LoadStatus::Unreadable);
    const std::unique_ptr<PlayerSession> session = PlayerSessionStorage::LoadSession();
    EXPECT_EQ(session->Coin() + session->DeltaCoin(), account.value("coin", -1));
    EXPECT_EQ(session->Diamond(), account.value("diamond", -1));
    EXPECT_EQ(session->GachaCoin() + session->DeltaGachaCoin(), account.value("gachacoin", -1));
    EXPECT_GT(account.value("coin", 0), 1000) << "the gift's and the pack's coins, less the spin";
    EXPECT_LT(account.value("diamond", 99), 20 + 15) << "the pack was paid";
}

nlohmann::json StoredSession(const std::string& data) {
    std::ifstream prefs(data + "/prefs.json");
    const nlohmann::json stored = nlohmann::json::parse(prefs);
    return nlohmann::json::parse(stored.at("PIMO").get<std::string>());
}

// The server's clock moved two days on (its settings' offset): the game takes the
// server's day and draws that day's tasks.
TEST(LocalServerPlay, TwoDaysOfServerTimeBringTheDaysTasksOfTwoDaysOn) {
    test::TempFolder folder;
    const std::string data = (folder.Path() / "data").string();
    std::filesystem::create_directories(data);
    std::ofstream(data + "/prefs.json") << R"({"PIMO": "{\"tf\":true,\"completedTutorials\":[\"ShopTutorial\"]}"})";
    PlayPimo(data, "", 12);
    const nlohmann::json before = StoredSession(data).at("currentDailyTaskTracker");

    const std::string settings = data + "/server/settings.json";
    nlohmann::json serverSettings = nlohmann::json::parse(std::ifstream(settings));
    serverSettings["clockOffsetSeconds"] = 2 * 24 * 3600;
    std::ofstream(settings) << serverSettings.dump();
    PlayPimo(data, "", 12);
    const nlohmann::json after = StoredSession(data).at("currentDailyTaskTracker");
    EXPECT_EQ(after.at("unixDate").get<int>(), before.at("unixDate").get<int>() + 2);
    EXPECT_NE(after.at("missionProgressTrackers"), before.at("missionProgressTrackers")) << "other tasks";
}

TEST(LocalServerPlay, OfflinePlaysWithoutAnyServer) {
    test::TempFolder folder;
    const std::string data = (folder.Path() / "data").string();
    const test::Finished run = test::RunPimo({"--headless", "--seconds", "3", "--offline", "--data-dir", data});
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output.find("local game server"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data" / "server"));
    EXPECT_EQ(test::RunPimo({"--offline", "--server", "http://127.0.0.1:1/"}).code, 2);
}

}  // namespace
}  // namespace pimo
