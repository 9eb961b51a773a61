/*
 * The constructor settles once whether the game plays offline, uses a server named elsewhere or
 * starts its own. Only the last case fills m_server.
 */
#include "app/LocalGameServer.hpp"

#include <system_error>

#include "app/CommandLine.hpp"
#include "net/ConnectionSettings.hpp"
#include "platform/log/Log.hpp"
#include "server/LocalServer.hpp"

namespace pimo::app {

LocalGameServer::LocalGameServer(const CommandLine& line, const std::filesystem::path& dataFolder) {
    if (line.offline) return;
    std::error_code error;
    // With an error code, exists does not throw; a path that cannot be examined counts as having
    // no settings file.
    if (line.server || std::filesystem::exists(dataFolder / std::string(ConnectionSettings::kDataFileName), error)) {
        m_serverInUse = true;
        return;
    }
    server::LocalServerOptions options;
    options.dataFolder = dataFolder / "server";
    options.onRecord = [](const server::Record& record) {
        platform::Log::Info("local server: " + server::LocalServer::ConsoleLine(record));
    };
    auto local = std::make_unique<server::LocalServer>(std::move(options));
    if (!local->IsRunning()) {
        platform::Log::Error("The local game server did not start (data in " + (dataFolder / "server").string() +
                             "); playing offline");
        return;
    }
    // Must come before the move below, which leaves local null.
    ConnectionSettings::SetActive(local->settings());
    platform::Log::Info("local game server on " + local->server().BaseUrl() + ", data in " +
                        (dataFolder / "server").string());
    m_server = std::move(local);
    m_serverInUse = true;
}

// Defined here because deleting m_server needs the complete LocalServer, which the header only
// declares.
LocalGameServer::~LocalGameServer() = default;

}  // namespace pimo::app
