/*
 * Reads the inbox settings from a built-in resource once and shares that one object.
 */
#include "inbox/InboxSettings.hpp"

#include <optional>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

const InboxSettings& InboxSettings::Active() {
    // The static is initialised by the first call; later changes to the resource have no effect.
    static const InboxSettings settings = [] {
        InboxSettings read;
        const std::optional<std::string> text = platform::Resources::LoadText(kResourcePath);
        if (!text || !platform::json::FromJsonOverwrite(*text, read))
            platform::Log::Warning("InboxSettings: \"Data/InboxSettings\" does not read; the defaults hold");
        return read;
    }();
    return settings;
}

}  // namespace pimo
