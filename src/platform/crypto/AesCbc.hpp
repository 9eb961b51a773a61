#pragma once
// AES-256 in CBC mode with PKCS#7 padding.
#include <cstddef>

#include "platform/crypto/CipherResult.hpp"

namespace pimo::platform {

class AesCbc {
public:
    static constexpr std::size_t kKeySize = 32;    // bytes (AES-256)
    static constexpr std::size_t kIvSize = 16;     // bytes
    static constexpr std::size_t kBlockSize = 16;  // bytes

    // Pads and seals: the result is the input rounded up to the next whole block
    // (an empty input gives one block of padding).
    static CipherResult Encrypt(ByteView key, ByteView iv, ByteView plainText);
    // Opens and strips the padding. Cipher text that is empty or not whole blocks gives
    // InvalidInput; padding that does not check out gives BadPadding.
    static CipherResult Decrypt(ByteView key, ByteView iv, ByteView cipherText);
};

}  // namespace pimo::platform
