#pragma once
// Collects the silent logger's lines for the life of the object.
#include <algorithm>
#include <string>
#include <vector>

#include "core/PimoDebugger.hpp"

namespace pimo::test {

struct SilentLines {
    SilentLines() {
        previous = PimoDebugger::SetSink([this](PimoDebugger::Level, std::string_view m) { lines.emplace_back(m); });
    }
    ~SilentLines() { PimoDebugger::SetSink(previous); }
    SilentLines(const SilentLines&) = delete;
    SilentLines& operator=(const SilentLines&) = delete;
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;
    PimoDebugger::Sink previous;
};

}  // namespace pimo::test
