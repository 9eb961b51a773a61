#pragma once
// The text cipher that keeps the session's currency counts in storage
// (AES-256-CBC, PKCS#7 padding, key from the pass phrase by the SHA-1 key
// derivation), and the MD5 digest of request signatures. The key and IV are
// fixed per pass phrase, so the same text always gives the same cipher text:
// this hides the counts from a casual look, it does not protect their
// integrity. Stateless; every call derives its own key.
#include <optional>
#include <string>
#include <string_view>

namespace pimo {

struct CipherSettings;
enum class CurrencyField;

class EncryptionManager {
public:
    // The standard Base64 text of the encrypted UTF-8 bytes of `plainText`; ""
    // for an empty text (nothing is encrypted). nullopt (logged) when the
    // parameters are unusable: a hash other than "SHA1", a key size other than
    // 256, an IV that is not 16 bytes, iterations below 1.
    static std::optional<std::string> Encrypt(std::string_view plainText, std::string_view password,
                                              std::string_view salt, std::string_view hashAlgorithm,
                                              int passwordIterations, std::string_view initialVector, int keySize);
    // The text behind the Base64 cipher text; "" for an empty text. nullopt
    // (logged) when the text is not Base64, is not whole cipher blocks, its
    // padding does not check out (another pass phrase, damaged text), the plain
    // bytes are not UTF-8, or the parameters are unusable.
    static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view password,
                                              std::string_view salt, std::string_view hashAlgorithm,
                                              int passwordIterations, std::string_view initialVector, int keySize);

    // The same with the settings' parameters and the field's pass phrase.
    static std::optional<std::string> Encrypt(std::string_view plainText, const CipherSettings& settings,
                                              CurrencyField field);
    static std::optional<std::string> Decrypt(std::string_view cipherText, const CipherSettings& settings,
                                              CurrencyField field);

    // MD5 of the UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string GetMd5Hash(std::string_view input);
};

}  // namespace pimo
