#pragma once
// Opens an address in the desktop's browser or mail program with xdg-open,
// started without a shell and left to run on its own.
#include <string>

namespace pimo::platform {

class SystemBrowser {
public:
    // False when xdg-open could not be started.
    static bool Open(const std::string& address);
};

}  // namespace pimo::platform
