/*
 * Settles which of three languages applies, then fills a GameLanguage from a CSV table. Choose
 * writes to the session only when its code is empty, so a later call finds the stored code and
 * skips the device. Load asks the bundle callback first and turns to the built-in table only
 * without a bundle text.
 */
#include "core/LanguageLoader.hpp"

#include "core/CSVReader.hpp"
#include "core/DeviceLanguage.hpp"
#include "core/Paths.hpp"
#include "core/PlayerSession.hpp"
#include "platform/log/Log.hpp"

namespace pimo {

LanguageLoader::Choice LanguageLoader::Choose(PlayerSession& session) {
    if (session.LanguageCode().empty()) {
        switch (DeviceLanguage::Get()) {
            case SystemLanguage::Indonesian: session.SetLanguageCode("ID"); break;
            case SystemLanguage::Korean: session.SetLanguageCode("KR"); break;
            case SystemLanguage::Other: session.SetLanguageCode("EN"); break;
        }
    }
    // The match is exact: a stored "id" in lower case gets the English table.
    const std::string& code = session.LanguageCode();
    if (code == "ID") return {"ID", "Lang/id"};
    if (code == "KR") return {"KR", "Lang/kr"};
    return {"EN", "Lang/en"};
}

GameLanguage LanguageLoader::Load(std::string_view code, std::string_view path, const BundleText& bundle) {
    GameLanguage language = GameLanguage::CreateDebug(code);
    if (bundle) {
        std::string assetPath(Paths::ASSET_PREFAB);
        assetPath += path;
        assetPath += ".csv";
        // Only presence counts here, so even an empty bundle text ends the search.
        if (const std::optional<std::string> text = bundle(assetPath)) {
            language.SetDicts(CSVReader::AssetToDictionary(*text));
            return language;
        }
    }
    if (std::optional<GameLanguage::Dictionary> table = CSVReader::LoadData(path)) {
        language.SetDicts(std::move(*table));
    } else {
        platform::Log::Error("LanguageLoader: no table for \"" + std::string(code) + "\"; texts show their keys");
    }
    return language;
}

GameLanguage LanguageLoader::Load(const Choice& choice, const BundleText& bundle) {
    return Load(choice.code, choice.path, bundle);
}

}  // namespace pimo
