#pragma once
// Configuration of the inbox, read from the built-in resource
// "Data/InboxSettings"; missing keys keep the defaults below.
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct InboxSettings {
    static constexpr std::string_view kResourcePath = "Data/InboxSettings";

    // Where the blocked-account panel's info button writes to.
    std::string supportMailAddress = "support@pimo.example";

    // The settings in use, read on first use.
    static const InboxSettings& Active();

    PIMO_JSON_FIELDS(InboxSettings, supportMailAddress)
};

}  // namespace pimo
