#include "platform/crypto/RsaPublicKey.hpp"

#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <climits>

#include "platform/crypto/Base64.hpp"
#include "platform/crypto/OpenSslError.hpp"
#include "platform/crypto/PkeyHandle.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace {

// Never prompt on the terminal for a pass phrase.
int NoPassphrase(char*, int, int, void*) { return 0; }

bool IsRsa(const EVP_PKEY* key) { return EVP_PKEY_get_base_id(key) == EVP_PKEY_RSA; }

}  // namespace

void RsaPublicKey::KeyDeleter::operator()(evp_pkey_st* key) const { EVP_PKEY_free(key); }

RsaPublicKey::RsaPublicKey(evp_pkey_st* key) : m_key(key) {}
RsaPublicKey::RsaPublicKey(RsaPublicKey&&) noexcept = default;
RsaPublicKey& RsaPublicKey::operator=(RsaPublicKey&&) noexcept = default;
RsaPublicKey::~RsaPublicKey() = default;

std::optional<RsaPublicKey> RsaPublicKey::FromSubjectPublicKeyInfoBase64(std::string_view base64Der) {
    const std::optional<Bytes> der = Base64::Decode(base64Der);
    if (!der) {
        Log::Warning("RSA public key: the key text is not Base64");
        return std::nullopt;
    }
    return FromSubjectPublicKeyInfo(*der);
}

std::optional<RsaPublicKey> RsaPublicKey::FromSubjectPublicKeyInfo(ByteView der) {
    if (der.empty() || der.size() > static_cast<std::size_t>(LONG_MAX)) {
        Log::Warning("RSA public key: no key bytes");
        return std::nullopt;
    }
    const unsigned char* cursor = der.data();
    EVP_PKEY* key = d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size()));
    if (key == nullptr) {
        OpenSslError::Report("RSA public key: reading the SubjectPublicKeyInfo");
        return std::nullopt;
    }
    RsaPublicKey result(key);
    if (cursor != der.data() + der.size()) {
        Log::Warning("RSA public key: bytes left over after the SubjectPublicKeyInfo");
        return std::nullopt;
    }
    if (!IsRsa(key)) {
        Log::Warning("RSA public key: the key is not an RSA key");
        return std::nullopt;
    }
    return result;
}

std::optional<RsaPublicKey> RsaPublicKey::FromPem(std::string_view pem) {
    if (pem.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    BioHandle bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    EVP_PKEY* key = bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, NoPassphrase, nullptr) : nullptr;
    if (key == nullptr) {
        OpenSslError::Report("RSA public key: reading the PEM text");
        return std::nullopt;
    }
    RsaPublicKey result(key);
    if (!IsRsa(key)) {
        Log::Warning("RSA public key: the PEM key is not an RSA key");
        return std::nullopt;
    }
    return result;
}

int RsaPublicKey::Bits() const { return EVP_PKEY_get_bits(m_key.get()); }

std::size_t RsaPublicKey::BlockSize() const { return static_cast<std::size_t>(EVP_PKEY_get_size(m_key.get())); }

std::size_t RsaPublicKey::MaxOaepSha1Message() const {
    constexpr std::size_t kOverhead = 2 * 20 + 2;
    return BlockSize() > kOverhead ? BlockSize() - kOverhead : 0;
}

std::optional<Bytes> RsaPublicKey::EncryptOaepSha1(ByteView message) const {
    if (message.size() > MaxOaepSha1Message()) {
        Log::Warning("RSA-OAEP seal refused: message of " + std::to_string(message.size()) + " bytes, at most " +
                     std::to_string(MaxOaepSha1Message()) + " fit");
        return std::nullopt;
    }
    PkeyContext ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, m_key.get(), nullptr));
    std::size_t size = 0;
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha1()) != 1 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha1()) != 1 ||
        EVP_PKEY_encrypt(ctx.get(), nullptr, &size, message.data(), message.size()) != 1) {
        OpenSslError::Report("RSA-OAEP seal");
        return std::nullopt;
    }
    Bytes out(size);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &size, message.data(), message.size()) != 1) {
        OpenSslError::Report("RSA-OAEP seal");
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

std::optional<Bytes> RsaPublicKey::OpenPkcs1Block(ByteView block) const {
    if (block.size() != BlockSize()) {
        Log::Warning("RSA block open refused: " + std::to_string(block.size()) + " bytes, the key takes " +
                     std::to_string(BlockSize()));
        return std::nullopt;
    }
    PkeyContext ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, m_key.get(), nullptr));
    std::size_t size = 0;
    // No digest is set, so the library strips the type-1 padding and returns the raw content.
    if (!ctx || EVP_PKEY_verify_recover_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_verify_recover(ctx.get(), nullptr, &size, block.data(), block.size()) != 1) {
        OpenSslError::Report("RSA block open");
        return std::nullopt;
    }
    Bytes out(size);
    if (EVP_PKEY_verify_recover(ctx.get(), out.data(), &size, block.data(), block.size()) != 1) {
        OpenSslError::Report("RSA block open");
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

Bytes RsaPublicKey::ToSubjectPublicKeyInfo() const {
    unsigned char* der = nullptr;
    const int size = i2d_PUBKEY(m_key.get(), &der);
    if (size <= 0) {
        OpenSslError::Report("RSA public key: writing the SubjectPublicKeyInfo");
        return {};
    }
    Bytes out(der, der + size);
    OPENSSL_free(der);
    return out;
}

std::string RsaPublicKey::ToSubjectPublicKeyInfoBase64() const { return Base64::Encode(ToSubjectPublicKeyInfo()); }

std::string RsaPublicKey::ToPem() const {
    BioHandle bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), m_key.get()) != 1) {
        OpenSslError::Report("RSA public key: writing the PEM text");
        return {};
    }
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace pimo::platform
