/*
 * Sorts each message by whether a context object came with it and gives it a level; both end
 * points have empty bodies. The setters change static fields shared by the whole program.
 */
#include "core/OrvelDebug.hpp"

#include <algorithm>

#include "core/OrvelExtensions.hpp"

namespace pimo::orvel::commons {

void OrvelDebug::SetMessagePrefix(std::string_view prefix) {
    // A blank prefix such as "  " brings back "ORVEL_LOG"; it does not keep the previous prefix.
    messagePrefix = Extensions::HasValue(prefix, false) ? std::string(prefix) : DefaultMessagePrefix;
}

// A negative length is stored as 0; there is no upper limit.
void OrvelDebug::SetMaxMessageChunkLength(int length) { maxMessageChunkLength = std::max(0, length); }

void OrvelDebug::Log(std::string_view message, const platform::GameObject* context) {
    context ? LogWithContext(message, context, Logger::Info) : LogWithoutContext(message, Logger::Info);
}

void OrvelDebug::LogWarning(std::string_view message, const platform::GameObject* context) {
    context ? LogWithContext(message, context, Logger::Warning) : LogWithoutContext(message, Logger::Warning);
}

void OrvelDebug::LogError(std::string_view message, const platform::GameObject* context) {
    context ? LogWithContext(message, context, Logger::Error) : LogWithoutContext(message, Logger::Error);
}

void OrvelDebug::LogWithoutContext(std::string_view, Logger) {}
void OrvelDebug::LogWithContext(std::string_view, const platform::GameObject*, Logger) {}

}  // namespace pimo::orvel::commons
