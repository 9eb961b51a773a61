/*
 * Fills one LegalSettings from two JSON texts in turn. Both are written over the same object, so
 * the data folder's file must come second to win. A missing text is skipped silently, an
 * unreadable one logs a warning, and Read returns in either case.
 */
#include "core/LegalSettings.hpp"

#include <optional>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo {

LegalSettings LegalSettings::Read() {
    LegalSettings settings;
    if (const std::optional<std::string> text = platform::Resources::LoadText("Data/LegalSettings"))
        if (!platform::json::FromJsonOverwrite(*text, settings)) platform::Log::Warning("LegalSettings: unreadable");
    if (const auto file = platform::DataFolder::Join("LegalSettings.json"))
        if (const std::optional<std::string> text = platform::DataFolder::ReadFile(*file))
            if (!platform::json::FromJsonOverwrite(*text, settings))
                platform::Log::Warning("LegalSettings: the data folder's LegalSettings.json is unreadable; ignored");
    return settings;
}

}  // namespace pimo
