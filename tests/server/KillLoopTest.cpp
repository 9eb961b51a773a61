// pimo-server killed with SIGKILL at random moments while a player buys coin
// packs: after every kill the database opens and its audit is clean (every
// balance equals its ledger, no request applied twice); at the end every
// request sent is sent once more, and the balances are exactly those of the
// requests the server took. PIMO_KILL_LOOPS sets the number of kills
// (scripts/kill-loop runs 300).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/json/JsonRecord.hpp"
#include "server/Store.hpp"
#include "support/SealedClient.hpp"

namespace pimo::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// pimo-server on a port it picks, writing the game's settings into `clientDir`.
class ServerProcess {
public:
    ServerProcess(const fs::path& serverDir, const fs::path& clientDir, const fs::path& output) {
        std::error_code error;
        fs::remove(clientDir / "ConnectionSettings.json", error);
        fs::remove(output, error);  // so that the last start's line is not taken for this one's
        m_pid = fork();
        if (m_pid == 0) {
            const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            execl(PIMO_SERVER_PROGRAM, PIMO_SERVER_PROGRAM, "--port", "0", "--data", serverDir.c_str(), "--client-data",
                  clientDir.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            const std::string text = ReadAll(output);
            if (const std::size_t at = text.find("listening on http://127.0.0.1:"); at != std::string::npos) {
                m_port = std::atoi(text.c_str() + at + 30);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (const auto parsed = platform::json::ParseJson(ReadAll(clientDir / "ConnectionSettings.json"));
            parsed && parsed->is_object())
            platform::json::FromJsonValueOverwrite(*parsed, m_settings);
    }
    ~ServerProcess() { Kill(); }
    void Kill() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    int port() const { return m_port; }
    const ConnectionSettings& settings() const { return m_settings; }

private:
    pid_t m_pid = -1;
    int m_port = 0;
    ConnectionSettings m_settings;
};

TEST(LocalServerKillLoop, KilledDuringPurchasesItLosesNothingCommittedAndAppliesNothingTwice) {
    const char* loops = std::getenv("PIMO_KILL_LOOPS");
    const int kills = loops ? std::max(1, std::atoi(loops)) : 30;
    std::string pattern = (fs::temp_directory_path() / "pimo-kill-XXXXXX").string();
    const fs::path root(mkdtemp(pattern.data()));
    const fs::path serverDir = root / "server";
    fs::create_directories(serverDir);
    std::ofstream(serverDir / "settings.json")
        << R"({"startingBalances": {"coin": 0, "diamond": 1000000, "gachacoin": 0}, "clockOffsetSeconds": 0})";
    const ordered_json pouch = {{"value_dec", 10}, {"value_add", 1000}, {"category", "reward"}, {"reference", "ShopGold"}};

    std::vector<std::string> sent;  // every sealed purchase, in order
    std::mt19937 random(37);
    std::optional<SealedClient> player;
    int guest = 0;
    for (int kill = 0; kill < kills; ++kill) {
        ServerProcess server(serverDir, root, root / "server.log");
        ASSERT_GT(server.port(), 0) << ReadAll(root / "server.log");
        if (!player) {
            player.emplace(server.settings(), server.port(), "kill-loop-device");
            ASSERT_TRUE(player->Exchange());
            ASSERT_TRUE(player->LogIn());
            guest = player->guestId();
        }
        player->SetPort(server.port());  // the same session: the server keeps it

        // Purchases from a second thread until the kill.
        std::atomic<bool> stop{false};
        std::mutex guard;
        std::thread buyer([&] {
            while (!stop) {
                std::string body;
                {
                    std::lock_guard lock(guard);
                    body = player->Seal("currency/add_premium", pouch);
                    sent.push_back(body);
                }
                httplib::Client http("127.0.0.1", server.port());
                http.set_connection_timeout(1);
                http.set_read_timeout(1);
                const httplib::Result result =
                    http.Post("/currency/add_premium?p=aos&v=1.0.0", body, "application/x-www-form-urlencoded");
                if (result && result->body.find("\"code\":-300") != std::string::npos) {
                    std::lock_guard lock(guard);
                    SealedClient fresh(server.settings(), server.port(), "kill-loop-device");
                    fresh.SetGuestId(guest);
                    if (fresh.Exchange()) player = fresh;
                }
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 60)(random)));
        server.Kill();
        stop = true;
        buyer.join();

        server::Store store(serverDir / "server.db");
        ASSERT_TRUE(store.IsOpen()) << "after kill " << kill << ": " << store.Problem();
        const std::vector<std::string> problems = store.Audit();
        ASSERT_TRUE(problems.empty()) << "after kill " << kill << ": " << problems.front();
    }

    // Every purchase once more: the server answers what it took from its store.
    ServerProcess server(serverDir, root, root / "server.log");
    ASSERT_GT(server.port(), 0);
    int taken = 0;
    for (const std::string& body : sent) {
        SealedClient at(server.settings(), server.port(), "kill-loop-device");
        if (at.Send("currency/add_premium", body).code == 1) ++taken;
    }
    server.Kill();
    server::Store store(serverDir / "server.db");
    ASSERT_TRUE(store.IsOpen());
    EXPECT_TRUE(store.Audit().empty());
    const ordered_json account = store.LoadAccounts().at(guest);
    EXPECT_GT(taken, 0) << ReadAll(root / "server.log").substr(0, 3000);
    EXPECT_EQ(account.value("coin", -1), 1000 * taken);
    EXPECT_EQ(account.value("diamond", -1), 1000000 - 10 * taken);
    std::cout << kills << " kills, " << sent.size() << " purchases sent, " << taken << " taken\n";
    fs::remove_all(root);
}

}  // namespace
}  // namespace pimo::test
