#pragma once
// One entry of the built-in lists "Countries" and "Languages".
#include <string>

#include "platform/json/JsonRecord.hpp"

namespace pimo {

class CountryData {
public:
    // Stem of the flag picture: the sprite is "icon_flag_" + the stem, compared lower-cased.
    const std::string& FileName() const { return fileName; }
    const std::string& CountryName() const { return countryName; }    // English name
    const std::string& LanguageName() const { return languageName; }  // shown in the language list
    const std::string& CountryCode() const { return countryCode; }    // stored in the account, sent to the server
    const std::string& LanguageCode() const { return languageCode; }  // stored as the session's language code
    const std::string& Label() const { return label; }                // label key of the shown name

    PIMO_JSON_FIELDS(CountryData, fileName, countryName, languageName, countryCode, languageCode, label)

private:
    std::string fileName;
    std::string countryName;
    std::string languageName;
    std::string countryCode;
    std::string languageCode;
    std::string label;
};

}  // namespace pimo
