#pragma once
// RSA on Base64 texts for the session key exchange: reading the server's public
// key from the one-line Base64 of its DER SubjectPublicKeyInfo, and opening a
// block the server made with its private key (PKCS#1 v1.5). Stateless; main thread.
#include <optional>
#include <string>
#include <string_view>

#include "net/CryptoFailure.hpp"
#include "platform/crypto/Bytes.hpp"
#include "platform/crypto/RsaPublicKey.hpp"

namespace pimo {

class RSAManager {
public:
    // The key of the SubjectPublicKeyInfo in `publicKeyString`, read field by field:
    // a SEQUENCE with a long-form length, the rsaEncryption AlgorithmIdentifier, a
    // BIT STRING with no spare bits holding a SEQUENCE of the modulus (one leading
    // zero byte dropped) and the exponent. Any other shape gives nothing.
    static std::optional<platform::RsaPublicKey> CreateRsaProviderFromPublicKey(std::string_view publicKeyString);

    // Opens the Base64 `base64Input` as one PKCS#1 v1.5 block with the PEM public key
    // `publicKey` and gives the UTF-8 text it carries. Format for text that is not
    // Base64, InvalidArgument for a key that does not read, Cipher for a block that
    // does not open.
    static CryptoResult<std::string> RsaDecryptWithPublic(std::string_view base64Input, std::string_view publicKey);

    // True when both hold the same bytes.
    static bool CompareBytearrays(platform::ByteView a, platform::ByteView b);
    // Two upper-case hexadecimal digits per byte.
    static std::string BytesToString(platform::ByteView mybytes);
};

}  // namespace pimo
