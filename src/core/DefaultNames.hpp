#pragma once
// The halves of the default nicknames, read from the built-in resource "DefaultNames".
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

class DefaultNames {
public:
    static constexpr const char* kResourcePath = "DefaultNames";

    const std::vector<std::string>& FirstNames() const { return firstNames; }
    const std::vector<std::string>& LastNames() const { return lastNames; }

    // The built-in record; nullopt (logged) when it is missing or unreadable.
    static std::optional<DefaultNames> Load();

    PIMO_JSON_FIELDS(DefaultNames, firstNames, lastNames)

private:
    std::vector<std::string> firstNames;
    std::vector<std::string> lastNames;
};

}  // namespace pimo
