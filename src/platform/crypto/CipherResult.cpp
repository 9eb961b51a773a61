#include "platform/crypto/CipherResult.hpp"

namespace pimo::platform {

std::string_view ToString(CipherStatus status) {
    switch (status) {
        case CipherStatus::Ok: return "ok";
        case CipherStatus::InvalidKey: return "invalid key size";
        case CipherStatus::InvalidNonce: return "invalid nonce size";
        case CipherStatus::InvalidTag: return "invalid tag size";
        case CipherStatus::InvalidInput: return "invalid input size";
        case CipherStatus::AuthenticationFailed: return "authentication tag mismatch";
        case CipherStatus::BadPadding: return "bad padding";
        case CipherStatus::Failed: return "cipher failure";
    }
    return "cipher failure";
}

}  // namespace pimo::platform
