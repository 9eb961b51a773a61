#pragma once
// Owning handle of an OpenSSL cipher context, shared by the AES helpers.
#include <openssl/evp.h>

#include <memory>

namespace pimo::platform {

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

}  // namespace pimo::platform
