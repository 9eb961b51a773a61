/*
 * Seals and opens bytes with AES-GCM, taking key, nonce and tag as Base64 text and returning a
 * failure value when a step cannot go on. Both directions take their key through one reader, so a
 * bad key gives the same kinds and messages either way, and one function turns cipher statuses
 * into failures. The nonce and tag that Encrypt hands out must travel with the cipher bytes,
 * because Decrypt needs both, together with the same associated data.
 */
#include "net/AESManager.hpp"

#include <optional>

#include "platform/crypto/AesGcm.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/TextBytes.hpp"

namespace pimo {

using platform::AesGcm;
using platform::Base64;
using platform::Bytes;
using platform::CipherStatus;
using platform::TextBytes;

namespace {

// The key bytes, or the failure that a missing, malformed or wrong-sized key gives.
CryptoResult<Bytes> ReadKey(std::string_view secretKey) {
    // Handled before decoding, so the message stops after "actual:" instead of reporting 0 bits.
    if (secretKey.empty())
        return CryptoResult<Bytes>::Fail(CryptoFailureKind::InvalidArgument, AESManager::KeySizeMessage(std::nullopt));
    std::optional<Bytes> key = Base64::Decode(secretKey);
    if (!key) return CryptoResult<Bytes>::Fail(CryptoFailureKind::Format, "The key is not Base64 text");
    // The size is checked on the decoded bytes, not on the text: a 32-byte key is valid Base64 but
    // fails here with "actual:256".
    if (key->size() != AesGcm::kKeySize)
        return CryptoResult<Bytes>::Fail(CryptoFailureKind::InvalidArgument, AESManager::KeySizeMessage(key->size()));
    return CryptoResult<Bytes>::Ok(std::move(*key));
}

CryptoFailure FromCipherStatus(CipherStatus status) {
    switch (status) {
        case CipherStatus::AuthenticationFailed:
            return CryptoFailure::Of(CryptoFailureKind::Cipher, "The authentication tag does not match");
        case CipherStatus::InvalidNonce: return CryptoFailure::Of(CryptoFailureKind::Cipher, "The nonce is not 12 bytes");
        case CipherStatus::InvalidTag: return CryptoFailure::Of(CryptoFailureKind::Cipher, "The tag has a size GCM does not take");
        // ReadKey has already checked the size, and the status carries none, so the text ends at
        // "actual:".
        case CipherStatus::InvalidKey:
            return CryptoFailure::Of(CryptoFailureKind::InvalidArgument, AESManager::KeySizeMessage(std::nullopt));
        // A status without a case of its own still becomes a failure, through the general return
        // below.
        default: break;
    }
    return CryptoFailure::Of(CryptoFailureKind::Cipher, "The cipher refused the input");
}

}  // namespace

std::string AESManager::KeySizeMessage(std::optional<std::size_t> actualBytes) {
    std::string text = "Key needs to be " + std::to_string(kKeyBits) + " bit! actual:";
    // Bytes become bits: a 24-byte key reads "actual:192".
    if (actualBytes) text += std::to_string(*actualBytes * 8);
    return text;
}

CryptoResult<Bytes> AESManager::Encrypt(std::string_view p_messageToEncrypt, std::string_view p_secretKey,
                                        std::string_view p_aad, std::string& p_nonce, std::string& p_tag,
                                        std::string_view p_forceNonce) {
    CryptoResult<Bytes> key = ReadKey(p_secretKey);
    if (!key.ok()) return key;

    std::optional<Bytes> nonce;
    if (!p_forceNonce.empty()) {
        // Only the Base64 form is checked here; a wrong length comes back as a cipher status. A
        // caller that forces a nonce must not repeat it under the same key, as GCM depends on
        // that.
        nonce = Base64::Decode(p_forceNonce);
        if (!nonce) return CryptoResult<Bytes>::Fail(CryptoFailureKind::Format, "The forced nonce is not Base64 text");
    } else {
        nonce = AesGcm::NewNonce();
        if (!nonce)
            return CryptoResult<Bytes>::Fail(CryptoFailureKind::InvalidOperation, "The secure random source failed");
    }

    platform::CipherResult sealed =
        AesGcm::Encrypt(*key.value, *nonce, TextBytes::View(p_aad), TextBytes::View(p_messageToEncrypt));
    if (!sealed.Ok()) return CryptoResult<Bytes>::Fail(FromCipherStatus(sealed.status));
    // The outputs are written only after sealing succeeded, so a failure leaves the caller's
    // strings as they were.
    p_nonce = Base64::Encode(*nonce);
    p_tag = Base64::Encode(sealed.tag);
    return CryptoResult<Bytes>::Ok(std::move(sealed.bytes));
}

CryptoResult<Bytes> AESManager::Decrypt(std::string_view p_tag, std::string_view p_iv, std::string_view p_cipherText,
                                        std::string_view p_aad, std::string_view p_secretKey) {
    // The order of the checks decides which failure is reported: malformed cipher text comes
    // before a bad key, and a bad key before an empty cipher text.
    std::optional<Bytes> cipher = Base64::Decode(p_cipherText);
    if (!cipher) return CryptoResult<Bytes>::Fail(CryptoFailureKind::Format, "The cipher text is not Base64 text");
    CryptoResult<Bytes> key = ReadKey(p_secretKey);
    if (!key.ok()) return key;
    if (cipher->empty()) return CryptoResult<Bytes>::Fail(CryptoFailureKind::InvalidArgument, "Encrypted Message Required!");

    std::optional<Bytes> nonce = Base64::Decode(p_iv);
    if (!nonce) return CryptoResult<Bytes>::Fail(CryptoFailureKind::Format, "The nonce is not Base64 text");
    std::optional<Bytes> tag = Base64::Decode(p_tag);
    if (!tag) return CryptoResult<Bytes>::Fail(CryptoFailureKind::Format, "The tag is not Base64 text");

    // The associated data must match the sealed one byte for byte, or the tag check fails.
    platform::CipherResult opened = AesGcm::Decrypt(*key.value, *nonce, TextBytes::View(p_aad), *cipher, *tag);
    if (!opened.Ok()) return CryptoResult<Bytes>::Fail(FromCipherStatus(opened.status));
    return CryptoResult<Bytes>::Ok(std::move(opened.bytes));
}

}  // namespace pimo
