/*
 * Looks up shown texts by label key in a hash table. The table arrives either ready parsed through
 * SetDicts or built from the label list by GenerateDicts, and each of them replaces the previous
 * table whole.
 */
#include "core/GameLanguage.hpp"

#include <utility>

namespace pimo {

GameLanguage GameLanguage::CreateDebug(std::string_view name) {
    GameLanguage language;
    language.code = std::string(name);
    return language;
}

std::string GameLanguage::GetText(std::string_view name) const {
    const auto found = dicts.find(std::string(name));
    // A key stored with an empty text returns that empty text, not the suffix.
    if (found != dicts.end()) return found->second;
    std::string missing(name);
    missing += kNotFoundSuffix;
    return missing;
}

bool GameLanguage::HasText(std::string_view name) const { return dicts.contains(std::string(name)); }

std::string GameLanguage::GetCountText(std::string_view name, long long count) const {
    if (count == 1) {
        const auto found = dicts.find(std::string(name) + std::string(kSingularSuffix));
        if (found != dicts.end()) return found->second;
    }
    // Counts other than 1 land here, as does a missing singular, so the not-found text names the
    // plain key.
    return GetText(name);
}

void GameLanguage::SetDicts(Dictionary table) { dicts = std::move(table); }

void GameLanguage::GenerateDicts() {
    Dictionary table;
    // Moving empties the labels' strings, so the list is spent afterwards; another call without
    // new labels would install an empty table.
    for (LangModel& label : labels) table.try_emplace(std::move(label.i), std::move(label.t));
    dicts = std::move(table);
    labels.clear();
}

}  // namespace pimo
