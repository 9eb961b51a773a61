#include "core/DeviceLanguage.hpp"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/text/InvariantText.hpp"

namespace pimo {

namespace {

std::optional<SystemLanguage>& Override() {
    static std::optional<SystemLanguage> language;
    return language;
}

SystemLanguage FromLocaleName(std::string_view name) {
    const std::string lower = platform::InvariantText::ToLower(name.substr(0, 2));
    if (lower == "id" || lower == "in") return SystemLanguage::Indonesian;  // "in" is the old code
    if (lower == "ko") return SystemLanguage::Korean;
    return SystemLanguage::Other;
}

}  // namespace

SystemLanguage DeviceLanguage::Get() {
    if (Override()) return *Override();
    return FromEnvironment();
}

void DeviceLanguage::Set(SystemLanguage language) { Override() = language; }

void DeviceLanguage::Reset() { Override().reset(); }

SystemLanguage DeviceLanguage::FromEnvironment() {
    // The first variable that is set and not empty decides, as in the C library.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return FromLocaleName(value);
    }
    return SystemLanguage::Other;
}

}  // namespace pimo
