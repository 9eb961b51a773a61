// TLS peers and host names are always verified: a loopback HTTPS server with a
// certificate made here is refused until the test trusts that certificate, and
// still refused when the certificate names another host.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/storage/TempFolder.hpp"
#include "platform/web/WebPump.hpp"
#include "platform/web/WebRequest.hpp"
#include "platform/web/WebTransport.hpp"
#include "support/HeadlessScene.hpp"
#include "support/SelfSignedCertificate.hpp"

namespace pimo::test {
namespace {

using platform::WebRequest;
using platform::WebResult;
using platform::WebTransport;

// An HTTPS server on 127.0.0.1 answering "secure" at "/".
class TlsServer {
public:
    explicit TlsServer(const PemFiles& files) : m_server(files.certificate.c_str(), files.key.c_str()) {
        m_server.Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("secure", "text/plain");
        });
        m_server.set_keep_alive_timeout(1);
        // Binding comes before the thread starts, so the port is known when the constructor
        // returns. The loop then waits for the listener, at most about a second (500 times 2 ms),
        // so that the destructor's stop meets a running server.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        if (m_port > 0) m_thread = std::thread([this] { m_server.listen_after_bind(); });
        for (int i = 0; i < 500 && m_port > 0 && !m_server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The thread runs inside m_server, so it must be stopped and joined before the members go; a
    // std::thread destroyed while joinable ends the program.
    ~TlsServer() {
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    // False when the certificate or key could not be loaded or no port was bound.
    bool running() const { return m_server.is_valid() && m_port > 0; }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    httplib::SSLServer m_server;
    std::thread m_thread;
    int m_port = -1;
};

// Restores the system's certificate store when the test ends.
struct TrustedFile {
    // The transport is shared by the whole process, so without the reset in the destructor later
    // tests would trust this file too.
    explicit TrustedFile(const std::filesystem::path& pem) { WebTransport::Instance().SetCertificateAuthorityFile(pem); }
    ~TrustedFile() { WebTransport::Instance().SetCertificateAuthorityFile({}); }
};

std::shared_ptr<WebRequest> Fetch(HeadlessScene& world, const std::string& url) {
    auto request = WebRequest::Get(url);
    // 5 s is less than the pump's 10 s limit, so a hanging handshake ends as the request's own
    // NetworkError before the pump gives up.
    request->SetTimeout(5);
    request->Send();
    EXPECT_NE(PumpUntil(world, [&] { return request->isDone(); }), -1);
    return request;
}

TEST(WebTlsTest, AnUntrustedCertificateIsRefusedAndATrustedOneAccepted) {
    TempFolder folder;
    const auto files = MakeSelfSignedCertificate(folder.Path(), "IP:127.0.0.1");
    ASSERT_TRUE(files.has_value());
    TlsServer server(*files);
    ASSERT_TRUE(server.running());
    HeadlessScene world;

    const auto untrusted = Fetch(world, server.Url());
    EXPECT_EQ(untrusted->result(), WebResult::NetworkError);
    EXPECT_NE(untrusted->error().find("certificate"), std::string::npos) << untrusted->error();

    // Trust starts only here, after the first fetch: the same server was refused just before, so
    // the trusted file is the one thing that changed. The certificate names the address itself
    // because the URL does.
    TrustedFile trust(files->certificate);
    const auto trusted = Fetch(world, server.Url());
    EXPECT_EQ(trusted->result(), WebResult::None) << trusted->error();
    EXPECT_EQ(trusted->text(), "secure");
}

TEST(WebTlsTest, ATrustedCertificateForAnotherHostIsRefused) {
    TempFolder folder;
    const auto files = MakeSelfSignedCertificate(folder.Path(), "DNS:elsewhere.invalid");
    ASSERT_TRUE(files.has_value());
    TlsServer server(*files);
    ASSERT_TRUE(server.running());
    HeadlessScene world;
    // With the certificate trusted, its issuer is no reason to refuse it, so the failure must come
    // from the name.
    TrustedFile trust(files->certificate);

    const auto request = Fetch(world, server.Url());
    EXPECT_EQ(request->result(), WebResult::NetworkError);
    EXPECT_NE(request->error().find("127.0.0.1"), std::string::npos) << "the host name check: " << request->error();
}

}  // namespace
}  // namespace pimo::test
