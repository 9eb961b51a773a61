#pragma once
// Addresses the game opens outside itself (terms, privacy policy, credits,
// contact) and the maker's postal lines of the legal texts: settings read
// from "Data/LegalSettings", overridden by "LegalSettings.json" in the data
// folder.
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

struct LegalSettings {
    std::string termsUrl;
    std::string privacyUrl;
    std::string creditsUrl;
    std::string contactUrl;
    std::string legalName;
    std::string studioName;
    std::string building;
    std::string street;
    std::string city;
    std::string country;

    static LegalSettings Read();
    PIMO_JSON_FIELDS(LegalSettings, termsUrl, privacyUrl, creditsUrl, contactUrl, legalName, studioName, building, street,
                     city, country)
};

}  // namespace pimo
