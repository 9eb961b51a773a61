#pragma once
// The platform log: the engine's own trace and the few direct game traces.
// Never pass key material, tokens or personal data to it.
#include <functional>
#include <string>
#include <string_view>

namespace pimo::platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink (stderr by default); an empty sink restores stderr.
    // Returns the previous one so tests can put it back.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (Info by default).
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace pimo::platform
