/*
 * Reads a built-in text resource and parses it into the list record; a missing resource returns
 * before parsing, and only a failed parse is logged here.
 */
#include "core/CountryList.hpp"

#include <string>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

std::optional<CountryList> CountryList::Load(std::string_view path) {
    const std::optional<std::string> text = platform::Resources::LoadText(path);
    if (!text) return std::nullopt;
    std::optional<CountryList> list = platform::json::FromJson<CountryList>(*text);
    if (!list) platform::Log::Warning("CountryList: \"" + std::string(path) + "\" is unreadable");
    return list;
}

}  // namespace pimo
