/*
 * Builds the connection settings in layers and keeps the result for later calls. The built-in
 * resource comes first, the data folder's file goes over it, then the server override, and the
 * addresses are checked last, on the final values. The settings and the override live in separate
 * slots, so resetting the first does not lose the second.
 */
#include "net/ConnectionSettings.hpp"

#include <filesystem>
#include <utility>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/web/BaseAddress.hpp"

namespace pimo {

using platform::Log;

namespace {

// A static inside a function is created on the first call, so the slot is ready whichever code
// asks first.
std::optional<ConnectionSettings>& ActiveSlot() {
    static std::optional<ConnectionSettings> active;
    return active;
}

std::optional<std::string>& OverrideSlot() {
    static std::optional<std::string> address;
    return address;
}

// Keeps an allowed address (normalised) and empties a refused one.
void CheckAddress(std::string& address, std::string_view name) {
    if (address.empty()) return;
    if (std::optional<std::string> normal = ConnectionSettings::NormalizeBaseAddress(address)) {
        address = std::move(*normal);
        return;
    }
    Log::Warning("ConnectionSettings: " + std::string(name) + " \"" + address +
                 "\" is refused: the game server is reached over https (plain http only on this machine)");
    // A refused address from the data folder does not bring the built-in one back, since that was
    // already overwritten.
    address.clear();
}

ConnectionSettings Read() {
    ConnectionSettings settings;
    if (const std::optional<std::string> text = platform::Resources::LoadText(ConnectionSettings::kResourcePath)) {
        if (!platform::json::FromJsonOverwrite(*text, settings))
            Log::Warning("ConnectionSettings: the built-in settings are unreadable");
    } else {
        Log::Warning("ConnectionSettings: no built-in settings");
    }
    if (const auto file = platform::DataFolder::Join(ConnectionSettings::kDataFileName)) {
        std::error_code error;
        // With the error code a path that cannot be examined gives false instead of throwing, and
        // the file is passed over without a warning.
        if (std::filesystem::is_regular_file(*file, error)) {
            const std::optional<std::string> text = platform::DataFolder::ReadFile(*file);
            if (!text || !platform::json::FromJsonOverwrite(*text, settings))
                Log::Warning("ConnectionSettings: the settings in the data folder are unreadable; they are ignored");
        }
    }
    // Both addresses get the override, so the live and the development choice lead to the same
    // server.
    if (const std::optional<std::string>& address = OverrideSlot()) {
        settings.serverURL = *address;
        settings.devServerURL = *address;
    }
    CheckAddress(settings.serverURL, "serverURL");
    CheckAddress(settings.devServerURL, "devServerURL");
    if (settings.tokenKey.empty()) Log::Warning("ConnectionSettings: no token key is configured");
    if (settings.serverPublicKey.empty()) Log::Warning("ConnectionSettings: no server public key is configured");
    return settings;
}

}  // namespace

std::string ConnectionSettings::ServerPublicKeyPem() const {
    return "-----BEGIN PUBLIC KEY-----\n" + serverPublicKey + "\n-----END PUBLIC KEY-----";
}

const ConnectionSettings& ConnectionSettings::Active() {
    std::optional<ConnectionSettings>& active = ActiveSlot();
    // The reference points into the slot, so do not hold it across SetActive or ResetActive.
    if (!active) active = Read();
    return *active;
}

void ConnectionSettings::SetActive(ConnectionSettings settings) {
    CheckAddress(settings.serverURL, "serverURL");
    CheckAddress(settings.devServerURL, "devServerURL");
    // The override is not applied here: the given addresses count until the next read or
    // SetServerOverride.
    ActiveSlot() = std::move(settings);
}

void ConnectionSettings::ResetActive() { ActiveSlot().reset(); }

bool ConnectionSettings::SetServerOverride(std::string_view url) {
    // A refused address returns before anything changes, so an earlier override stays.
    std::optional<std::string> address = NormalizeBaseAddress(url);
    if (!address) {
        Log::Error("ConnectionSettings: the server \"" + std::string(url) +
                   "\" is refused: use https, or plain http only on this machine");
        return false;
    }
    OverrideSlot() = *address;
    // Settings already read are changed in place, because Active() will not read again; otherwise
    // Read() picks the override up.
    if (std::optional<ConnectionSettings>& active = ActiveSlot()) {
        active->serverURL = *address;
        active->devServerURL = *address;
    }
    return true;
}

// Settings already in use keep the address until ResetActive makes the next Active() read again.
void ConnectionSettings::ClearServerOverride() { OverrideSlot().reset(); }

std::optional<std::string> ConnectionSettings::NormalizeBaseAddress(std::string_view url) {
    return platform::BaseAddress::Normalize(url);
}

}  // namespace pimo
