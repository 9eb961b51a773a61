#pragma once
// The whole local game server: the game server with its inbox and shop, the
// seasonal events ("event/get") and the ad log ("ads/log"), its settings and
// content read from readable files in its data folder:
//
//   settings.json  starting balances of a new account, the clock's offset
//   news.json      the news items (pictures drawn and served at news/<n>.png)
//   gifts.json     the gifts a new player finds in the mailbox
//   codes.json     the redeem codes
//   rivals.json    the other players on the boards
//   events.json    the seasonal events
//   server.db      the accounts, their ledger and the answered requests (SQLite)
//
// A file that is missing is copied in from the shipped samples (the resources
// "Server/<name>") on start; one that does not read is reported and the sample
// is used in its place, the file left as it is.
//
// `pimo` starts one inside the process (data in <data folder>/server/) when no
// server is set; `pimo-server` runs one alone.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/GameServer.hpp"
#include "server/Inbox.hpp"
#include "server/Shop.hpp"

namespace pimo::server {

struct LocalServerOptions {
    int port = 0;  // 0: a free port the system picks
    std::filesystem::path dataFolder;
    // Called on the server's thread for every request once it is answered.
    std::function<void(const Record&)> onRecord;
};

class LocalServer {
public:
    explicit LocalServer(LocalServerOptions options);

    // False when it could not listen or its data folder could not be used.
    bool IsRunning() const { return m_server->IsRunning(); }
    GameServer& server() { return *m_server; }
    Inbox& inbox() { return *m_inbox; }
    const ConnectionSettings& settings() const { return m_server->settings(); }

    // The ads logged so far.
    int AdLogCount();

    // One line per request, as the console shows it: "POST currency/add accepted".
    static std::string ConsoleLine(const Record& record);

private:
    void ReadContent();
    void RegisterEventAndAdPaths();

    LocalServerOptions m_options;
    std::unique_ptr<GameServer> m_server;
    std::unique_ptr<Inbox> m_inbox;
    std::unique_ptr<Shop> m_shop;
    std::mutex m_mutex;  // guards the events
    nlohmann::ordered_json m_events = nlohmann::ordered_json::array();
};

}  // namespace pimo::server
