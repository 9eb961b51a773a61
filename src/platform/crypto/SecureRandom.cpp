#include "platform/crypto/SecureRandom.hpp"

#include <openssl/rand.h>

#include <climits>

#include "platform/crypto/OpenSslError.hpp"

namespace pimo::platform {

std::optional<Bytes> SecureRandom::Generate(std::size_t count) {
    Bytes bytes(count);
    if (count == 0) return bytes;
    if (count > static_cast<std::size_t>(INT_MAX) || RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        OpenSslError::Report("Secure random");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace pimo::platform
