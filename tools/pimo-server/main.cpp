// pimo-server: the local game server on its own, for other clients and tests.
//
//     pimo-server --port N --data SERVERDIR [--client-data GAMEDIR]
//                 [--diamonds N] [--delay PATH=MS ...] [--newest-version V]
//     pimo-server --data SERVERDIR --check
//
// It listens on 127.0.0.1:N only (0: a free port, printed), keeps its key
// pair, shared values, settings, content files and database in SERVERDIR (see
// server/LocalServer.hpp), and prints one line per request: the path and
// whether it was accepted or refused (and why). With --client-data it writes
// the connection settings the game needs into GAMEDIR/ConnectionSettings.json,
// so that `pimo --data-dir GAMEDIR` plays against it. It runs until
// interrupted (Ctrl-C or SIGTERM).
//
// --diamonds N gives new accounts N diamonds (instead of the settings' starting
// diamonds); --delay PATH=MS holds every answer on PATH back MS milliseconds
// (a slow server); --newest-version V is the version the server calls the
// newest (a higher minor asks for a forced update).
//
// --check opens the database, checks that every balance equals its ledger and
// that no request was applied twice, prints what is wrong and exits 1 if
// anything is (0 when all is well).
//
// `pimo-standin-server` is the same program under its older name.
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
#include "platform/text/NumberParse.hpp"
#include "server/LocalServer.hpp"
#include "server/Store.hpp"

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

int Usage(std::string_view problem) {
    std::cerr << "pimo-server: " << problem << "\n"
              << "usage: pimo-server --port N --data SERVERDIR [--client-data GAMEDIR] [--diamonds N]"
                 " [--delay PATH=MS ...] [--newest-version V]\n"
              << "       pimo-server --data SERVERDIR --check\n";
    return 2;
}

// A port (or count) from 0 to 65535.
std::optional<int> PortOf(std::string_view text) {
    const std::optional<uint32_t> value = pimo::platform::NumberParse::ToCount(text, 65535);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

int Check(const std::filesystem::path& serverDir) {
    const std::filesystem::path file = serverDir / "server.db";
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        std::cerr << "pimo-server: no database at " << file.string() << "\n";
        return 1;
    }
    pimo::server::Store store(file);
    if (!store.IsOpen()) {
        std::cerr << "pimo-server: " << file.string() << " does not open: " << store.Problem() << "\n";
        return 1;
    }
    const std::vector<std::string> problems = store.Audit();
    for (const std::string& problem : problems) std::cout << problem << "\n";
    if (problems.empty()) std::cout << "ok: every balance equals its ledger, no request applied twice\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<int> port;
    std::filesystem::path serverDir;
    std::filesystem::path clientDir;
    bool check = false;
    std::optional<int> diamonds;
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
            if (!text || !(port = PortOf(*text))) return Usage("--port needs a port number from 0 to 65535");
        } else if (arg == "--data") {
            const std::optional<std::string_view> text = value();
            if (!text || text->empty()) return Usage("--data needs a folder");
            serverDir = std::string(*text);
        } else if (arg == "--client-data") {
            const std::optional<std::string_view> text = value();
            if (!text || text->empty()) return Usage("--client-data needs a folder");
            clientDir = std::string(*text);
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--diamonds") {
            const std::optional<std::string_view> text = value();
            if (!text || !(diamonds = PortOf(*text))) return Usage("--diamonds needs a count from 0 to 65535");
        } else if (arg == "--delay") {
            // PATH=MILLISECONDS: every answer on the path is held back so long.
            const std::optional<std::string_view> text = value();
            const std::size_t eq = text ? text->find('=') : std::string_view::npos;
            const std::optional<int> ms = eq == std::string_view::npos ? std::nullopt : PortOf(text->substr(eq + 1));
            if (!ms || eq == 0) return Usage("--delay needs PATH=MILLISECONDS (0 to 65535)");
            delays.emplace_back(std::string(text->substr(0, eq)), *ms);
        } else if (arg == "--newest-version") {
            const std::optional<std::string_view> text = value();
            if (!text || text->empty()) return Usage("--newest-version needs a version such as 2.0.0");
            newest = std::string(*text);
        } else if (arg == "--help" || arg == "-h") {
            Usage("the local game server");
            return 0;
        } else {
            return Usage("unknown argument " + std::string(arg));
        }
    }
    if (serverDir.empty()) return Usage("--data is missing");
    if (check) return Check(serverDir);
    if (!port) return Usage("--port is missing");

    std::mutex printing;
    pimo::server::LocalServerOptions options;
    options.port = *port;
    options.dataFolder = serverDir;
    options.onRecord = [&printing](const pimo::server::Record& record) {
        std::lock_guard lock(printing);
        std::cout << pimo::server::LocalServer::ConsoleLine(record) << std::endl;
    };
    pimo::server::LocalServer server(options);
    if (diamonds) {
        pimo::server::Balances balances = server.server().StartingBalances();
        balances.diamond = *diamonds;
        server.server().SetStartingBalances(balances);
    }
    if (!newest.empty()) server.server().SetNewestVersion(newest);
    for (const auto& [path, ms] : delays) server.server().SetKnobs(path, {.delay = std::chrono::milliseconds(ms)});
    if (!server.IsRunning()) {
        std::cerr << "pimo-server: cannot listen on 127.0.0.1:" << *port << " or use " << serverDir.string() << "\n";
        return 1;
    }

    if (!clientDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(clientDir, error);
        const std::filesystem::path settingsFile = clientDir / std::string(pimo::ConnectionSettings::kDataFileName);
        if (!pimo::platform::DataFolder::WriteFileAtomic(settingsFile,
                                                         pimo::platform::json::ToJson(server.settings()))) {
            std::cerr << "pimo-server: cannot write " << settingsFile.string() << "\n";
            return 1;
        }
        std::filesystem::permissions(settingsFile,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    {
        std::lock_guard lock(printing);
        std::cout << "listening on " << server.server().BaseUrl() << " (" << server.server().AccountCount()
                  << " accounts)" << std::endl;
    }
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.server().Stop();
    return 0;
}
