#pragma once
// The language table in use: label key to shown text. A key the table lacks
// shows as the key followed by "_NOT_FOUND", so a missing text is visible but
// never fails.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/LangModel.hpp"
#include "platform/json/JsonRecord.hpp"

namespace pimo {

class GameLanguage {
public:
    using Dictionary = std::unordered_map<std::string, std::string>;

    static constexpr std::string_view kNotFoundSuffix = "_NOT_FOUND";

    // A language with code `name`, no labels and no table yet.
    static GameLanguage CreateDebug(std::string_view name);

    // "EN", "ID" or "KR".
    const std::string& Code() const { return code; }

    // The table's text for `name`, or `name` + "_NOT_FOUND".
    std::string GetText(std::string_view name) const;
    // True when the table holds `name`.
    bool HasText(std::string_view name) const;
    // The text for a count: the singular "<name>_ONE" when the count is 1 and the table has it.
    std::string GetCountText(std::string_view name, long long count) const;
    static constexpr std::string_view kSingularSuffix = "_ONE";

    // Installs a parsed table as the one in use.
    void SetDicts(Dictionary dicts);
    // Builds the table from `labels` (the first of repeated keys wins) and drops the list.
    void GenerateDicts();

    const std::vector<LangModel>& Labels() const { return labels; }
    const Dictionary& Dicts() const { return dicts; }

    PIMO_JSON_FIELDS(GameLanguage, code, labels)

private:
    std::string code;
    std::vector<LangModel> labels;  // only a serialised table fills it
    Dictionary dicts;               // not stored
};

}  // namespace pimo
