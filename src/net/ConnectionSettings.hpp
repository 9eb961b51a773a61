#pragma once
// Where the game server is and the shared values of its protocol. They are
// settings, never code: read from the built-in resource "Data/ConnectionSettings",
// then from "ConnectionSettings.json" in the data folder when a deployment puts
// one there (its keys replace the built-in ones), and `pimo --server URL` replaces
// the base addresses. The token key, the exchange word and the key are never logged.
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct ConnectionSettings {
    static constexpr std::string_view kResourcePath = "Data/ConnectionSettings";
    static constexpr std::string_view kDataFileName = "ConnectionSettings.json";

    std::string serverURL;        // base address of the live server, ending in "/"
    std::string devServerURL;     // base address of the development server, ending in "/"
    std::string tokenKey;         // key text of the request and reply tokens (HS256), used as text
    std::string exchangeWord;     // the fixed word mixed into the session exchange digest
    std::string serverPublicKey;  // the server's RSA key: Base64 of its DER SubjectPublicKeyInfo, one line

    // The same key between the PEM public-key marker lines.
    std::string ServerPublicKeyPem() const;

    // The settings in use, read on first use (see above). A base address that is not
    // allowed is logged and left empty, so no request can leave with it.
    static const ConnectionSettings& Active();
    // Replaces the settings in use (tests, a "config" bundle); base addresses are checked
    // as when they are read.
    static void SetActive(ConnectionSettings settings);
    // The next Active() reads the files again.
    static void ResetActive();

    // `pimo --server URL`: both base addresses from now on. False (logged) when the
    // address is not allowed.
    static bool SetServerOverride(std::string_view url);
    static void ClearServerOverride();

    // The address as a base address ending in "/", or nullopt when it is not allowed:
    // https to any host, or plain http to this machine only (127.0.0.1, localhost,
    // [::1]) for tests and local servers. Anything else would send the session
    // exchange and the tokens unverified over the network.
    static std::optional<std::string> NormalizeBaseAddress(std::string_view url);

    PIMO_JSON_FIELDS(ConnectionSettings, serverURL, devServerURL, tokenKey, exchangeWord, serverPublicKey)
};

}  // namespace pimo
