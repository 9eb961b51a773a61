/*
 * Encrypts and decrypts whole buffers with AES-256-CBC through OpenSSL's EVP interface. Both
 * directions check the sizes first, then run init, update and final on a fresh context that frees
 * itself on every return path, so calls share no state. Bad arguments leave through
 * CipherResult::Refused and OpenSSL failures through CipherResult::LibraryFailure, except that a
 * failing final step when opening counts as bad padding.
 */
#include "platform/crypto/AesCbc.hpp"

#include <climits>
#include <string>

#include "platform/crypto/CipherContext.hpp"
#include "platform/crypto/OpenSslError.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

CipherResult AesCbc::Encrypt(ByteView key, ByteView iv, ByteView plainText) {
    constexpr std::string_view what = "AES-CBC seal";
    if (key.size() != kKeySize) return CipherResult::Refused(CipherStatus::InvalidKey, what);
    if (iv.size() != kIvSize) return CipherResult::Refused(CipherStatus::InvalidNonce, what);
    // The cap keeps the cast to int below in range, with room left for the padding block.
    if (plainText.size() > kMaxCipherInput) return CipherResult::Refused(CipherStatus::InvalidInput, what);

    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1)
        return CipherResult::LibraryFailure(what);
    // Padding adds 1 to 16 bytes, so one extra block is enough: for 20 bytes in, the update writes
    // 16 and the final step 16, giving 32 of the 36 allocated.
    Bytes out(plainText.size() + kBlockSize);
    int written = 0;
    int length = 0;
    // With empty input the update is skipped, written stays 0 and the final step alone produces
    // the padding block.
    if (!plainText.empty()) {
        if (EVP_EncryptUpdate(ctx.get(), out.data(), &length, plainText.data(), static_cast<int>(plainText.size())) !=
            1)
            return CipherResult::LibraryFailure(what);
        written = length;
    }
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &length) != 1) return CipherResult::LibraryFailure(what);
    out.resize(static_cast<std::size_t>(written + length));
    return CipherResult{CipherStatus::Ok, std::move(out), {}};
}

CipherResult AesCbc::Decrypt(ByteView key, ByteView iv, ByteView cipherText) {
    constexpr std::string_view what = "AES-CBC open";
    if (key.size() != kKeySize) return CipherResult::Refused(CipherStatus::InvalidKey, what);
    if (iv.size() != kIvSize) return CipherResult::Refused(CipherStatus::InvalidNonce, what);
    if (cipherText.empty() || cipherText.size() % kBlockSize != 0 || cipherText.size() > kMaxCipherInput)
        return CipherResult::Refused(CipherStatus::InvalidInput, what);

    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1)
        return CipherResult::LibraryFailure(what);
    Bytes out(cipherText.size() + kBlockSize);
    int written = 0;
    int length = 0;
    if (EVP_DecryptUpdate(ctx.get(), out.data(), &length, cipherText.data(), static_cast<int>(cipherText.size())) !=
        1)
        return CipherResult::LibraryFailure(what);
    written = length;
    // The update holds back the last block, and only this step checks and strips its padding. The
    // error queue is cleared so that a later report does not pick up this failure.
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &length) != 1) {
        OpenSslError::Clear();
        return CipherResult::Refused(CipherStatus::BadPadding, what);
    }
    out.resize(static_cast<std::size_t>(written + length));
    return CipherResult{CipherStatus::Ok, std::move(out), {}};
}

}  // namespace pimo::platform
