/*
 * Computes SHA-1, SHA-256 and MD5 digests and HMAC-SHA256 with OpenSSL. The digest methods all end
 * in one helper; text overloads first view the text as bytes, and the Hex variants encode the
 * resulting digest. A failure is reported where it happens and comes back as an empty buffer,
 * which the Hex variants turn into an empty string.
 */
#include "platform/crypto/Hash.hpp"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>

#include "platform/crypto/Hex.hpp"
#include "platform/crypto/OpenSslError.hpp"
#include "platform/crypto/TextBytes.hpp"

namespace pimo::platform {

namespace {

// Hashes in one call into a buffer big enough for any OpenSSL digest, then cuts it to the size
// reported, such as 20 bytes for SHA-1. The name is used only in the failure report.
Bytes Digest(ByteView data, const EVP_MD* md, std::string_view name) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (md == nullptr || EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1) {
        OpenSslError::Report(name);
        return {};
    }
    out.resize(size);
    return out;
}

struct MacDeleter {
    void operator()(EVP_MAC* mac) const { EVP_MAC_free(mac); }
};
struct MacContextDeleter {
    void operator()(EVP_MAC_CTX* ctx) const { EVP_MAC_CTX_free(ctx); }
};

}  // namespace

Bytes Hash::Sha1(ByteView data) { return Digest(data, EVP_sha1(), "SHA-1"); }
Bytes Hash::Sha1(std::string_view text) { return Sha1(TextBytes::View(text)); }
Bytes Hash::Sha256(ByteView data) { return Digest(data, EVP_sha256(), "SHA-256"); }
Bytes Hash::Sha256(std::string_view text) { return Sha256(TextBytes::View(text)); }
Bytes Hash::Md5(ByteView data) { return Digest(data, EVP_md5(), "MD5"); }
Bytes Hash::Md5(std::string_view text) { return Md5(TextBytes::View(text)); }

std::string Hash::Sha1Hex(ByteView data) { return Hex::Encode(Sha1(data)); }
std::string Hash::Sha1Hex(std::string_view text) { return Hex::Encode(Sha1(text)); }
std::string Hash::Sha256Hex(ByteView data) { return Hex::Encode(Sha256(data)); }
std::string Hash::Sha256Hex(std::string_view text) { return Hex::Encode(Sha256(text)); }
std::string Hash::Md5Hex(ByteView data) { return Hex::Encode(Md5(data)); }
std::string Hash::Md5Hex(std::string_view text) { return Hex::Encode(Md5(text)); }

Bytes Hash::HmacSha256(ByteView key, ByteView data) {
    std::unique_ptr<EVP_MAC, MacDeleter> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    // A failed fetch leaves the context null too, so the one check below covers both steps. The
    // context is declared after the algorithm and is therefore freed first.
    std::unique_ptr<EVP_MAC_CTX, MacContextDeleter> ctx(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr);
    if (!ctx) {
        OpenSslError::Report("HMAC-SHA256 set-up");
        return {};
    }
    // A writable array because the parameter constructor takes a non-const char pointer. The
    // parameter refers to this array rather than copying it, so it must live until init has run;
    // the length 0 makes OpenSSL measure the string.
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_construct_end()};
    // A null key pointer would mean "keep the previous key", so the empty key gets a real address.
    static const std::uint8_t kNoKey = 0;
    const std::uint8_t* keyBytes = key.empty() ? &kNoKey : key.data();
    Bytes out(kSha256Size);
    std::size_t size = 0;
    // The three steps must run in this order, and the short-circuit stops at the first failure so
    // that a single report covers it.
    if (EVP_MAC_init(ctx.get(), keyBytes, key.size(), params) != 1 ||
        EVP_MAC_update(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_MAC_final(ctx.get(), out.data(), &size, out.size()) != 1) {
        OpenSslError::Report("HMAC-SHA256");
        return {};
    }
    out.resize(size);
    return out;
}

}  // namespace pimo::platform
