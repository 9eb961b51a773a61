#pragma once
// Chooses the language the game starts in and loads its table: the copy in
// the "lang" content bundle when there is one, else the built-in table.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameLanguage.hpp"

namespace pimo {

class PlayerSession;

class LanguageLoader {
public:
    // The code and built-in table of a language.
    struct Choice {
        std::string code;       // "EN", "ID" or "KR"
        std::string_view path;  // "Lang/en", "Lang/id" or "Lang/kr"
    };

    // The text of an asset of the "lang" bundle by its path inside the bundle
    // ("assets/externalresources/Lang/id.csv"); nullopt when the bundle is not
    // available or lacks the asset.
    using BundleText = std::function<std::optional<std::string>(std::string_view assetPath)>;

    // The session's language code; when it has none, the device's language
    // (Indonesian "ID", Korean "KR", any other "EN"), stored in the session.
    // "ID" and "KR" choose their tables; any other code chooses "Lang/en"
    // under "EN" and stays in the session as it is.
    static Choice Choose(PlayerSession& session);
    // The table for `code` from `path`: the bundle's copy when `bundle` gives
    // one, else the built-in resource. A missing built-in table is logged and
    // gives an empty table (every text shows as its key + "_NOT_FOUND").
    static GameLanguage Load(std::string_view code, std::string_view path, const BundleText& bundle = {});
    static GameLanguage Load(const Choice& choice, const BundleText& bundle = {});
};

}  // namespace pimo
