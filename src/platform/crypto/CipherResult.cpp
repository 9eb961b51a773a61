/*
 * Builds the failure results that the ciphers return and names their statuses for the log. Both
 * factories log before returning and leave bytes and tag empty, so a caller need not log the
 * failure again.
 */
#include "platform/crypto/CipherResult.hpp"

#include <string>

#include "platform/crypto/OpenSslError.hpp"
#include "platform/log/Log.hpp"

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
    // Reached only for a value outside the enumerators, since each of those returns in the switch.
    return "cipher failure";
}

CipherResult CipherResult::Refused(CipherStatus status, std::string_view what) {
    Log::Warning(std::string(what) + " refused: " + std::string(ToString(status)));
    return CipherResult{status, {}, {}};
}

CipherResult CipherResult::LibraryFailure(std::string_view what) {
    // The text passed in names the operation, so the log tells which cipher call failed.
    OpenSslError::Report(what);
    return CipherResult{CipherStatus::Failed, {}, {}};
}

}  // namespace pimo::platform
