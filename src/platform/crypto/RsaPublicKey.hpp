#pragma once
// An RSA public key: seals small messages with OAEP (SHA-1) for the key's owner, and
// opens one PKCS#1 v1.5 block (type-1 padding) that the owner made with the private key.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.hpp"

struct evp_pkey_st;

namespace pimo::platform {

class RsaPublicKey {
public:
    // From the Base64 text (standard, padded, one line) of a DER SubjectPublicKeyInfo.
    // Anything but one whole RSA key of that form gives nullopt (logged).
    static std::optional<RsaPublicKey> FromSubjectPublicKeyInfoBase64(std::string_view base64Der);
    static std::optional<RsaPublicKey> FromSubjectPublicKeyInfo(ByteView der);
    // From the PEM text between "-----BEGIN PUBLIC KEY-----" and "-----END PUBLIC KEY-----".
    static std::optional<RsaPublicKey> FromPem(std::string_view pem);

    RsaPublicKey(RsaPublicKey&&) noexcept;
    RsaPublicKey& operator=(RsaPublicKey&&) noexcept;
    ~RsaPublicKey();

    int Bits() const;               // modulus size, e.g. 2048
    std::size_t BlockSize() const;  // modulus size in bytes, e.g. 256
    // Longest message EncryptOaepSha1 takes: BlockSize() - 42.
    std::size_t MaxOaepSha1Message() const;

    // RSAES-OAEP with SHA-1 and MGF1-SHA-1, empty label. One BlockSize() block;
    // a fresh random seed each call. nullopt (logged) when the message is too long.
    std::optional<Bytes> EncryptOaepSha1(ByteView message) const;
    // Opens a block made with the private key under PKCS#1 v1.5 type-1 padding and returns
    // what it carries (at most BlockSize() - 11 bytes). The block must be exactly BlockSize()
    // bytes; a wrong size, wrong key or damaged block gives nullopt (logged).
    std::optional<Bytes> OpenPkcs1Block(ByteView block) const;

    Bytes ToSubjectPublicKeyInfo() const;
    std::string ToSubjectPublicKeyInfoBase64() const;
    std::string ToPem() const;

private:
    struct KeyDeleter {
        void operator()(evp_pkey_st* key) const;
    };
    explicit RsaPublicKey(evp_pkey_st* key);

    std::unique_ptr<evp_pkey_st, KeyDeleter> m_key;
};

}  // namespace pimo::platform
