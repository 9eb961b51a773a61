#include "platform/app/SystemBrowser.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log/Log.hpp"

namespace pimo::platform {

bool SystemBrowser::Open(const std::string& address) {
    // Two forks: the browser's launcher belongs to init and leaves no child behind.
    const pid_t child = ::fork();
    if (child < 0) {
        Log::Warning("SystemBrowser: could not start xdg-open");
        return false;
    }
    if (child == 0) {
        if (::fork() == 0) {
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                ::dup2(null, 0);
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            // The address is one argument; no shell sees it.
            char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(address.c_str()), nullptr};
            ::execvp("xdg-open", argv);
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace pimo::platform
