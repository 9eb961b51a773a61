// The game server is reached over verified TLS: against an HTTPS server whose
// certificate nobody trusts, the session exchange never reaches it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <thread>

#include "net/NetTestWorld.hpp"
#include "support/SelfSignedCertificate.hpp"

namespace pimo::test {
namespace {

// The request's own error shows that the exchange failed, and the counter in the POST handler
// shows whether the server was reached. Both are checked, because an error alone could also come
// after an answer.
TEST(TlsConnectionTest, AnUntrustedCertificateStopsTheExchangeBeforeAnythingIsSent) {
    NetEnvironment env;
    TempFolder pem;
    const auto files = MakeSelfSignedCertificate(pem.Path());
    ASSERT_TRUE(files);
    httplib::SSLServer https(files->certificate.c_str(), files->key.c_str());
    std::atomic<int> answered{0};
    https.Post(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++answered;
        response.set_content("{}", "application/json");
    });
    const int port = https.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // listen_after_bind blocks until the server is stopped, so it gets its own thread. The port is
    // bound before that and is already known for the settings below.
    std::thread serving([&] { https.listen_after_bind(); });

    StandInGameServer keys;  // only for its key and token settings
    ConnectionSettings settings = keys.settings();
    settings.serverURL = "https://127.0.0.1:" + std::to_string(port) + "/";
    ConnectionSettings::SetActive(settings);
    {
        HeadlessScene world;
        platform::GameObject& main = world.Create("Main");
        main.AddComponent<SecuredConnectionManager>();
        main.AddComponent<SecuredAccountManager>();

        auto request = SecuredConnectionRequest::Create("currency/add");
        std::string error;
        request->SetConnectionErrorHandler([&](const SecuredConnectionRequest::Value& v) { error = v.get<std::string>(); })
            .Build();
        SecuredConnectionManager::Request(request, true, false);
        // The frames pumped here carry the exchange until the error handler has stored its text;
        // -1 means the 15 seconds ran out first.
        ASSERT_NE(PumpUntil(world, [&] { return !error.empty(); }, std::chrono::seconds(15)), -1);
        EXPECT_EQ(error, "currency/add (#" + request->requestId() + ") : Abort - Failed to authenticate communication\n");
    }
    EXPECT_EQ(answered.load(), 0);
    const auto reports = env.Reports();
    ASSERT_FALSE(reports.empty());
    // The request was for currency/add, yet the report names auth/login: the login exchange comes
    // first and fails before the request itself is sent.
    EXPECT_EQ(NetEnvironment::Text(reports.front(), "path"), "auth/login");
    EXPECT_EQ(NetEnvironment::Text(reports.front(), "status"), "network_error");

    // The server stops before the join, since the thread returns from listening only then and a
    // join placed first would wait forever.
    https.stop();
    serving.join();
}

}  // namespace
}  // namespace pimo::test
