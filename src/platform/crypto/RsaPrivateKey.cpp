#include "platform/crypto/RsaPrivateKey.hpp"

#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <climits>

#include "platform/crypto/OpenSslError.hpp"
#include "platform/crypto/PkeyHandle.hpp"
#include "platform/log/Log.hpp"

namespace pimo::platform {

namespace {

int NoPassphrase(char*, int, int, void*) { return 0; }

}  // namespace

void RsaPrivateKey::KeyDeleter::operator()(evp_pkey_st* key) const { EVP_PKEY_free(key); }

RsaPrivateKey::RsaPrivateKey(evp_pkey_st* key) : m_key(key) {}
RsaPrivateKey::RsaPrivateKey(RsaPrivateKey&&) noexcept = default;
RsaPrivateKey& RsaPrivateKey::operator=(RsaPrivateKey&&) noexcept = default;
RsaPrivateKey::~RsaPrivateKey() = default;

std::optional<RsaPrivateKey> RsaPrivateKey::Generate(int bits) {
    if (bits < 1024) {
        Log::Warning("RSA key generation refused: " + std::to_string(bits) + " bits is too small");
        return std::nullopt;
    }
    EVP_PKEY* key = EVP_RSA_gen(static_cast<unsigned int>(bits));
    if (key == nullptr) {
        OpenSslError::Report("RSA key generation");
        return std::nullopt;
    }
    return RsaPrivateKey(key);
}

std::optional<RsaPrivateKey> RsaPrivateKey::FromPem(std::string_view pem) {
    if (pem.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    BioHandle bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    EVP_PKEY* key = bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, NoPassphrase, nullptr) : nullptr;
    if (key == nullptr) {
        OpenSslError::Report("RSA private key: reading the PEM text");
        return std::nullopt;
    }
    RsaPrivateKey result(key);
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        Log::Warning("RSA private key: the PEM key is not an RSA key");
        return std::nullopt;
    }
    return result;
}

std::string RsaPrivateKey::ToPem() const {
    BioHandle bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), m_key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        OpenSslError::Report("RSA private key: writing the PEM text");
        return {};
    }
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::optional<RsaPublicKey> RsaPrivateKey::PublicKey() const {
    unsigned char* der = nullptr;
    const int size = i2d_PUBKEY(m_key.get(), &der);
    if (size <= 0) {
        OpenSslError::Report("RSA private key: writing the public half");
        return std::nullopt;
    }
    const Bytes bytes(der, der + size);
    OPENSSL_free(der);
    return RsaPublicKey::FromSubjectPublicKeyInfo(bytes);
}

std::size_t RsaPrivateKey::BlockSize() const { return static_cast<std::size_t>(EVP_PKEY_get_size(m_key.get())); }

std::optional<Bytes> RsaPrivateKey::DecryptOaepSha1(ByteView block) const {
    PkeyContext ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, m_key.get(), nullptr));
    std::size_t size = 0;
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha1()) != 1 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha1()) != 1 ||
        EVP_PKEY_decrypt(ctx.get(), nullptr, &size, block.data(), block.size()) != 1) {
        OpenSslError::Report("RSA-OAEP open");
        return std::nullopt;
    }
    Bytes out(size);
    if (EVP_PKEY_decrypt(ctx.get(), out.data(), &size, block.data(), block.size()) != 1) {
        OpenSslError::Report("RSA-OAEP open");
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

std::optional<Bytes> RsaPrivateKey::SealPkcs1Block(ByteView data) const {
    if (data.size() + 11 > BlockSize()) {
        Log::Warning("RSA block seal refused: " + std::to_string(data.size()) + " bytes do not fit one block");
        return std::nullopt;
    }
    PkeyContext ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, m_key.get(), nullptr));
    std::size_t size = 0;
    // No digest is set, so the data itself is padded (type 1) and raised to the private exponent.
    if (!ctx || EVP_PKEY_sign_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_sign(ctx.get(), nullptr, &size, data.data(), data.size()) != 1) {
        OpenSslError::Report("RSA block seal");
        return std::nullopt;
    }
    Bytes out(size);
    if (EVP_PKEY_sign(ctx.get(), out.data(), &size, data.data(), data.size()) != 1) {
        OpenSslError::Report("RSA block seal");
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

}  // namespace pimo::platform
