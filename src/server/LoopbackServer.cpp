#include "server/LoopbackServer.hpp"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <sstream>

namespace pimo::server {

namespace {

// The sizes are compared first because std::equal reads b without a bound of its own. The casts
// matter because tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The first match wins: for "a=1&a=2" the name "a" gives "1".
std::optional<std::string> Find(const TextPairs& pairs, std::string_view name, bool ignoreCase) {
    for (const auto& [key, value] : pairs)
        if (ignoreCase ? EqualsIgnoringCase(key, name) : key == name) return value;
    return std::nullopt;
}

// 'A' and 'a' both give 10. The -1 tells PercentDecode to leave the percent sign as it stands.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The match is exact, case included, so "photo.PNG" goes out as application/octet-stream.
std::string ContentTypeFor(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".txt") return "text/plain";
    if (ext == ".html") return "text/html";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

// A control character (NUL included) in a decoded path could cut or steer what it names.
bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and
        // would count as below 0x20.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// httplib listens with a backlog of 5, so a burst of clients would wait on the system's
// connection retries (a second or more each); its socket is listened on again with the
// system's own bound.
void WidenBacklog(int port) {
    std::error_code error;
    // The socket is found by walking the process's own open descriptors, which needs Linux's
    // /proc. Where that folder is missing, the error code keeps the iterator from throwing and the
    // loop does not run.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        const std::string name = entry.path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
        int accepting = 0;
        socklen_t size = sizeof accepting;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        // Skips descriptors that are not sockets, for which the call fails, and sockets that are
        // not listening, such as client connections.
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size) != 0 || !accepting) continue;
        // The family is tested because the port field is only meaningful for an IPv4 address.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET)
            continue;
        // The port is stored in network byte order. On Linux, listen on a socket that already
        // listens just changes its backlog.
        if (ntohs(address.sin_port) == port) ::listen(fd, SOMAXCONN);
    }
}

}  // namespace

// One thread for each connection, up to kMaxConnections at once: a slow or idle client
// holds only its own thread, never the others' turn. At the bound, accepting waits.
class LoopbackServer::ConnectionThreads final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override {
        std::unique_lock lock(m_mutex);
        // Blocks httplib's accepting thread until a place is free. The place is taken under the
        // same lock, so m_held cannot pass the bound.
        m_changed.wait(lock, [&] { return m_held < kMaxConnections; });
        ++m_held;
        // Must be released before the task can run on this thread below, because Done locks the
        // same mutex.
        lock.unlock();
        // On the heap because the new thread outlives this call; Run takes ownership and deletes
        // it.
        auto* task = new std::function<void()>(std::move(fn));
        // A stack of 1 MiB (1 << 20 = 1048576 bytes) keeps many connection threads cheap. They are
        // detached, so nothing joins them and m_held alone tells when they are done.
        pthread_attr_t attributes;
        ::pthread_attr_init(&attributes);
        ::pthread_attr_setstacksize(&attributes, std::size_t{1} << 20);
        ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
        pthread_t thread;
        const int failed = ::pthread_create(&thread, &attributes, &ConnectionThreads::Run, new Start{this, task});
        ::pthread_attr_destroy(&attributes);
        if (failed) {  // no thread to spare: served on this one
            (*task)();
            delete task;
            // Gives back the place taken above, as Run does on its own thread.
            Done();
        }
    }
    // Waits for every connection to end (each does within its time-outs once the server stops).
    void shutdown() override {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_held == 0; });
    }
    std::size_t held() const {
        std::lock_guard lock(m_mutex);
        return m_held;
    }

private:
    struct Start {
        ConnectionThreads* owner;
        std::function<void()>* task;
    };
    static void* Run(void* raw) {
        std::unique_ptr<Start> start(static_cast<Start*>(raw));
        ::pthread_setname_np(::pthread_self(), "loopback-conn");
        std::unique_ptr<std::function<void()>> task(start->task);
        (*task)();
        // The task and what it captured are destroyed before the place is given back, so shutdown
        // cannot return while a connection still holds them.
        task.reset();
        start->owner->Done();
        return nullptr;
    }
    void Done() {
        std::lock_guard lock(m_mutex);
        --m_held;
        // Notified while the lock is held: once it is released, shutdown may return and this
        // object may be destroyed. All waiters are woken because enqueue and shutdown wait on the
        // same variable for different conditions.
        m_changed.notify_all();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    // Raised in enqueue and lowered in Done, once each per connection; it stays between 0 and
    // kMaxConnections.
    std::size_t m_held = 0;
};

std::optional<std::string> LoopbackRequest::Header(std::string_view name) const { return Find(headers, name, true); }
std::optional<std::string> LoopbackRequest::Query(std::string_view name) const { return Find(query, name, false); }
std::optional<std::string> LoopbackRequest::Form(std::string_view name) const { return Find(form, name, false); }

LoopbackResponse LoopbackResponse::Text(std::string body, int status) {
    LoopbackResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

LoopbackResponse LoopbackResponse::Json(std::string body, int status) {
    LoopbackResponse response = Text(std::move(body), status);
    response.contentType = "application/json";
    return response;
}

// Sets routes and limits, binds, then starts the listening thread and waits for it. A failed bind
// returns early with m_port at -1, no thread and no m_connections, which IsRunning,
// ConnectionCount and Stop allow for.
LoopbackServer::LoopbackServer(int port) : m_server(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Dispatch(request, response);
    };
    // One catch-all route per method; our own table does the routing, so handlers can be
    // added while the server runs.
    const std::string any = ".*";
    // httplib sends HEAD requests through the GET routes too, so Dispatch sees both methods here.
    m_server->Get(any, handler);
    m_server->Post(any, handler);
    m_server->Put(any, handler);
    m_server->Patch(any, handler);
    m_server->Delete(any, handler);
    m_server->Options(any, handler);
    // Short keep-alive so Stop() does not wait long on a client's idle connection.
    m_server->set_keep_alive_timeout(1);
    m_server->set_read_timeout(kReadTimeoutSeconds);
    m_server->set_write_timeout(kReadTimeoutSeconds);
    m_server->set_payload_max_length(kMaxBodyBytes);
    // Before any body is read: a declared length past the bound, or a path that decodes
    // to a control character, is answered at once and the connection closed.
    m_server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const auto refuse = [&](int status, const std::string& why) {
            response.status = status;
            // The body has not been read; on a connection kept open, its bytes would be taken for
            // the next request.
            response.set_header("Connection", "close");
            response.set_content(why, "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        };
        if (HasControlCharacter(request.path)) return refuse(400, "a control character in the path");
        // A request without this header, such as one with a chunked body, goes on and is held to
        // the payload bound set above.
        const std::string declared = request.get_header_value("Content-Length");
        if (!declared.empty()) {
            std::uint64_t length = 0;
            const auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
            // The whole value must be a number: "12x" stops before the end, "-1" does not parse as
            // unsigned, and a value past 64 bits reports an error.
            if (error != std::errc() || end != declared.data() + declared.size()) return refuse(400, "a bad length");
            if (length > kMaxBodyBytes) return refuse(413, "the body is larger than " + std::to_string(kMaxBodyBytes));
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    if (port > 0)
        m_port = m_server->bind_to_port("127.0.0.1", port) ? port : -1;
    else
        m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) {
        // One value for failure, whichever of the two binds gave it.
        m_port = -1;
        return;
    }
    // Binding in httplib already puts the socket in the listening state, so it can be found here,
    // before the accepting thread starts.
    WidenBacklog(m_port);
    // Ready once the worker threads exist, so that tests counting threads see them all.
    auto poolMade = std::make_shared<std::promise<void>>();
    // A promise may be set only once and throws on a second try. Both objects are shared because
    // the factory below is kept in a std::function, which must be copyable.
    auto once = std::make_shared<std::once_flag>();
    std::future<void> ready = poolMade->get_future();
    m_connections = std::make_shared<ConnectionThreads>();
    // httplib owns and deletes the queue it is given: it gets a holder of ours, which
    // keeps the count readable after the server has stopped.
    struct Holder final : httplib::TaskQueue {
        explicit Holder(std::shared_ptr<ConnectionThreads> c) : threads(std::move(c)) {}
        void enqueue(std::function<void()> fn) override { threads->enqueue(std::move(fn)); }
        void shutdown() override { threads->shutdown(); }
        std::shared_ptr<ConnectionThreads> threads;
    };
    m_server->new_task_queue = [poolMade, once, connections = m_connections] {
        auto* pool = new Holder(connections);
        std::call_once(*once, [&] { poolMade->set_value(); });
        return pool;
    };
    // listen_after_bind returns only when the server stops, hence the separate thread.
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Both waits are bounded, one second here and 500 times 2 ms below, so the constructor returns
    // after about two seconds even if listening never starts.
    ready.wait_for(std::chrono::seconds(1));
    for (int i = 0; i < 500 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

LoopbackServer::~LoopbackServer() { Stop(); }

// The port alone is not enough, since m_port keeps its number after Stop.
bool LoopbackServer::IsRunning() const { return m_port > 0 && !m_stopping && m_server->is_running(); }

int LoopbackServer::Port() const { return m_port; }

std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

// "a/b" and "/a/b" give the same address, because BaseUrl already ends in a slash.
std::string LoopbackServer::Url(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return BaseUrl() + std::string(path);
}

// The path is compared exactly with the decoded request path, so it needs its leading slash. A
// second call for the same method and path replaces the handler; a request under way keeps the
// copy it took.
void LoopbackServer::On(std::string method, std::string path, LoopbackHandler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[{std::move(method), std::move(path)}] = std::move(handler);
}

bool LoopbackServer::ServeFolder(std::string urlPrefix, const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return false;
    // Stored with links resolved, because ServeFile compares it part by part with a file path
    // resolved the same way.
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder, error);
    if (error) return false;
    if (urlPrefix.empty() || urlPrefix.front() != '/') urlPrefix.insert(urlPrefix.begin(), '/');
    // "files" becomes "/files/". The closing slash keeps "/files2/x" from matching the prefix.
    if (urlPrefix.back() != '/') urlPrefix.push_back('/');
    std::lock_guard lock(m_mutex);
    m_folders.emplace_back(std::move(urlPrefix), root);
    return true;
}

std::vector<LoopbackRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_log;
}

std::size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(m_mutex);
    return m_log.size();
}

// Counts by decoded path without the query, so "/a?x=1" and "/a?x=2" both count for "/a".
std::size_t LoopbackServer::RequestCount(std::string_view path) const {
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(
        std::count_if(m_log.begin(), m_log.end(), [&](const LoopbackRequest& r) { return r.path == path; }));
}

std::size_t LoopbackServer::ConnectionCount() const { return m_connections ? m_connections->held() : 0; }

void LoopbackServer::ClearRequests() {
    std::lock_guard lock(m_mutex);
    m_log.clear();
}

// May be called again, as the destructor does. m_server->stop() must come before the join, since
// it ends the listening loop. Do not call this from a handler or the observer: the joined thread
// waits for the connections to end, and that connection would be waiting for the thread.
void LoopbackServer::Stop() {
    m_stopping = true;
    if (m_server) m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string LoopbackServer::PercentDecode(std::string_view text, bool plusIsBlank) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // "%41" gives (4 << 4) | 1 = 65, the letter A. A percent sign without two hex digits after
        // it, as in "%4" or "%zz", is kept as plain text.
        if (c == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>((high << 4) | low));
                i += 2;
                continue;
            }
        }
        out.push_back(plusIsBlank && c == '+' ? ' ' : c);
    }
    return out;
}

// Splits before decoding, so an escaped "%26" or "%3D" stays inside its value. "a=1&&b&c=x=y"
// gives a with "1", b with an empty value and c with "x=y"; the empty field is dropped.
TextPairs LoopbackServer::ParseFields(std::string_view text) {
    TextPairs fields;
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        const std::string_view field = text.substr(0, amp);
        if (!field.empty()) {
            const std::size_t eq = field.find('=');
            const std::string_view key = field.substr(0, eq);
            const std::string_view value = eq == std::string_view::npos ? std::string_view{} : field.substr(eq + 1);
            fields.emplace_back(PercentDecode(key, true), PercentDecode(value, true));
        }
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
    }
    return fields;
}

void LoopbackServer::Dispatch(const httplib::Request& raw, httplib::Response& response) {
    LoopbackRequest request;
    request.method = raw.method;
    request.path = raw.path;
    request.target = raw.target;
    for (const auto& [name, value] : raw.headers) request.headers.emplace_back(name, value);
    const std::size_t question = raw.target.find('?');
    // Parsed from the target as it was sent, where escaped separators are still escaped.
    if (question != std::string::npos) request.query = ParseFields(std::string_view(raw.target).substr(question + 1));
    request.body = raw.body;
    const std::optional<std::string> contentType = request.Header("Content-Type");
    // Only the start is compared, because the type may be followed by a part such as ";
    // charset=utf-8".
    if (contentType && contentType->rfind("application/x-www-form-urlencoded", 0) == 0)
        request.form = ParseFields(request.body);

    LoopbackHandler handler;
    {
        std::lock_guard lock(m_mutex);
        // Logged before the handler runs, so a handler that asks for Requests() finds its own
        // request there. Requests refused before routing never get here.
        m_log.push_back(request);
        auto found = m_handlers.find({request.method, request.path});
        if (found == m_handlers.end() && request.method == "HEAD") found = m_handlers.find({"GET", request.path});
        // Copied out so that it runs without the lock, and stays valid if On replaces it
        // meanwhile.
        if (found != m_handlers.end()) handler = found->second;
    }

    std::optional<LoopbackResponse> answer;
    if (handler) {
        answer = handler(request);
    } else if (request.method == "GET" || request.method == "HEAD") {
        // Reached only without a handler, so a registered path hides a file of the same name.
        answer = ServeFile(request);
    }
    if (!answer) answer = LoopbackResponse::Text("no handler for " + request.method + " " + request.path, 404);

    Wait(answer->delay);
    response.status = answer->status;
    for (const auto& [name, value] : answer->headers) response.set_header(name, value);
    response.set_content(answer->body, answer->contentType.c_str());
    Observer observer;
    {
        std::lock_guard lock(m_mutex);
        observer = m_observer;
    }
    // httplib sends the response after Dispatch returns, so the observer runs before the client
    // has the answer.
    if (observer) observer(request, answer->status);
}

void LoopbackServer::SetObserver(Observer observer) {
    std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

std::optional<LoopbackResponse> LoopbackServer::ServeFile(const LoopbackRequest& request) const {
    std::string prefix;
    std::filesystem::path root;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& [urlPrefix, folder] : m_folders) {
            // The longest prefix wins: with "/a/" and "/a/b/" served, "/a/b/c.txt" comes from the
            // second folder.
            if (request.path.rfind(urlPrefix, 0) == 0 && urlPrefix.size() > prefix.size()) {
                prefix = urlPrefix;
                root = folder;
            }
        }
    }
    // No folder covers the path; Dispatch turns this into its own 404.
    if (prefix.empty()) return std::nullopt;
    const std::filesystem::path relative(request.path.substr(prefix.size()));
    for (const auto& part : relative)
        if (part == "..") return LoopbackResponse::Text("outside the served folder", 404);
    std::error_code error;
    const std::filesystem::path file = std::filesystem::weakly_canonical(root / relative, error);
    // The resolved path must begin with all parts of the root. It may not, through a symbolic link
    // or because "/files//etc" leaves "/etc", an absolute path that replaces the root when joined.
    // Whole parts are compared, so "/srv/files2" does not pass for "/srv/files".
    const auto [end, unused] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    (void)unused;
    if (error || end != root.end() || !std::filesystem::is_regular_file(file, error))
        return LoopbackResponse::Text("no file " + request.path, 404);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    LoopbackResponse response = LoopbackResponse::Text(bytes.str());
    response.contentType = ContentTypeFor(file);
    return response;
}

// Sleeps in 5 ms steps so that Stop need not wait out a long delay. A delay of zero returns at
// once, and the steady clock is not moved by changes to the system time.
void LoopbackServer::Wait(std::chrono::milliseconds delay) const {
    const auto until = std::chrono::steady_clock::now() + delay;
    while (!m_stopping && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace pimo::server
