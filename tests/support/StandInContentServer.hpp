#pragma once
// A stand-in static content server on 127.0.0.1: serves a folder laid out as
// the game asks for it ("android/android", "android/<bundle>",
// "android/ruvivedmanifest"), GET and HEAD with their "Content-Length".
// `pimo-content-server` is this server as a program; tests use it in-process,
// and may answer single paths their own way through http().On(...).
#include <filesystem>
#include <string>

#include "support/Loopback.hpp"

namespace pimo::test {

class StandInContentServer {
public:
    // Serves `root` on `port` (0: one the system picks).
    explicit StandInContentServer(std::filesystem::path root, int port = 0);

    bool IsRunning() const { return m_http.IsRunning(); }
    // "http://127.0.0.1:<port>/": the game's content address.
    std::string BaseUrl() const { return m_http.BaseUrl(); }
    const std::filesystem::path& root() const { return m_root; }
    LoopbackServer& http() { return m_http; }
    // Requests for `path` so far ("/android/config").
    std::size_t RequestCount(std::string_view path) const { return m_http.RequestCount(path); }
    void Stop() { m_http.Stop(); }

private:
    std::filesystem::path m_root;
    LoopbackServer m_http;
};

}  // namespace pimo::test
