/*
 * Builds an EC key and an X.509 certificate signed with that same key, then writes both as PEM
 * files. OpenSSL objects sit in unique_ptrs, so an early return frees them. The fields and the
 * extension must be set before X509_sign, because the signature covers them.
 */
#include "support/SelfSignedCertificate.hpp"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace pimo::test {

namespace {

// OpenSSL's PEM writers return 1 on success, and any other result counts as failure.
bool WritePem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const int ok = write(file);
    std::fclose(file);
    return ok == 1;
}

}  // namespace

std::optional<PemFiles> MakeSelfSignedCertificate(const std::filesystem::path& folder, const std::string& altName) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    if (!key || !cert) return std::nullopt;
    // Versions count from zero: 2 means X.509 v3, the first version with extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("pimo test"), -1, -1, 0);
    // Issuer equals subject, which marks the certificate as self-issued.
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, altName.c_str());
    if (extension == nullptr) return std::nullopt;
    X509_add_ext(cert.get(), extension, -1);
    // X509_add_ext stores its own copy, so this one still has to be freed.
    X509_EXTENSION_free(extension);
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return std::nullopt;

    PemFiles files{folder / "cert.pem", folder / "key.pem"};
    const bool written =
        WritePem(files.certificate, [&](FILE* f) { return PEM_write_X509(f, cert.get()); }) &&
        WritePem(files.key, [&](FILE* f) {
            // With no cipher given, the key is written unencrypted and needs no password.
            return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        });
    if (!written) return std::nullopt;
    return files;
}

}  // namespace pimo::test
