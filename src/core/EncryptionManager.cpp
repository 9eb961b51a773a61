/*
 * Turns text into Base64 cipher text and back with AES-CBC under a key derived from a pass phrase,
 * and hashes text with MD5. Both directions take key and IV from Derive, so a text comes back only
 * when both calls get the same password, salt, iteration count and IV. The overloads taking
 * CipherSettings pick the pass phrase by field and forward to the full versions.
 */
#include "core/EncryptionManager.hpp"

#include <string>

#include "core/CipherSettings.hpp"
#include "platform/crypto/AesCbc.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hash.hpp"
#include "platform/crypto/KeyDerivation.hpp"
#include "platform/crypto/TextBytes.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/InvariantText.hpp"
#include "platform/text/Utf8.hpp"

namespace pimo {

namespace {

using platform::Log;

// Key and IV bytes for the parameters, or nullopt (logged) when they are unusable.
struct KeyAndIv {
    platform::Bytes key;
    platform::Bytes iv;
};

// The cheap checks come first, so a wrong hash name, key size or IV length costs no key
// iterations. The hash name is compared without case: "sha1" passes as well as "SHA1".
std::optional<KeyAndIv> Derive(std::string_view password, std::string_view salt, std::string_view hashAlgorithm,
                               int passwordIterations, std::string_view initialVector, int keySize) {
    if (!platform::InvariantText::EqualsIgnoreCase(hashAlgorithm, "SHA1")) {
        Log::Error("EncryptionManager: unsupported hash algorithm (only SHA1)");
        return std::nullopt;
    }
    // keySize counts bits and kKeySize bytes: 32 * 8 = 256, so a caller passing 32 is refused.
    if (keySize != static_cast<int>(platform::AesCbc::kKeySize * 8)) {
        Log::Error("EncryptionManager: unsupported key size (only 256 bits)");
        return std::nullopt;
    }
    // The length is counted in bytes, not characters: 16 characters of which one takes two bytes
    // in UTF-8 make 17 and are refused.
    if (initialVector.size() != platform::AesCbc::kIvSize) {
        Log::Error("EncryptionManager: the initial vector is not 16 bytes");
        return std::nullopt;
    }
    std::optional<platform::Bytes> key =
        platform::KeyDerivation::Sha1(password, salt, passwordIterations, platform::AesCbc::kKeySize);
    if (!key) return std::nullopt;
    return KeyAndIv{std::move(*key), platform::TextBytes::ToBytes(initialVector)};
}

}  // namespace

std::optional<std::string> EncryptionManager::Encrypt(std::string_view plainText, std::string_view password,
                                                      std::string_view salt, std::string_view hashAlgorithm,
                                                      int passwordIterations, std::string_view initialVector,
                                                      int keySize) {
    // Returns before the parameters are checked, so an empty text succeeds even with unusable
    // ones. Decrypt mirrors this, which lets an empty value make the round trip.
    if (plainText.empty()) return std::string();
    const std::optional<KeyAndIv> k = Derive(password, salt, hashAlgorithm, passwordIterations, initialVector, keySize);
    if (!k) return std::nullopt;
    const platform::CipherResult sealed = platform::AesCbc::Encrypt(k->key, k->iv, platform::TextBytes::View(plainText));
    if (!sealed.Ok()) {
        Log::Error(std::string("EncryptionManager: encryption failed: ") + std::string(platform::ToString(sealed.status)));
        return std::nullopt;
    }
    // Padding fills up whole 16-byte blocks before encoding: a 5-byte text becomes 16 bytes and 24
    // Base64 characters, a 16-byte text 32 bytes and 44 characters.
    return platform::Base64::Encode(platform::ByteView(sealed.bytes));
}

std::optional<std::string> EncryptionManager::Decrypt(std::string_view cipherText, std::string_view password,
                                                      std::string_view salt, std::string_view hashAlgorithm,
                                                      int passwordIterations, std::string_view initialVector,
                                                      int keySize) {
    if (cipherText.empty()) return std::string();
    // Decoding comes before Derive, so malformed text is turned away without paying for the key
    // iterations.
    const std::optional<platform::Bytes> bytes = platform::Base64::Decode(cipherText);
    if (!bytes) {
        Log::Warning("EncryptionManager: the cipher text is not valid Base64");
        return std::nullopt;
    }
    const std::optional<KeyAndIv> k = Derive(password, salt, hashAlgorithm, passwordIterations, initialVector, keySize);
    if (!k) return std::nullopt;
    const platform::CipherResult opened = platform::AesCbc::Decrypt(k->key, k->iv, *bytes);
    if (!opened.Ok()) {
        Log::Warning(std::string("EncryptionManager: the cipher text does not open: ") +
                     std::string(platform::ToString(opened.status)));
        return std::nullopt;
    }
    std::string text = platform::TextBytes::ToString(opened.bytes);
    // Padding can check out by chance under a wrong key; bytes that are not UTF-8 are then refused
    // here instead of being returned as text.
    if (!platform::Utf8::IsValid(text)) {
        Log::Warning("EncryptionManager: the opened text is not UTF-8");
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> EncryptionManager::Encrypt(std::string_view plainText, const CipherSettings& settings,
                                                      CurrencyField field) {
    return Encrypt(plainText, settings.PasswordFor(field), settings.salt, settings.hashAlgorithm,
                   settings.passwordIterations, settings.initialVector, settings.keySize);
}

// The field must be the one the text was encrypted under, since it selects the pass phrase the key
// is derived from.
std::optional<std::string> EncryptionManager::Decrypt(std::string_view cipherText, const CipherSettings& settings,
                                                      CurrencyField field) {
    return Decrypt(cipherText, settings.PasswordFor(field), settings.salt, settings.hashAlgorithm,
                   settings.passwordIterations, settings.initialVector, settings.keySize);
}

std::string EncryptionManager::GetMd5Hash(std::string_view input) { return platform::Hash::Md5Hex(input); }

}  // namespace pimo
