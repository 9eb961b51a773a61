#pragma once
// The player's build plays against a game server: the one of `--server`, the
// one of ConnectionSettings.json in the data folder, or else the local game
// server started inside the process (`--offline`: none at all).
#include <filesystem>
#include <memory>

namespace pimo::server {
class LocalServer;
}

namespace pimo::app {

struct CommandLine;

class LocalGameServer {
public:
    // Starts the local server for `dataFolder` when the command line and the folder
    // name no server, and makes it the server the game talks to. Its data goes into
    // `dataFolder`/server/; a server that cannot start is reported and the game plays
    // offline.
    explicit LocalGameServer(const CommandLine& line, const std::filesystem::path& dataFolder);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    // A game server is there to talk to (given, configured or local).
    bool serverInUse() const { return m_serverInUse; }
    bool running() const { return m_server != nullptr; }

private:
    std::unique_ptr<server::LocalServer> m_server;
    bool m_serverInUse = false;
};

}  // namespace pimo::app
