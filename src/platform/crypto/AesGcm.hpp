#pragma once
// AES-128 in GCM mode with the nonce and the tag kept apart from the cipher text.
#include <cstddef>
#include <optional>

#include "platform/crypto/CipherResult.hpp"

namespace pimo::platform {

class AesGcm {
public:
    static constexpr std::size_t kKeySize = 16;     // bytes (AES-128)
    static constexpr std::size_t kNonceSize = 12;   // bytes
    static constexpr std::size_t kTagSize = 16;     // bytes, written when sealing
    static constexpr std::size_t kMinTagSize = 12;  // bytes, shortest tag accepted when opening

    // Seals `plainText`: result.bytes has exactly as many bytes as the input, result.tag 16 bytes.
    // A key that is not 16 bytes gives InvalidKey, a nonce that is not 12 bytes InvalidNonce.
    static CipherResult Encrypt(ByteView key, ByteView nonce, ByteView aad, ByteView plainText);

    // Opens `cipherText`; the tag size is the tag's length (12 to 16 bytes, else InvalidTag).
    // A tag that does not match gives AuthenticationFailed and no plain text.
    static CipherResult Decrypt(ByteView key, ByteView nonce, ByteView aad, ByteView cipherText, ByteView tag);

    // A fresh random 12-byte nonce; nullopt when the secure generator fails.
    static std::optional<Bytes> NewNonce();
};

}  // namespace pimo::platform
