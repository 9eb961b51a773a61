// The stand-in HTTP server the networking tests run against.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/Loopback.hpp"
#include "support/ResidentMemory.hpp"

namespace pimo::test {
namespace {

// A raw client socket to the server; -1 when it cannot connect.
int Connect(const LoopbackServer& server) {
    // A raw socket lets a test send unfinished requests or stop partway through a body. The caller
    // owns the returned descriptor and has to close it.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    // A failed connect still leaves an open socket, which is closed here; when socket() itself
    // failed there is nothing to close.
    if (fd >= 0) ::close(fd);
    return -1;
}

// Repeats because send may take only part of the bytes. An error ends it without a word, since a
// server that has already refused the request may close its end; the tests judge by the answer
// instead.
void SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE
        // and end the whole test process.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// The status line the server answered with, waiting at most `timeout`; empty when none came.
std::string StatusLine(int fd, std::chrono::milliseconds timeout) {
    std::string got;
    const auto until = std::chrono::steady_clock::now() + timeout;
    // The line may arrive in several pieces, so they are gathered until the first line end shows
    // up.
    while (got.find("\r\n") == std::string::npos) {
        // Worked out anew in each round, so the timeout bounds the whole wait and a server that
        // trickles bytes cannot stretch it.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd wait{fd, POLLIN, 0};
        // Less than a millisecond left is cut to 0 and counts as expired. Passing a negative
        // number on to poll would make it wait without limit.
        if (left.count() <= 0 || ::poll(&wait, 1, static_cast<int>(left.count())) <= 0) return {};
        char buffer[512];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero means the server closed the connection; a line begun but not finished is dropped.
        if (n <= 0) return {};
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got.substr(0, got.find("\r\n"));
}

httplib::Client ClientFor(const LoopbackServer& server) {
    httplib::Client client("127.0.0.1", server.Port());
    // Both limits are in seconds and turn a hanging server into a failed result instead of a stuck
    // test run.
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    return client;
}

// The query is split into fields before the escapes are decoded, so %26 and %3D end up as "&" and
// "=" inside the value of q instead of starting a new field. The log keeps the fields in the order
// they were sent.
TEST(LoopbackServerTest, AnswersARegisteredHandlerOnAnEphemeralLoopbackPort) {
    LoopbackServer server;
    ASSERT_TRUE(server.IsRunning());
    EXPECT_GT(server.Port(), 0);
    EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/");
    // The base URL ends in a slash and the path begins with one; Url joins them with a single
    // slash.
    EXPECT_EQ(server.Url("/servertime"), server.BaseUrl() + "servertime");

    server.On("GET", "/servertime", [](const LoopbackRequest& request) {
        LoopbackResponse response = LoopbackResponse::Json(R"({"t":)" + request.Query("t").value_or("none") + "}");
        response.headers.emplace_back("X-Stand-In", "yes");
        return response;
    });
    httplib::Client client = ClientFor(server);
    const httplib::Result result = client.Get("/servertime?p=aos&v=1.0.0&t=1700000000&q=a%2Bb%20c%26d%3De");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, R"({"t":1700000000})");
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(result->get_header_value("X-Stand-In"), "yes");

    ASSERT_EQ(server.RequestCount(), 1u);
    const LoopbackRequest logged = server.Requests().front();
    EXPECT_EQ(logged.method, "GET");
    EXPECT_EQ(logged.path, "/servertime");
    EXPECT_EQ(logged.query,
              (TextPairs{{"p", "aos"}, {"v", "1.0.0"}, {"t", "1700000000"}, {"q", "a+b c&d=e"}}));
}

TEST(LoopbackServerTest, HandsAFormBodyOverInOrderWithEscapedCharactersIntact) {
    LoopbackServer server;
    LoopbackRequest seen;
    server.On("POST", "/currency/add", [&](const LoopbackRequest& request) {
        // Copied because the checks run after the handler has returned. The handler finishes
        // before its answer can be sent, so the copy is complete once Post returns.
        seen = request;
        return LoopbackResponse::Json(R"({"code":1,"message":"ok"})");
    });
    httplib::Client client = ClientFor(server);
    httplib::Headers headers{{"X-Request-Id", "1700000000000007"}};
    // The names are out of alphabetical order to show that nothing sorts them, and the last field
    // has an empty value to show that it is kept. The escapes decode to "+", "/", "=", a space and
    // "&".
    const std::string body = "zeta=1&txt=ab%2B%2Fc%3D%3D.n%20x%26y&alpha=";
    const httplib::Result result = client.Post("/currency/add", headers, body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.form, (TextPairs{{"zeta", "1"}, {"txt", "ab+/c==.n x&y"}, {"alpha", ""}}));
    EXPECT_EQ(seen.Form("txt"), "ab+/c==.n x&y");
    // A missing field gives no value at all, unlike alpha, which is present and empty.
    EXPECT_FALSE(seen.Form("missing").has_value());
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.Header("x-request-id"), "1700000000000007") << "header names match in any case";
}

// No HEAD handler is registered: the GET handler answers, its body is measured for Content-Length
// and then left out. The log still records the method as HEAD.
TEST(LoopbackServerTest, AnswersHeadWithTheGetHandlersLengthAndNoBody) {
    LoopbackServer server;
    server.On("GET", "/bundle.bin",
              [](const LoopbackRequest&) { return LoopbackResponse::Text(std::string(1234, 'b')); });
    httplib::Client client = ClientFor(server);
    const httplib::Result result = client.Head("/bundle.bin");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Content-Length"), "1234");
    EXPECT_TRUE(result->body.empty());
    EXPECT_EQ(server.Requests().back().method, "HEAD");
}

// A known path with the wrong method also gets 404, not 405. Both misses are logged, and counting
// by path ignores the method, so the GET counts for /auth/login although only POST is registered
// there.
TEST(LoopbackServerTest, AnswersUnknownPathsWith404AndStillLogsThem) {
    LoopbackServer server;
    server.On("POST", "/auth/login", [](const LoopbackRequest&) { return LoopbackResponse::Text("ok"); });
    httplib::Client client = ClientFor(server);
    const httplib::Result wrongPath = client.Get("/nowhere");
    const httplib::Result wrongMethod = client.Get("/auth/login");
    ASSERT_TRUE(wrongPath && wrongMethod);
    EXPECT_EQ(wrongPath->status, 404);
    EXPECT_EQ(wrongMethod->status, 404);
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(server.RequestCount("/auth/login"), 1u);
    server.ClearRequests();
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(LoopbackServerTest, ReturnsStatusesAndHandlersRegisteredWhileRunning) {
    LoopbackServer server;
    httplib::Client client = ClientFor(server);
    // The same path is asked for before and after its registration, which shows that handlers are
    // looked up for each request.
    EXPECT_EQ(client.Get("/late")->status, 404);
    server.On("GET", "/late", [](const LoopbackRequest&) { return LoopbackResponse::Text("broken", 500); });
    const httplib::Result result = client.Get("/late");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 500);
    EXPECT_EQ(result->body, "broken");
}

// Gives each test a fresh folder tree. secret.txt lies beside the served folder and not inside it,
// so a path that climbed out would find a real file there.
class LoopbackServerFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("pimo_loopback_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an interrupted run may have left under the same name; a folder that does
        // not exist is no error.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "served" / "nested");
        // The length is given because the bytes contain a zero after PIMO; built from the literal
        // alone, the string would end after four characters.
        Write(root / "served" / "menu.bundle", std::string("PIMO\0\x01\x02\xff", 8));
        Write(root / "served" / "nested" / "manifest.json", R"({"bundles":[]})");
        Write(root / "secret.txt", "secret-bytes");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are written
        // before a test asks for them.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::filesystem::path root;
};

// The content type follows the file extension: .json gets its own, and .bundle the general type
// for bytes. A folder that does not exist is turned down at registration.
TEST_F(LoopbackServerFolder, ServesTheFilesBelowAFolderByteForByte) {
    LoopbackServer server;
    ASSERT_TRUE(server.ServeFolder("/bundles", root / "served"));
    EXPECT_FALSE(server.ServeFolder("/none", root / "missing"));
    httplib::Client client = ClientFor(server);

    const httplib::Result bundle = client.Get("/bundles/menu.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->status, 200);
    EXPECT_EQ(bundle->body, std::string("PIMO\0\x01\x02\xff", 8));
    EXPECT_EQ(bundle->get_header_value("Content-Type"), "application/octet-stream");

    const httplib::Result manifest = client.Get("/bundles/nested/manifest.json");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->body, R"({"bundles":[]})");
    EXPECT_EQ(manifest->get_header_value("Content-Type"), "application/json");

    const httplib::Result head = client.Head("/bundles/menu.bundle");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->get_header_value("Content-Length"), "8");
    // The GET and the HEAD count as one request each.
    EXPECT_EQ(server.RequestCount("/bundles/menu.bundle"), 2u);
}

TEST_F(LoopbackServerFolder, RefusesMissingFilesFoldersAndPathsOutsideTheFolder) {
    LoopbackServer server;
    // The prefix is given with a trailing slash here and without one in the test above; both forms
    // work.
    ASSERT_TRUE(server.ServeFolder("/bundles/", root / "served"));
    httplib::Client client = ClientFor(server);
    struct Case {
        const char* path;
        const char* why;
    };
    // %2e%2e decodes to "..", so the decoded path is what has to be judged. In the last case, what
    // remains after the prefix is /etc/passwd, and std::filesystem drops the left side when an
    // absolute path is appended to it.
    const Case cases[] = {
        {"/bundles/absent.bundle", "no such file"},
        {"/bundles/nested", "a folder"},
        {"/bundles/", "the folder itself"},
        {"/bundles/../secret.txt", "climbing out"},
        {"/bundles/%2e%2e/secret.txt", "climbing out, escaped"},
        {"/bundles/nested/../../secret.txt", "climbing out from below"},
        {"/bundles//etc/passwd", "absolute path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const httplib::Result result = client.Get(c.path);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 404);
        // Checked apart from the status, since a 404 could still carry the file's bytes.
        EXPECT_EQ(result->body.find("secret-bytes"), std::string::npos);
    }
}

TEST(LoopbackServerTest, HoldsADelayedAnswerPastAShortClientTimeOut) {
    LoopbackServer server;
    server.On("GET", "/slow", [](const LoopbackRequest&) {
        LoopbackResponse response = LoopbackResponse::Text("late");
        response.delay = std::chrono::milliseconds(3000);
        return response;
    });
    httplib::Client client("127.0.0.1", server.Port());
    // Seconds and microseconds: the client gives up after 0.2 seconds, long before the 3 second
    // delay is over. The error is Read and not Connection because connecting worked and only the
    // answer was missing.
    client.set_read_timeout(0, 200000);
    const httplib::Result result = client.Get("/slow");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error(), httplib::Error::Read);
    EXPECT_EQ(server.RequestCount("/slow"), 1u) << "the request arrived before the time-out";
}

TEST(LoopbackServerTest, RefusesConnectionsOnceStopped) {
    LoopbackServer first;
    LoopbackServer second;
    ASSERT_TRUE(first.IsRunning() && second.IsRunning());
    EXPECT_NE(first.Port(), second.Port());
    first.Stop();
    // A second Stop must do no harm. Port still returns the old number afterwards, and the client
    // below relies on that to knock on the closed port.
    first.Stop();
    EXPECT_FALSE(first.IsRunning());
    httplib::Client client = ClientFor(first);
    const httplib::Result result = client.Get("/");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error(), httplib::Error::Connection);
}

// The header announces 1 GiB but only 1 MiB is sent, so a server that waited for the whole body
// would never answer. The 413 has to come from the declared length alone.
TEST(LoopbackServerTest, ABodyDeclaredPastTheBoundIsRefusedUnread) {
    LoopbackServer server;
    server.On("POST", "/upload", [](const LoopbackRequest& r) { return LoopbackResponse::Text(std::to_string(r.body.size())); });
    // The server runs inside this process, so its buffers show up in this figure. The 32 MiB
    // allowed below is room for ordinary growth, far less than the announced body.
    const std::size_t before = ResidentBytes();
    const int fd = Connect(server);
    ASSERT_GE(fd, 0);
    SendAll(fd, "POST /upload HTTP/1.1\r\nHost: x\r\nContent-Length: 1073741824\r\n\r\n");
    SendAll(fd, std::string(std::size_t{1} << 20, 'x'));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(StatusLine(fd, std::chrono::seconds(2)), "HTTP/1.1 413 Payload Too Large");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    ::close(fd);
    EXPECT_LT(ResidentBytes(), before + (std::size_t{32} << 20)) << "nothing of the body was held";
    EXPECT_EQ(server.RequestCount("/upload"), 0u) << "no handler saw it";
}

// The paths decode to a zero byte, a newline and a delete character after the registered
// /android/config; cut off at the zero, the first would match that handler. These requests are
// refused before they are logged, unlike a 404, so the count stays 0.
TEST(LoopbackServerTest, AControlCharacterInTheDecodedPathIs400) {
    LoopbackServer server;
    server.On("GET", "/android/config", [](const LoopbackRequest&) { return LoopbackResponse::Text("config"); });
    httplib::Client client = ClientFor(server);
    for (const char* path : {"/android/config%00.json", "/android/config%0a", "/android/config%7f"}) {
        const httplib::Result result = client.Get(path);
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 400) << path;
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(LoopbackServerTest, ANormalRequestIsServedWithinASecondWhileSlowAndIdleClientsHangOn) {
    LoopbackServer server;
    server.On("GET", "/servertime", [](const LoopbackRequest&) { return LoopbackResponse::Text("now"); });
    // Keeps every descriptor so that the connections stay open until the normal request has been
    // timed.
    std::vector<int> held;
    for (int i = 0; i < 64; ++i) {  // slow: headers begun, never finished
        const int fd = Connect(server);
        ASSERT_GE(fd, 0);
        // The blank line that ends the headers is never sent, so the server cannot treat the
        // request as complete.
        SendAll(fd, "GET /servertime HTTP/1.1\r\nHost: x\r\nX-Slow: ");
        held.push_back(fd);
    }
    for (int i = 0; i < 1000; ++i) {  // idle: connected, nothing sent
        const int fd = Connect(server);
        ASSERT_GE(fd, 0);
        held.push_back(fd);
    }
    const auto started = std::chrono::steady_clock::now();
    httplib::Client client = ClientFor(server);
    const httplib::Result result = client.Get("/servertime");
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, "now");
    EXPECT_LT(took, std::chrono::seconds(1));
    // However many clients have connected, the server holds no more than its fixed maximum at
    // once.
    EXPECT_LE(server.ConnectionCount(), LoopbackServer::kMaxConnections);
    for (const int fd : held) ::close(fd);
}

// With true, a plus becomes a space; with false, it stays. %zz is not hex and %4 is cut short, so
// both stay as written. ParseFields skips the empty pieces between and after ampersands, gives b
// an empty value, and splits at the first "=" only, so c keeps "x=y".
TEST(LoopbackServerTest, DecodesFieldsLikeAFormReader) {
    EXPECT_EQ(LoopbackServer::PercentDecode("a%2Bb+c%zz%4", true), "a+b c%zz%4");
    EXPECT_EQ(LoopbackServer::PercentDecode("a+b", false), "a+b");
    EXPECT_EQ(LoopbackServer::ParseFields("a=1&&b&c=x=y&"),
              (TextPairs{{"a", "1"}, {"b", ""}, {"c", "x=y"}}));
}

}  // namespace
}  // namespace pimo::test
