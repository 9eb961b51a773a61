#pragma once
// The private half of an RSA key pair. The game itself only ever holds public keys:
// this is the side the stand-in game server and the tests use.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.hpp"
#include "platform/crypto/RsaPublicKey.hpp"

struct evp_pkey_st;

namespace pimo::platform {

class RsaPrivateKey {
public:
    // A fresh key pair with a modulus of `bits` (at least 1024) and exponent 65537.
    static std::optional<RsaPrivateKey> Generate(int bits = 2048);
    // From PEM: "PRIVATE KEY" (PKCS#8) or "RSA PRIVATE KEY" (PKCS#1), not encrypted.
    static std::optional<RsaPrivateKey> FromPem(std::string_view pem);

    RsaPrivateKey(RsaPrivateKey&&) noexcept;
    RsaPrivateKey& operator=(RsaPrivateKey&&) noexcept;
    ~RsaPrivateKey();

    // PKCS#8 PEM, unencrypted: keep it out of logs.
    std::string ToPem() const;
    // The matching public key; nullopt (logged) only if the library fails.
    std::optional<RsaPublicKey> PublicKey() const;
    std::size_t BlockSize() const;  // modulus size in bytes

    // Opens an RSAES-OAEP (SHA-1, MGF1-SHA-1) block; nullopt (logged) when it does not decode.
    std::optional<Bytes> DecryptOaepSha1(ByteView block) const;
    // The raw private-key operation under PKCS#1 v1.5 type-1 padding, no digest wrapping:
    // the block RsaPublicKey::OpenPkcs1Block opens. At most BlockSize() - 11 bytes of data.
    std::optional<Bytes> SealPkcs1Block(ByteView data) const;

private:
    struct KeyDeleter {
        void operator()(evp_pkey_st* key) const;
    };
    explicit RsaPrivateKey(evp_pkey_st* key);

    std::unique_ptr<evp_pkey_st, KeyDeleter> m_key;
};

}  // namespace pimo::platform
