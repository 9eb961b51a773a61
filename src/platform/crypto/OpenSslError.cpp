#include "platform/crypto/OpenSslError.hpp"

#include <openssl/err.h>

#include "platform/log/Log.hpp"

namespace pimo::platform {

std::string OpenSslError::Take() {
    const unsigned long first = ERR_get_error();
    ERR_clear_error();
    if (first == 0) return {};
    char buffer[256];
    ERR_error_string_n(first, buffer, sizeof buffer);
    return buffer;
}

void OpenSslError::Report(std::string_view what) {
    const std::string reason = Take();
    std::string line(what);
    line += " failed";
    if (!reason.empty()) {
        line += ": ";
        line += reason;
    }
    Log::Warning(line);
}

void OpenSslError::Clear() { ERR_clear_error(); }

}  // namespace pimo::platform
