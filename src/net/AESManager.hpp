#pragma once
// AES-128-GCM on Base64 texts, as the request protocol carries them: the key,
// the 12-byte nonce and the 16-byte tag travel as Base64 apart from the cipher
// text. Stateless; main thread.
#include <optional>
#include <string>
#include <string_view>

#include "net/CryptoFailure.hpp"
#include "platform/crypto/Bytes.hpp"

namespace pimo {

class AESManager {
public:
    static constexpr int kKeyBits = 128;

    // Seals the UTF-8 bytes of `p_messageToEncrypt` under the Base64 key `p_secretKey`
    // with `p_aad` as associated data. The nonce is fresh from the secure source,
    // or the Base64 `p_forceNonce` when that is not empty. On success the result
    // holds as many cipher bytes as the input, and `p_nonce` and `p_tag` the
    // Base64 nonce and 16-byte tag.
    // Fails with InvalidArgument "Key needs to be 128 bit! actual:<bits>" for a key
    // that is not 16 bytes (nothing after "actual:" when there is no key).
    static CryptoResult<platform::Bytes> Encrypt(std::string_view p_messageToEncrypt, std::string_view p_secretKey,
                                                 std::string_view p_aad, std::string& p_nonce, std::string& p_tag,
                                                 std::string_view p_forceNonce = {});

    // Opens the Base64 `p_cipherText` with the Base64 nonce `p_iv` and tag `p_tag`.
    // Fails with InvalidArgument for a wrong key size or "Encrypted Message Required!"
    // for an empty cipher text, Cipher when the tag does not match, Format for
    // text that is not Base64.
    static CryptoResult<platform::Bytes> Decrypt(std::string_view p_tag, std::string_view p_iv,
                                                 std::string_view p_cipherText, std::string_view p_aad,
                                                 std::string_view p_secretKey);

    // The "Key needs to be 128 bit! actual:<bits>" text.
    static std::string KeySizeMessage(std::optional<std::size_t> actualBytes);
};

}  // namespace pimo
