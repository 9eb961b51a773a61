// The game server is reached over verified TLS: against an HTTPS server whose
// certificate nobody trusts, the session exchange never reaches it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "net/NetTestWorld.hpp"

namespace pimo::test {
namespace {

// A self-signed certificate for 127.0.0.1 and its key, written to `folder`.
bool WriteSelfSignedCertificate(const TempFolder& folder) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    if (!key || !cert) return false;
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("stand-in"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    if (!extension) return false;
    X509_add_ext(cert.get(), extension, -1);
    X509_EXTENSION_free(extension);
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return false;

    FILE* certFile = std::fopen((folder / "cert.pem").c_str(), "wb");
    FILE* keyFile = std::fopen((folder / "key.pem").c_str(), "wb");
    const bool written = certFile && keyFile && PEM_write_X509(certFile, cert.get()) == 1 &&
                         PEM_write_PrivateKey(keyFile, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (certFile) std::fclose(certFile);
    if (keyFile) std::fclose(keyFile);
    return written;
}

TEST(TlsConnectionTest, AnUntrustedCertificateStopsTheExchangeBeforeAnythingIsSent) {
    NetEnvironment env;
    TempFolder pem;
    ASSERT_TRUE(WriteSelfSignedCertificate(pem));
    httplib::SSLServer https((pem / "cert.pem").c_str(), (pem / "key.pem").c_str());
    std::atomic<int> answered{0};
    https.Post(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++answered;
        response.set_content("{}", "application/json");
    });
    const int port = https.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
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
        ASSERT_NE(PumpUntil(world, [&] { return !error.empty(); }, std::chrono::seconds(15)), -1);
        EXPECT_EQ(error, "currency/add (#" + request->requestId() + ") : Abort - Failed to authenticate communication\n");
    }
    EXPECT_EQ(answered.load(), 0);
    const auto reports = env.Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(NetEnvironment::Text(reports.front(), "path"), "auth/login");
    EXPECT_EQ(NetEnvironment::Text(reports.front(), "status"), "network_error");

    https.stop();
    serving.join();
}

}  // namespace
}  // namespace pimo::test
