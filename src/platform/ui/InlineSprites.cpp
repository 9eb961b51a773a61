/*
 * Holds one table for the whole process, with pictures filed separately by number and by name;
 * setting a known key replaces its picture. Names are lowered when stored, so a lookup only has to
 * lower the name it is given.
 */
#include "platform/ui/InlineSprites.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace pimo::platform {

namespace {

struct Table {
    std::map<int, InlineSprites::Picture> byIndex;
    std::vector<std::pair<std::string, InlineSprites::Picture>> byName;  // lower-case names
};

// Built on first use, so entries can be set even during static initialisation.
Table& TheTable() {
    static Table table;
    return table;
}

bool SameName(std::string_view lower, std::string_view name) {
    return lower.size() == name.size() && std::equal(lower.begin(), lower.end(), name.begin(), [](char a, char b) {
               // Only `name` is lowered: "COIN" matches a stored "coin". The unsigned char cast
               // matters because std::tolower is undefined for most negative values.
               return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
           });
}

}  // namespace

void InlineSprites::Set(int index, const Picture& picture) { TheTable().byIndex[index] = picture; }

void InlineSprites::Set(std::string_view name, const Picture& picture) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto& names = TheTable().byName;
    const auto it = std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.first == lower; });
    if (it != names.end())
        it->second = picture;
    else
        names.emplace_back(std::move(lower), picture);
}

const InlineSprites::Picture* InlineSprites::Find(int index) {
    const auto& byIndex = TheTable().byIndex;
    const auto it = byIndex.find(index);
    return it == byIndex.end() ? nullptr : &it->second;
}

// The pointer leads into a vector, so adding a new name may invalidate it, as does Clear.
const InlineSprites::Picture* InlineSprites::Find(std::string_view name) {
    for (const auto& [lower, picture] : TheTable().byName)
        if (SameName(lower, name)) return &picture;
    return nullptr;
}

void InlineSprites::Clear() {
    TheTable().byIndex.clear();
    TheTable().byName.clear();
}

}  // namespace pimo::platform
