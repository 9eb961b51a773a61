#pragma once
// Drains OpenSSL's per-thread error queue into one log line, so a failed call
// leaves nothing behind for the next user of the library. Used by the crypto helpers only.
#include <string>
#include <string_view>

namespace pimo::platform {

class OpenSslError {
public:
    // Takes every queued error and returns the first one's reason ("" when none).
    static std::string Take();
    // Logs a warning "<what> failed: <reason>" and empties the queue.
    // `what` names the operation; it must never carry key material or plain text.
    static void Report(std::string_view what);
    // Empties the queue without logging (for expected failures such as a tag mismatch).
    static void Clear();
};

}  // namespace pimo::platform
