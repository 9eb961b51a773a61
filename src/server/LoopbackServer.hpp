#pragma once
// A small HTTP server: bound to 127.0.0.1 on a port the system
// picks, answering on its own thread from handlers the test registers per method and
// path, or from folders it serves as static files. Every request is logged for assertions.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace pimo::server {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

// One request as the server received it.
struct LoopbackRequest {
    std::string method;  // "GET", "HEAD", "POST", ...
    std::string path;    // decoded path without the query, e.g. "/auth/login"
    std::string target;  // the request target as sent, query included
    TextPairs headers;   // names as sent; sorted by name, not in arrival order
    TextPairs query;     // decoded query fields, in order
    TextPairs form;      // decoded fields of an application/x-www-form-urlencoded body, in order
    std::string body;    // raw body

    // First value under the name (case-insensitive for headers, exact for fields).
    std::optional<std::string> Header(std::string_view name) const;
    std::optional<std::string> Query(std::string_view name) const;
    std::optional<std::string> Form(std::string_view name) const;
};

// What a handler answers.
struct LoopbackResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    TextPairs headers;
    // Held back this long before answering (for time-out tests); Stop() cuts it short.
    std::chrono::milliseconds delay{0};

    static LoopbackResponse Text(std::string body, int status = 200);
    static LoopbackResponse Json(std::string body, int status = 200);
};

using LoopbackHandler = std::function<LoopbackResponse(const LoopbackRequest&)>;

class LoopbackServer {
public:
    // A request body declared or read beyond this is refused with 413, unread.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{64} << 20;
    // Connections held at once; more wait in the system's backlog until one ends.
    static constexpr std::size_t kMaxConnections = 2048;
    // How long a read of a request's headers or body may wait for its next bytes;
    // an idle connection is closed after the keep-alive time-out.
    static constexpr int kReadTimeoutSeconds = 2;

    // Binds to `port` (0: one the system picks) and starts listening before it returns;
    // IsRunning() tells whether that worked.
    explicit LoopbackServer(int port = 0);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool IsRunning() const;
    int Port() const;
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;
    // BaseUrl() followed by `path` (a leading "/" is dropped).
    std::string Url(std::string_view path) const;

    // Answers `method` requests for exactly `path` (e.g. "/auth/login"); registering again replaces.
    // A HEAD request without its own handler gets the GET handler's answer without the body.
    // Handlers run on the server's threads; may be called while the server runs.
    void On(std::string method, std::string path, LoopbackHandler handler);
    // GET and HEAD requests under `urlPrefix` (e.g. "/bundles/") are answered with the files
    // below `folder`; paths that climb out of it or name no regular file get 404.
    // False when `folder` is not a directory.
    bool ServeFolder(std::string urlPrefix, const std::filesystem::path& folder);

    // Called on the server's thread with each request and the status it was answered with.
    using Observer = std::function<void(const LoopbackRequest&, int status)>;
    void SetObserver(Observer observer);

    // Copy of every request received so far, in arrival order (unanswered ones included).
    std::vector<LoopbackRequest> Requests() const;
    std::size_t RequestCount() const;
    std::size_t RequestCount(std::string_view path) const;
    void ClearRequests();

    // Stops listening and joins the thread; safe to call twice.
    void Stop();

    // Connections being served now.
    std::size_t ConnectionCount() const;

    // Decodes "%XX" escapes, and "+" as a blank when `plusIsBlank`.
    static std::string PercentDecode(std::string_view text, bool plusIsBlank);
    // Splits "a=1&b=2" into decoded pairs, keeping the order.
    static TextPairs ParseFields(std::string_view text);

private:
    void Dispatch(const httplib::Request& request, httplib::Response& response);
    std::optional<LoopbackResponse> ServeFile(const LoopbackRequest& request) const;
    void Wait(std::chrono::milliseconds delay) const;

    class ConnectionThreads;

    std::unique_ptr<httplib::Server> m_server;
    std::shared_ptr<ConnectionThreads> m_connections;
    std::thread m_thread;
    int m_port = -1;
    std::atomic<bool> m_stopping{false};

    mutable std::mutex m_mutex;  // guards the members below
    std::map<std::pair<std::string, std::string>, LoopbackHandler> m_handlers;  // (method, path)
    std::vector<std::pair<std::string, std::filesystem::path>> m_folders;      // (url prefix, folder)
    std::vector<LoopbackRequest> m_log;
    Observer m_observer;  // guarded by m_mutex
};

}  // namespace pimo::server
