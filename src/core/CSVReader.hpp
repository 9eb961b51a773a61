#pragma once
// Reads a language table text. The text is cut at every ",,\r\n" (the two
// empty trailing columns and the line end of a row); empty pieces are dropped.
// In each record every double quote is deleted, the key is the text before the
// first comma and the shown text is everything after it, as it stands (commas,
// blanks, tags and line breaks included). Keys are case-sensitive.
//
// A record without a comma, or a key already read, is logged and skipped, so
// one bad row never costs the rest of the table.
#include <optional>
#include <string_view>

#include "core/GameLanguage.hpp"

namespace pimo {

class CSVReader {
public:
    static constexpr std::string_view LANE_SEPARATOR = ",,\r\n";

    static GameLanguage::Dictionary AssetToDictionary(std::string_view ass);
    // The built-in text resource `resData` parsed; nullopt (logged) when it is missing.
    static std::optional<GameLanguage::Dictionary> LoadData(std::string_view resData);
};

}  // namespace pimo
