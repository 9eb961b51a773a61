/*
 * Seals and opens buffers with AES-128-GCM, authenticating the associated data along with the
 * text. Both directions check sizes, let Begin load key, nonce and associated data into a fresh
 * context, then process the text and finish. The tag is handled at the end: sealing reads it after
 * the final step, while opening must supply it before that step, which does the comparison. Calls
 * share no state.
 */
#include "platform/crypto/AesGcm.hpp"

#include <climits>
#include <string>

#include "platform/crypto/CipherContext.hpp"
#include "platform/crypto/OpenSslError.hpp"
#include "platform/crypto/SecureRandom.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace {

// Sets up `ctx` for AES-128-GCM with the key and nonce, then feeds the associated data.
bool Begin(EVP_CIPHER_CTX* ctx, bool encrypt, ByteView key, ByteView nonce, ByteView aad) {
    // EVP_CipherInit_ex takes the direction as a number, which lets one routine set up both
    // sealing and opening.
    const int enc = encrypt ? 1 : 0;
    int length = 0;
    // The cipher is chosen without key or nonce because the nonce length has to be set before the
    // nonce itself is loaded. The second init call then passes a null cipher to keep this choice.
    if (EVP_CipherInit_ex(ctx, EVP_aes_128_gcm(), nullptr, nullptr, nullptr, enc) != 1) return false;
    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) != 1) return false;
    if (EVP_CipherInit_ex(ctx, nullptr, nullptr, key.data(), nonce.data(), enc) != 1) return false;
    // A null output pointer tells OpenSSL that these bytes are associated data, to be
    // authenticated but not encrypted. They must go in before any text.
    if (!aad.empty() && EVP_CipherUpdate(ctx, nullptr, &length, aad.data(), static_cast<int>(aad.size())) != 1)
        return false;
    return true;
}

}  // namespace

CipherResult AesGcm::Encrypt(ByteView key, ByteView nonce, ByteView aad, ByteView plainText) {
    constexpr std::string_view what = "AES-GCM seal";
    if (key.size() != kKeySize) return CipherResult::Refused(CipherStatus::InvalidKey, what);
    if (nonce.size() != kNonceSize) return CipherResult::Refused(CipherStatus::InvalidNonce, what);
    if (plainText.size() > kMaxCipherInput || aad.size() > kMaxCipherInput) return CipherResult::Refused(CipherStatus::InvalidInput, what);

    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx || !Begin(ctx.get(), true, key, nonce, aad)) return CipherResult::LibraryFailure(what);

    // GCM does not pad, so 5 bytes in give 5 bytes out; the 16 extra bytes are only headroom and
    // the resize below drops them.
    Bytes cipherText(plainText.size() + 16);
    int written = 0;
    int length = 0;
    if (!plainText.empty()) {
        if (EVP_EncryptUpdate(ctx.get(), cipherText.data(), &length, plainText.data(),
                              static_cast<int>(plainText.size())) != 1)
            return CipherResult::LibraryFailure(what);
        written = length;
    }
    if (EVP_EncryptFinal_ex(ctx.get(), cipherText.data() + written, &length) != 1) return CipherResult::LibraryFailure(what);
    written += length;
    cipherText.resize(static_cast<std::size_t>(written));

    // The tag exists only once the final step has succeeded, so it cannot be fetched earlier.
    Bytes tag(kTagSize);
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tag.size()), tag.data()) != 1)
        return CipherResult::LibraryFailure(what);
    return CipherResult{CipherStatus::Ok, std::move(cipherText), std::move(tag)};
}

CipherResult AesGcm::Decrypt(ByteView key, ByteView nonce, ByteView aad, ByteView cipherText, ByteView tag) {
    constexpr std::string_view what = "AES-GCM open";
    if (key.size() != kKeySize) return CipherResult::Refused(CipherStatus::InvalidKey, what);
    if (nonce.size() != kNonceSize) return CipherResult::Refused(CipherStatus::InvalidNonce, what);
    // A shorter tag is accepted down to 12 bytes, and its own length decides how many bytes are
    // compared.
    if (tag.size() < kMinTagSize || tag.size() > kTagSize) return CipherResult::Refused(CipherStatus::InvalidTag, what);
    if (cipherText.size() > kMaxCipherInput || aad.size() > kMaxCipherInput) return CipherResult::Refused(CipherStatus::InvalidInput, what);

    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx || !Begin(ctx.get(), false, key, nonce, aad)) return CipherResult::LibraryFailure(what);

    Bytes plainText(cipherText.size() + 16);
    int written = 0;
    int length = 0;
    if (!cipherText.empty()) {
        // The bytes written here are not yet authenticated and must not leave this function before
        // the final step has passed.
        if (EVP_DecryptUpdate(ctx.get(), plainText.data(), &length, cipherText.data(),
                              static_cast<int>(cipherText.size())) != 1)
            return CipherResult::LibraryFailure(what);
        written = length;
    }
    // OpenSSL only reads the tag; the const_cast is its C signature, not a write.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tag.size()),
                            const_cast<std::uint8_t*>(tag.data())) != 1)
        return CipherResult::LibraryFailure(what);
    // This is where the tag is compared. On a mismatch the decrypted bytes are dropped with the
    // local buffer, and the error queue is cleared so that the failure does not show up in a later
    // report.
    if (EVP_DecryptFinal_ex(ctx.get(), plainText.data() + written, &length) != 1) {
        OpenSslError::Clear();
        return CipherResult::Refused(CipherStatus::AuthenticationFailed, what);
    }
    written += length;
    plainText.resize(static_cast<std::size_t>(written));
    return CipherResult{CipherStatus::Ok, std::move(plainText), {}};
}

// GCM needs a different nonce for every message under the same key, so call this once per Encrypt
// and keep the nonce with the cipher text, since Decrypt needs the same one.
std::optional<Bytes> AesGcm::NewNonce() { return SecureRandom::Generate(kNonceSize); }

}  // namespace pimo::platform
