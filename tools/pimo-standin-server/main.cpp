// pimo-standin-server: the stand-in game server as a program, for playing the
// game against it on this machine.
//
//     pimo-standin-server --port N --data SERVERDIR --client-data GAMEDIR
//
// It listens on 127.0.0.1:N only, keeps its key pair, shared values and
// accounts in SERVERDIR across restarts, and writes the connection settings
// the game needs (base address, token key, exchange word, public key) into
// GAMEDIR/ConnectionSettings.json, so that
//
//     pimo --server http://127.0.0.1:N/ --data-dir GAMEDIR
//
// plays against it. --diamonds N gives new accounts N diamonds; --delay PATH=MS holds every
// answer on PATH back MS milliseconds (a slow server); --newest-version V is the version the
// server calls the newest (a higher minor asks for a forced update). It prints one line per request: the path
// and its verdict.
// It runs until interrupted (Ctrl-C or SIGTERM).
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "net/ConnectionSettings.hpp"
#include "platform/json/JsonRecord.hpp"
#include "platform/storage/DataFolder.hpp"
#include "support/StandInGameServer.hpp"
#include "support/StandInInbox.hpp"
#include "support/StandInShop.hpp"

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

int Usage(std::string_view problem) {
    std::cerr << "pimo-standin-server: " << problem << "\n"
              << "usage: pimo-standin-server --port N --data SERVERDIR --client-data GAMEDIR [--diamonds N]"
                 " [--delay PATH=MS ...] [--newest-version V]\n";
    return 2;
}

std::optional<int> PortOf(std::string_view text) {
    int port = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
        if (port > 65535) return std::nullopt;
    }
    if (text.empty() || port < 1) return std::nullopt;
    return port;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<int> port;
    std::filesystem::path serverDir;
    std::filesystem::path clientDir;
    int diamonds = 0;
    std::string newest;
    std::vector<std::pair<std::string, int>> delays;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--port") {
            const std::optional<std::string_view> text = value();
            if (!text || !(port = PortOf(*text))) return Usage("--port needs a port number from 1 to 65535");
        } else if (arg == "--data") {
            const std::optional<std::string_view> text = value();
            if (!text || text->empty()) return Usage("--data needs a folder");
            serverDir = std::string(*text);
        } else if (arg == "--client-data") {
            const std::optional<std::string_view> text = value();
            if (!text || text->empty()) return Usage("--client-data needs a folder");
            clientDir = std::string(*text);
        } else if (arg == "--diamonds") {
            const std::optional<std::string_view> text = value();
            const std::optional<int> n = text ? PortOf(*text) : std::nullopt;
            if (!n) return Usage("--diamonds needs a count from 1 to 65535");
            diamonds = *n;
        } else if (arg == "--delay") {
            // PATH=MILLISECONDS: every answer on the path is held back so long.
            const std::optional<std::string_view> text = value();
            const std::size_t eq = text ? text->find('=') : std::string_view::npos;
            const std::optional<int> ms = eq == std::string_view::npos ? std::nullopt : PortOf(text->substr(eq + 1));
            if (!ms || eq == 0) return Usage("--delay needs PATH=MILLISECONDS (1 to 65535)");
            delays.emplace_back(std::string(text->substr(0, eq)), *ms);
        } else if (arg == "--newest-version") {
            const std::optional<std::string_view> text = value();
            if (!text || text->empty()) return Usage("--newest-version needs a version such as 2.0.0");
            newest = std::string(*text);
        } else if (arg == "--help" || arg == "-h") {
            Usage("the stand-in game server");
            return 0;
        } else {
            return Usage("unknown argument " + std::string(arg));
        }
    }
    if (!port) return Usage("--port is missing");
    if (serverDir.empty()) return Usage("--data is missing");
    if (clientDir.empty()) return Usage("--client-data is missing");

    std::mutex printing;
    pimo::test::StandInOptions options;
    options.port = *port;
    options.dataFolder = serverDir;
    options.startingDiamonds = diamonds;
    options.onRecord = [&printing](const pimo::test::StandInRecord& record) {
        std::lock_guard lock(printing);
        std::cout << record.method << " " << record.path << " " << record.Verdict() << std::endl;
    };
    pimo::test::StandInGameServer server(options);
    if (!newest.empty()) server.SetNewestVersion(newest);
    for (const auto& [path, ms] : delays) server.SetKnobs(path, {.delay = std::chrono::milliseconds(ms)});
    pimo::test::StandInInbox inbox(server);  // gifts, news and redeem codes
    pimo::test::StandInShop shop(server);    // the shop's banner
    if (!server.IsRunning()) {
        std::cerr << "pimo-standin-server: cannot listen on 127.0.0.1:" << *port << " or use " << serverDir.string()
                  << "\n";
        return 1;
    }

    std::error_code error;
    std::filesystem::create_directories(clientDir, error);
    const std::filesystem::path settingsFile = clientDir / std::string(pimo::ConnectionSettings::kDataFileName);
    if (!pimo::platform::DataFolder::WriteFileAtomic(settingsFile, pimo::platform::json::ToJson(server.settings()))) {
        std::cerr << "pimo-standin-server: cannot write " << settingsFile.string() << "\n";
        return 1;
    }
    std::filesystem::permissions(settingsFile,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    {
        std::lock_guard lock(printing);
        std::cout << "listening on " << server.BaseUrl() << " (" << server.AccountCount() << " accounts)" << std::endl;
    }
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
