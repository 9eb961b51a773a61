#pragma once
// Where the static content server is: two base addresses, one for
// development builds and one for release builds. They are settings, read from
// the built-in resource "Data/ContentSettings", then from "ContentSettings.json"
// in the data folder when a deployment puts one there (its keys replace the
// built-in ones); `pimo --content URL` replaces both. An address must be https,
// or plain http to this machine only; a refused one is logged and left empty.
// An empty address means no content server: nothing is downloaded, and the
// content already in the download cache is what loads.
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct ContentSettings {
    static constexpr std::string_view kResourcePath = "Data/ContentSettings";
    static constexpr std::string_view kDataFileName = "ContentSettings.json";

    std::string contentURL;     // base address for release builds, ending in "/"
    std::string devContentURL;  // base address for development builds, ending in "/"

    // The base address this build uses (empty: no content server).
    const std::string& BaseForThisBuild() const;

    // The settings in use, read on first use (see above).
    static const ContentSettings& Active();
    // Replaces the settings in use (tests); addresses are checked as when read.
    static void SetActive(ContentSettings settings);
    // The next Active() reads the files again.
    static void ResetActive();

    // `pimo --content URL`: both base addresses from now on. False (logged) when
    // the address is not allowed.
    static bool SetContentOverride(std::string_view url);
    static void ClearContentOverride();

    PIMO_JSON_FIELDS(ContentSettings, contentURL, devContentURL)
};

}  // namespace pimo
