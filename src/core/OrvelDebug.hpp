#pragma once
// The utility library's logger. Silent like PimoDebugger: the log functions
// pick a level and write nothing.
#include <string>
#include <string_view>

#include "core/PimoDebugger.hpp"

namespace pimo::orvel::commons {

class OrvelDebug {
public:
    static constexpr const char* DefaultMessagePrefix = "ORVEL_LOG";
    static inline std::string messagePrefix = DefaultMessagePrefix;
    static inline int maxMessageChunkLength = 500;

    // Takes `prefix` when it has a value (not empty, not only blanks).
    static void SetMessagePrefix(std::string_view prefix);
    static void SetMaxMessageChunkLength(int length);

    static void Log(std::string_view message, const platform::GameObject* context = nullptr);
    static void LogWarning(std::string_view message, const platform::GameObject* context = nullptr);
    static void LogError(std::string_view message, const platform::GameObject* context = nullptr);

    using Logger = PimoDebugger::Level;
    static void LogWithoutContext(std::string_view message, Logger logger);
    static void LogWithContext(std::string_view message, const platform::GameObject* context, Logger logger);
};

}  // namespace pimo::orvel::commons
