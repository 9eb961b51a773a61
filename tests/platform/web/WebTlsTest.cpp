// TLS peers and host names are always verified: a loopback HTTPS server with a
// certificate made here is refused until the test trusts that certificate, and
// still refused when the certificate names another host.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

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

namespace pimo::test {
namespace {

using platform::WebRequest;
using platform::WebResult;
using platform::WebTransport;

struct PemFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

bool WritePem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const int ok = write(file);
    std::fclose(file);
    return ok == 1;
}

// A self-signed certificate whose subject alternative name is `altName`
// ("IP:127.0.0.1", "DNS:elsewhere.invalid").
std::optional<PemFiles> MakeSelfSignedCertificate(const TempFolder& folder, const std::string& altName) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    if (!key || !cert) return std::nullopt;
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("pimo test"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, altName.c_str());
    if (extension == nullptr) return std::nullopt;
    X509_add_ext(cert.get(), extension, -1);
    X509_EXTENSION_free(extension);
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return std::nullopt;

    PemFiles files{folder / "cert.pem", folder / "key.pem"};
    const bool written =
        WritePem(files.certificate, [&](FILE* f) { return PEM_write_X509(f, cert.get()); }) &&
        WritePem(files.key, [&](FILE* f) {
            return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        });
    if (!written) return std::nullopt;
    return files;
}

// An HTTPS server on 127.0.0.1 answering "secure" at "/".
class TlsServer {
public:
    explicit TlsServer(const PemFiles& files) : m_server(files.certificate.c_str(), files.key.c_str()) {
        m_server.Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("secure", "text/plain");
        });
        m_server.set_keep_alive_timeout(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        if (m_port > 0) m_thread = std::thread([this] { m_server.listen_after_bind(); });
        for (int i = 0; i < 500 && m_port > 0 && !m_server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~TlsServer() {
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    bool running() const { return m_server.is_valid() && m_port > 0; }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    httplib::SSLServer m_server;
    std::thread m_thread;
    int m_port = -1;
};

// Restores the system's certificate store when the test ends.
struct TrustedFile {
    explicit TrustedFile(const std::filesystem::path& pem) { WebTransport::Instance().SetCertificateAuthorityFile(pem); }
    ~TrustedFile() { WebTransport::Instance().SetCertificateAuthorityFile({}); }
};

std::shared_ptr<WebRequest> Fetch(HeadlessScene& world, const std::string& url) {
    auto request = WebRequest::Get(url);
    request->SetTimeout(5);
    request->Send();
    EXPECT_NE(PumpUntil(world, [&] { return request->isDone(); }), -1);
    return request;
}

TEST(WebTlsTest, AnUntrustedCertificateIsRefusedAndATrustedOneAccepted) {
    TempFolder folder;
    const auto files = MakeSelfSignedCertificate(folder, "IP:127.0.0.1");
    ASSERT_TRUE(files.has_value());
    TlsServer server(*files);
    ASSERT_TRUE(server.running());
    HeadlessScene world;

    const auto untrusted = Fetch(world, server.Url());
    EXPECT_EQ(untrusted->result(), WebResult::NetworkError);
    EXPECT_NE(untrusted->error().find("certificate"), std::string::npos) << untrusted->error();

    TrustedFile trust(files->certificate);
    const auto trusted = Fetch(world, server.Url());
    EXPECT_EQ(trusted->result(), WebResult::None) << trusted->error();
    EXPECT_EQ(trusted->text(), "secure");
}

TEST(WebTlsTest, ATrustedCertificateForAnotherHostIsRefused) {
    TempFolder folder;
    const auto files = MakeSelfSignedCertificate(folder, "DNS:elsewhere.invalid");
    ASSERT_TRUE(files.has_value());
    TlsServer server(*files);
    ASSERT_TRUE(server.running());
    HeadlessScene world;
    TrustedFile trust(files->certificate);

    const auto request = Fetch(world, server.Url());
    EXPECT_EQ(request->result(), WebResult::NetworkError);
    EXPECT_NE(request->error().find("127.0.0.1"), std::string::npos) << "the host name check: " << request->error();
}

}  // namespace
}  // namespace pimo::test
