// The game binary against the stand-in server program, both as built.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/Store.hpp"

namespace pimo::test {
namespace {

namespace fs = std::filesystem;

// A file that does not exist yet reads as an empty string, so the server's log can be polled
// before the child process has created it.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A port nothing listens on right now.
int FreePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, and getsockname reads back the one it chose.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = -1;
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    // Closed before returning so that the server program can bind the same number. The port is
    // still -1 if bind or getsockname failed, which the test's first assertion catches.
    close(s);
    return port;
}

// The server program, started with its output in a file and stopped (by its id) at the end.
class ServerProcess {
public:
    ServerProcess(int port, const fs::path& serverDir, const fs::path& gameDir, const fs::path& output) {
        m_pid = fork();
        if (m_pid == 0) {
            const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            // Both streams end up in one file, so the wait below and Exchange see whatever the
            // server prints.
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            const std::string portText = std::to_string(port);
            execl(PIMO_STANDIN_SERVER, PIMO_STANDIN_SERVER, "--port", portText.c_str(), "--data", serverDir.c_str(),
                  "--client-data", gameDir.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit ends the child without running the exit
            // handlers or flushing the stream buffers it copied from the test process.
            _exit(127);
        }
        // Ready once it says where it listens (the first start makes a key pair).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The wait also ends after 30 seconds without the line, and the constructor returns
        // normally, so the test looks for "listening on" itself.
        while (std::chrono::steady_clock::now() < until && ReadAll(output).find("listening on") == std::string::npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~ServerProcess() {
        // A failed fork leaves -1 here, and kill(-1) would signal every process the user may
        // signal.
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        int status = 0;
        // Waiting for the end means the log is complete and the port and database are released
        // once the object is gone. The second server reuses both.
        waitpid(m_pid, &status, 0);
    }
    // A copy would stop and reap the same process id a second time.
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

private:
    pid_t m_pid = -1;
};

int RunPimo(const std::string& arguments) {
    const std::string command = std::string(PIMO_BINARY) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives 0 when the file, the session or the id is missing. A parse without exceptions yields a
// discarded value, which is no object, so bad JSON takes the same way out.
int StoredGuestId(const fs::path& gameDir) {
    const auto prefs = nlohmann::json::parse(ReadAll(gameDir / "prefs.json"), nullptr, false);
    if (!prefs.is_object() || !prefs.contains("PIMO")) return 0;
    const auto& stored = prefs["PIMO"];
    // The session may be stored as JSON text inside a string, which needs a second parse, or
    // directly as an object.
    const auto session = stored.is_string() ? nlohmann::json::parse(stored.get<std::string>(), nullptr, false) : stored;
    if (!session.is_object() || !session.contains("playerAccount")) return 0;
    return session["playerAccount"].value("guest_id", 0);
}

// Drops the auth/login lines and the start-up line, so index 0 is the first remaining request. A
// log of "listening on", "auth/login", "guest/log_in" gives just the guest/log_in line.
std::vector<std::string> Exchange(const fs::path& output) {
    std::vector<std::string> lines;
    for (const std::string& line : Lines(output))
        if (line.find("auth/login") == std::string::npos && line.find("listening on") == std::string::npos)
            lines.push_back(line);
    return lines;
}

TEST(StandInServerProgram, AFreshGameLogsInSyncsAndReachesTheMainMenu) {
    std::string pattern = (fs::temp_directory_path() / "pimo-standin-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, which is why it gets the
    // string's own writable buffer.
    const fs::path root(mkdtemp(pattern.data()));
    const fs::path serverDir = root / "server";
    const fs::path gameDir = root / "game";
    const int port = FreePort();
    ASSERT_GT(port, 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
    // Both runs use this same text, so the second game finds the data folder, and with it the
    // guest id, that the first one left.
    const std::string run = "--headless --seconds 30 --server " + url + " --data-dir " + gameDir.string();

    {
        ServerProcess server(port, serverDir, gameDir, root / "first.log");
        ASSERT_NE(ReadAll(root / "first.log").find("listening on " + url), std::string::npos) << ReadAll(root / "first.log");
        // The game has not run yet, so only the server, given this folder as --client-data, can
        // have put the file there. It has to exist before the game starts.
        ASSERT_TRUE(fs::exists(gameDir / "ConnectionSettings.json")) << "the game's connection settings";
        EXPECT_EQ(RunPimo(run), 0);
    }
    const std::vector<std::string> first = Exchange(root / "first.log");
    // The two lines below index into the vector, so a shorter log must end the test here.
    ASSERT_GE(first.size(), 2u) << ReadAll(root / "first.log");
    EXPECT_EQ(first[0], "POST guest/log_in accepted");
    EXPECT_EQ(first[1], "POST user/load accepted");
    const int guest = StoredGuestId(gameDir);
    EXPECT_GT(guest, 0) << "the guest id the server gave";
    EXPECT_NE(ReadAll(gameDir / "analytics.jsonl").find("screen_mainMenu"), std::string::npos) << "the main menu showed";

    // The server keeps its accounts across a restart, and the game logs in with its stored id.
    {
        // Same port and server folder as before, but a new log, so the first run's guest/log_in
        // cannot show up in the check below.
        ServerProcess server(port, serverDir, gameDir, root / "second.log");
        EXPECT_EQ(RunPimo(run), 0);
    }
    const std::vector<std::string> second = Exchange(root / "second.log");
    ASSERT_FALSE(second.empty()) << ReadAll(root / "second.log");
    EXPECT_EQ(second[0], "POST user/load accepted");
    for (const std::string& line : second) EXPECT_EQ(line.find("guest/log_in"), std::string::npos) << line;
    EXPECT_EQ(StoredGuestId(gameDir), guest);
    // Opened after the block has stopped the server, so the test reads the database as the server
    // left it.
    pimo::server::Store store(serverDir / "server.db");
    ASSERT_TRUE(store.IsOpen()) << store.Problem();
    EXPECT_EQ(store.LoadAccounts().size(), 1u) << "no second account";
    EXPECT_TRUE(store.Audit().empty());
    fs::remove_all(root);
}

}  // namespace
}  // namespace pimo::test
