/*
 * Turns the text of a language table into a dictionary in one forward pass. LoadData fetches the
 * text, AssetToDictionary cuts it into views without copying, and AddRecord copies one piece,
 * cleans it and inserts it.
 */
#include "core/CSVReader.hpp"

#include <algorithm>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

namespace pimo {

namespace {

void AddRecord(std::string_view piece, std::size_t index, GameLanguage::Dictionary& table) {
    std::string record(piece);
    // Quotes go first, so they never reach the key or the text: "ok","Yes, go" gives the key ok
    // and the text Yes, go.
    std::erase(record, '"');
    const std::size_t comma = record.find(',');
    if (comma == std::string::npos) {
        platform::Log::Warning("CSVReader: record " + std::to_string(index) + " has no comma; skipped");
        return;
    }
    std::string key = record.substr(0, comma);
    std::string text = record.substr(comma + 1);
    const auto [slot, added] = table.try_emplace(std::move(key), std::move(text));
    if (!added)
        platform::Log::Warning("CSVReader: record " + std::to_string(index) + " repeats the key \"" + slot->first +
                               "\"; the first one is kept");
}

}  // namespace

GameLanguage::Dictionary CSVReader::AssetToDictionary(std::string_view ass) {
    GameLanguage::Dictionary table;
    std::size_t index = 0;
    std::size_t start = 0;
    // A closing separator leaves start equal to the size: "k,v,,\r\n" has 7 characters and start
    // ends at 7, so the last piece is empty and the loop breaks.
    while (start <= ass.size()) {
        const std::size_t end = ass.find(LANE_SEPARATOR, start);
        const std::string_view piece =
            ass.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // The index counts non-empty pieces from 0, skipped records included, so a logged number
        // is not a line number.
        if (!piece.empty()) AddRecord(piece, index++, table);
        if (end == std::string_view::npos) break;
        start = end + LANE_SEPARATOR.size();
    }
    return table;
}

std::optional<GameLanguage::Dictionary> CSVReader::LoadData(std::string_view resData) {
    const std::optional<std::string> text = platform::Resources::LoadText(resData);
    if (!text) return std::nullopt;  // Resources logs the missing path
    return AssetToDictionary(*text);
}

}  // namespace pimo
