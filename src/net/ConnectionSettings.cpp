#include "net/ConnectionSettings.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/storage/DataFolder.hpp"

namespace pimo {

using platform::Log;

namespace {

std::optional<ConnectionSettings>& ActiveSlot() {
    static std::optional<ConnectionSettings> active;
    return active;
}

std::optional<std::string>& OverrideSlot() {
    static std::optional<std::string> address;
    return address;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Keeps an allowed address (normalised) and empties a refused one.
void CheckAddress(std::string& address, std::string_view name) {
    if (address.empty()) return;
    if (std::optional<std::string> normal = ConnectionSettings::NormalizeBaseAddress(address)) {
        address = std::move(*normal);
        return;
    }
    Log::Warning("ConnectionSettings: " + std::string(name) + " \"" + address +
                 "\" is refused: the game server is reached over https (plain http only on this machine)");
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
        if (std::filesystem::is_regular_file(*file, error)) {
            const std::optional<std::string> text = platform::DataFolder::ReadFile(*file);
            if (!text || !platform::json::FromJsonOverwrite(*text, settings))
                Log::Warning("ConnectionSettings: the settings in the data folder are unreadable; they are ignored");
        }
    }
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
    if (!active) active = Read();
    return *active;
}

void ConnectionSettings::SetActive(ConnectionSettings settings) {
    CheckAddress(settings.serverURL, "serverURL");
    CheckAddress(settings.devServerURL, "devServerURL");
    ActiveSlot() = std::move(settings);
}

void ConnectionSettings::ResetActive() { ActiveSlot().reset(); }

bool ConnectionSettings::SetServerOverride(std::string_view url) {
    std::optional<std::string> address = NormalizeBaseAddress(url);
    if (!address) {
        Log::Error("ConnectionSettings: the server \"" + std::string(url) +
                   "\" is refused: use https, or plain http only on this machine");
        return false;
    }
    OverrideSlot() = *address;
    if (std::optional<ConnectionSettings>& active = ActiveSlot()) {
        active->serverURL = *address;
        active->devServerURL = *address;
    }
    return true;
}

void ConnectionSettings::ClearServerOverride() { OverrideSlot().reset(); }

std::optional<std::string> ConnectionSettings::NormalizeBaseAddress(std::string_view url) {
    const std::string lower = Lower(url);
    std::size_t hostStart = 0;
    bool secure = false;
    if (StartsWith(lower, "https://")) {
        hostStart = 8;
        secure = true;
    } else if (StartsWith(lower, "http://")) {
        hostStart = 7;
    } else {
        return std::nullopt;
    }
    // Host (with its port) up to the path; no user part, no blanks or control characters.
    const std::size_t hostEnd = std::min(lower.find_first_of("/?#", hostStart), lower.size());
    const std::string_view authority = std::string_view(lower).substr(hostStart, hostEnd - hostStart);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    for (unsigned char c : lower)
        if (c <= 0x20 || c == 0x7F) return std::nullopt;
    if (lower.find_first_of("?#") != std::string::npos) return std::nullopt;
    if (!secure) {
        std::string_view host = authority;
        if (StartsWith(host, "[")) {
            host = host.substr(0, host.find(']') + 1);
        } else {
            host = host.substr(0, host.find(':'));
        }
        if (host != "127.0.0.1" && host != "localhost" && host != "[::1]") return std::nullopt;
    }
    std::string address(url);
    if (address.back() != '/') address += '/';
    return address;
}

}  // namespace pimo
