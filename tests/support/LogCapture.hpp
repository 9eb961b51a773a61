/*
 * Swaps the platform's log sink for one that appends lines to a public vector, and puts the former
 * sink back on destruction; lines logged in between do not reach the former sink.
 */
#pragma once
// Collects platform log lines for the life of the object.
#include <string>
#include <vector>

#include "platform/log/Log.hpp"

namespace pimo::test {

class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    LogCapture() {
        // The sink holds this object's address, so copying is deleted and the object must outlive
        // the sink's installation.
        m_previous = platform::Log::SetSink(
            [this](platform::LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
    }
    // Nested captures must end in reverse order of creation, or the sink of a destroyed one is put
    // back.
    ~LogCapture() { platform::Log::SetSink(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when some line at `level` contains `fragment`.
    bool Contains(platform::LogLevel level, const std::string& fragment) const {
        for (const Line& line : lines)
            if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    bool Contains(const std::string& fragment) const {
        for (const Line& line : lines)
            if (line.text.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::vector<Line> lines;

private:
    platform::Log::Sink m_previous;
};

}  // namespace pimo::test
