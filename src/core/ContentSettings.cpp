/*
 * Builds the content server addresses in layers, the later one winning: built-in resource, file in
 * the data folder, then the override. The merged result is cached on the first call of Active. The
 * override has its own slot, so it outlives ResetActive and is applied again by the next read.
 * Addresses are normalised before they are cached.
 */
#include "core/ContentSettings.hpp"

#include <filesystem>
#include <utility>

#include "platform/app/Application.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/web/BaseAddress.hpp"

namespace pimo {

using platform::Log;

namespace {

std::optional<ContentSettings>& ActiveSlot() {
    static std::optional<ContentSettings> active;
    return active;
}

std::optional<std::string>& OverrideSlot() {
    static std::optional<std::string> address;
    return address;
}

// An empty address counts as not configured and passes without a warning. A refused one is logged
// and then emptied, so later code meets a single form of "no address".
void CheckAddress(std::string& address, std::string_view name) {
    if (address.empty()) return;
    if (std::optional<std::string> normal = platform::BaseAddress::Normalize(address)) {
        address = std::move(*normal);
        return;
    }
    Log::Warning("ContentSettings: " + std::string(name) + " \"" + address +
                 "\" is refused: the content server is reached over https (plain http only on this machine)");
    address.clear();
}

void Check(ContentSettings& settings) {
    CheckAddress(settings.contentURL, "contentURL");
    CheckAddress(settings.devContentURL, "devContentURL");
}

ContentSettings Read() {
    ContentSettings settings;
    if (const std::optional<std::string> text = platform::Resources::LoadText(ContentSettings::kResourcePath)) {
        // Both JSON sources are read over the same object, so a data folder file that names only
        // devContentURL leaves the built-in contentURL in place.
        if (!platform::json::FromJsonOverwrite(*text, settings))
            Log::Warning("ContentSettings: the built-in settings are unreadable");
    }
    if (const auto file = platform::DataFolder::Join(ContentSettings::kDataFileName)) {
        // With an error code, is_regular_file returns false on failure instead of throwing, so an
        // absent file is passed over silently.
        std::error_code error;
        if (std::filesystem::is_regular_file(*file, error)) {
            const std::optional<std::string> text = platform::DataFolder::ReadFile(*file);
            if (!text || !platform::json::FromJsonOverwrite(*text, settings))
                Log::Warning("ContentSettings: the settings in the data folder are unreadable; they are ignored");
        }
    }
    // Applied last to beat both sources, and written to both fields so that it holds whichever one
    // BaseForThisBuild picks.
    if (const std::optional<std::string>& address = OverrideSlot()) {
        settings.contentURL = *address;
        settings.devContentURL = *address;
    }
    // One check after the merge covers every source, and a value replaced by a later layer causes
    // no warning.
    Check(settings);
    return settings;
}

}  // namespace

const std::string& ContentSettings::BaseForThisBuild() const {
    return platform::Application::isDevelopmentBuild ? devContentURL : contentURL;
}

const ContentSettings& ContentSettings::Active() {
    std::optional<ContentSettings>& active = ActiveSlot();
    if (!active) active = Read();
    return *active;
}

void ContentSettings::SetActive(ContentSettings settings) {
    // The parameter is a copy, so normalising or emptying addresses here does not touch the
    // caller's settings.
    Check(settings);
    ActiveSlot() = std::move(settings);
}

void ContentSettings::ResetActive() { ActiveSlot().reset(); }

bool ContentSettings::SetContentOverride(std::string_view url) {
    std::optional<std::string> address = platform::BaseAddress::Normalize(url);
    // A refused address returns before either slot is touched, so an earlier override stays in
    // force.
    if (!address) {
        Log::Error("ContentSettings: the content server \"" + std::string(url) +
                   "\" is refused: use https, or plain http only on this machine");
        return false;
    }
    OverrideSlot() = *address;
    // Cached settings are not read again, so they are patched in place. With nothing cached yet,
    // Read picks the override up on the next Active.
    if (std::optional<ContentSettings>& active = ActiveSlot()) {
        active->contentURL = *address;
        active->devContentURL = *address;
    }
    return true;
}

void ContentSettings::ClearContentOverride() {
    // Both slots are emptied because the override has overwritten the cached addresses; only a new
    // read brings the configured ones back. Settings given through SetActive are dropped as well.
    OverrideSlot().reset();
    ActiveSlot().reset();
}

}  // namespace pimo
