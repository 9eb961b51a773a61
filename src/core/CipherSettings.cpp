/*
 * Keeps one shared copy of the cipher settings in a function-local slot that is filled on first
 * use. The reference given by Active points into that slot, so SetActive changes what it shows and
 * ResetActive ends its life.
 */
#include "core/CipherSettings.hpp"

#include <optional>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

namespace {

std::optional<CipherSettings>& ActiveSlot() {
    static std::optional<CipherSettings> active;
    return active;
}

CipherSettings ReadResource() {
    CipherSettings settings;
    const std::optional<std::string> text = platform::Resources::LoadText(CipherSettings::kResourcePath);
    if (!text) {
        platform::Log::Warning("CipherSettings: no settings resource, using the built-in defaults");
        return settings;
    }
    // Parsing goes into a separate object, so a parse that fails part way cannot mix its values
    // into the defaults returned below.
    CipherSettings read;
    if (!platform::json::FromJsonOverwrite(*text, read)) {
        platform::Log::Warning("CipherSettings: the settings resource is unreadable, using the built-in defaults");
        return settings;
    }
    return read;
}

}  // namespace

const std::string& CipherSettings::PasswordFor(CurrencyField field) const {
    switch (field) {
        case CurrencyField::DeltaCoin: return deltaCoinPassword;
        case CurrencyField::Diamond: return diamondPassword;
        // Coin shares the final return, which also gives a value outside the enumerators a defined
        // result.
        case CurrencyField::Coin: break;
    }
    return coinPassword;
}

const CipherSettings& CipherSettings::Active() {
    std::optional<CipherSettings>& active = ActiveSlot();
    if (!active) active = ReadResource();
    return *active;
}

void CipherSettings::SetActive(const CipherSettings& settings) { ActiveSlot() = settings; }

void CipherSettings::ResetActive() { ActiveSlot().reset(); }

}  // namespace pimo
