/*
 * Serves the weakly canonical form of the given folder at "/" through a loopback HTTP server.
 */
#include "support/StandInContentServer.hpp"

#include <utility>

namespace pimo::test {

StandInContentServer::StandInContentServer(std::filesystem::path root, int port)
    : m_root(std::filesystem::weakly_canonical(std::move(root))), m_http(port) {
    m_http.ServeFolder("/", m_root);
}

}  // namespace pimo::test
