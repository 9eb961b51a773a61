/*
 * Holds the one shared settings object, filled from the resource on first use unless it was set
 * beforehand.
 */
#include "core/ServiceSettings.hpp"

#include <optional>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

namespace {

std::optional<ServiceSettings>& Slot() {
    static std::optional<ServiceSettings> active;
    return active;
}

}  // namespace

const ServiceSettings& ServiceSettings::Active() {
    std::optional<ServiceSettings>& active = Slot();
    if (!active) {
        // The defaults are put in place first, so a missing resource leaves them in use and later
        // calls do not read again.
        active.emplace();
        if (const std::optional<std::string> text = platform::Resources::LoadText(kResourcePath)) {
            if (!platform::json::FromJsonOverwrite(*text, *active))
                platform::Log::Warning("Data/ServiceSettings is not readable; the default service ids serve");
        }
    }
    return *active;
}

void ServiceSettings::SetActive(ServiceSettings settings) { Slot() = std::move(settings); }

// The next Active() reads the resource anew; references it returned earlier must not be used after
// this.
void ServiceSettings::ResetActive() { Slot().reset(); }

}  // namespace pimo
