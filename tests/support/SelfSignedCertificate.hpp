#pragma once
// A throw-away TLS certificate and key for loopback HTTPS servers in tests.
#include <filesystem>
#include <optional>
#include <string>

namespace pimo::test {

struct PemFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

// Writes "cert.pem" and "key.pem" to `folder`: a self-signed P-256
// certificate, valid for an hour either side of now, whose subject
// alternative name is `altName` ("IP:127.0.0.1", "DNS:elsewhere.invalid").
std::optional<PemFiles> MakeSelfSignedCertificate(const std::filesystem::path& folder,
                                                  const std::string& altName = "IP:127.0.0.1");

}  // namespace pimo::test
