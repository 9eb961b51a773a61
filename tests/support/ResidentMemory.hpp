#pragma once
// The resident memory of this process, for tests that a large input is never held whole.
#include <cstddef>
#include <fstream>
#include <string>

namespace pimo::test {

inline std::size_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
    return 0;
}

}  // namespace pimo::test
