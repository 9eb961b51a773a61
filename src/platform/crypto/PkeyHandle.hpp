#pragma once
// Owning handles of OpenSSL key objects, shared by the RSA helpers.
#include <openssl/bio.h>
#include <openssl/evp.h>

#include <memory>

namespace pimo::platform {

struct PkeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct PkeyContextDeleter {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct BioDeleter {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using PkeyContext = std::unique_ptr<EVP_PKEY_CTX, PkeyContextDeleter>;
using BioHandle = std::unique_ptr<BIO, BioDeleter>;

}  // namespace pimo::platform
