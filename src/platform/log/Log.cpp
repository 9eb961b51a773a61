/*
 * Filters each message by a process-wide minimum level, then hands it to the replaceable sink or,
 * when none is set, prints it to stderr; the per-level shortcuts all go through Write.
 */
#include "platform/log/Log.hpp"

#include <cstdio>

namespace pimo::platform {
namespace {

// Built on first use, so logging during static initialisation works too.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // Relies on LogLevel running from least to most severe. The check comes first, so a custom
    // sink doesn't see dropped lines either.
    if (level < MinimumLevel()) return;
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

}  // namespace pimo::platform
