/*
 * Loads the nickname halves from the built-in resource, reading and parsing it anew on each call;
 * a missing or unparsable resource gives nullopt.
 */
#include "core/DefaultNames.hpp"

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

std::optional<DefaultNames> DefaultNames::Load() {
    const std::optional<std::string> text = platform::Resources::LoadText(kResourcePath);
    if (!text) return std::nullopt;
    std::optional<DefaultNames> names = platform::json::FromJson<DefaultNames>(*text);
    if (!names) platform::Log::Warning("DefaultNames: the resource is unreadable");
    return names;
}

}  // namespace pimo
