#pragma once
#include <climits>
#include <string_view>
// Outcome of a symmetric cipher call: a status and, on success, the bytes.
#include <string_view>

#include "platform/crypto/Bytes.hpp"

namespace pimo::platform {

enum class CipherStatus {
    Ok,
    InvalidKey,            // key of the wrong length for the cipher
    InvalidNonce,          // nonce or IV of the wrong length
    InvalidTag,            // GCM tag shorter than the accepted minimum or longer than 16 bytes
    InvalidInput,          // input the mode cannot have produced (CBC: empty or not whole blocks), or too large
    AuthenticationFailed,  // GCM tag does not match key, nonce, associated data and cipher text
    BadPadding,            // CBC padding does not check out (wrong key or IV, or damaged text)
    Failed,                // the cipher library refused; logged
};

// Stable English name of a status, for log lines and failure texts.
std::string_view ToString(CipherStatus status);

struct CipherResult {
    CipherStatus status = CipherStatus::Failed;
    Bytes bytes;  // cipher text when sealing, plain text when opening; empty unless Ok
    Bytes tag;    // GCM sealing only: the authentication tag, kept apart from the cipher text

    bool Ok() const { return status == CipherStatus::Ok; }

    // A refusal of bad input, logged with its reason (never the data).
    static CipherResult Refused(CipherStatus status, std::string_view what);
    // OpenSSL itself failed; its error queue is logged and cleared.
    static CipherResult LibraryFailure(std::string_view what);
};

// Inputs longer than this are refused: OpenSSL counts lengths in int.
inline constexpr std::size_t kMaxCipherInput = INT_MAX - 32;

}  // namespace pimo::platform
