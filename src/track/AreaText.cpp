/*
 * Reads an area text in stages and stops at the first failure, returning its reason and, where one
 * can be found, its line. The text is parsed as plain JSON first, then the kinds of its main keys
 * are checked, and only then is it converted to an AreaData whose resource word and chunk count
 * are tested. Write goes the other way, from record to text.
 */
#include "track/AreaText.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/json/JsonRecord.hpp"
#include "track/ResourceName.hpp"

namespace pimo {

namespace {

// The line of the first `"key"` after `from`, or 0.
int LineOfKey(std::string_view text, std::string_view key, std::size_t from = 0) {
    // The quotes are part of the search, so looking for "c" does not stop at "chunk".
    const std::string quoted = "\"" + std::string(key) + "\"";
    const std::size_t at = text.find(quoted, from);
    return at == std::string_view::npos ? 0 : AreaText::LineOf(text, at);
}

// The offset of the n-th (0-based) `"name"` key, to point at a definition.
std::size_t OffsetOfName(std::string_view text, std::size_t n) {
    std::size_t at = text.find("\"chunk\"");
    for (std::size_t i = 0; at != std::string_view::npos && i <= n; ++i) at = text.find("\"name\"", at + 1);
    return at == std::string_view::npos ? 0 : at;
}

// Returns the first mismatch, or nullopt when the kinds fit. Keys that are absent pass, except
// "chunk", which is required.
std::optional<AreaText::Error> CheckKinds(const nlohmann::ordered_json& root, std::string_view text) {
    auto wrong = [&](std::string_view key, const char* expected) {
        return AreaText::Error{LineOfKey(text, key), "\"" + std::string(key) + "\" must be " + expected};
    };
    if (!root.is_object()) return AreaText::Error{1, "the text is not a JSON object"};
    for (const char* key : {"name", "res"})
        if (root.contains(key) && !root[key].is_string()) return wrong(key, "a text");
    for (const char* key : {"chunk", "p", "o", "c", "e"})
        if (root.contains(key) && !root[key].is_array()) return wrong(key, "a list");
    if (root.contains("fog") && !root["fog"].is_object()) return wrong("fog", "an object");
    if (root.contains("bending") && !root["bending"].is_number()) return wrong("bending", "a number");
    if (!root.contains("chunk")) return AreaText::Error{0, "the area has no \"chunk\" list"};
    // The root is const, and operator[] on a const JSON object requires the key to exist, so the
    // test for a missing list has to come before this.
    const auto& chunks = root["chunk"];
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const auto& def = chunks[i];
        const int line = AreaText::LineOf(text, OffsetOfName(text, i));
        if (!def.is_object()) return AreaText::Error{line, "chunk definition " + std::to_string(i + 1) + " is not an object"};
        // Must precede the list checks below, whose message reads the name as a string.
        if (!def.contains("name") || !def["name"].is_string())
            return AreaText::Error{line, "chunk definition " + std::to_string(i + 1) + " has no name"};
        for (const char* list : {"obstacles", "pickup", "props"})
            if (def.contains(list) && !def[list].is_array())
                return AreaText::Error{line, "\"" + std::string(list) + "\" of \"" + def["name"].get<std::string>() +
                                                 "\" must be a list"};
    }
    return std::nullopt;
}

}  // namespace

int AreaText::LineOf(std::string_view text, std::size_t offset) {
    // An offset past the end is clamped, which gives the last line instead of reading beyond the
    // text.
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

AreaText::Result AreaText::Read(std::string_view text) {
    Result result;
    if (text.empty()) {
        result.error = {0, "the text is empty"};
        return result;
    }
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's byte is one past the offending character.
        const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        std::string reason = e.what();
        // Drops the library's prefix with its exception id and position, since the line is
        // reported separately. Without that phrase the whole message is kept.
        if (const std::size_t cut = reason.find("syntax error"); cut != std::string::npos) reason = reason.substr(cut);
        result.error = {LineOf(text, at), reason};
        return result;
    }
    // Runs before the conversion so that a wrong kind is reported with its key, not with the
    // general message below.
    if (std::optional<Error> kind = CheckKinds(root, text)) {
        result.error = *kind;
        return result;
    }
    std::optional<AreaData> area = platform::json::FromJson<AreaData>(text);
    if (!area) {
        result.error = {0, "the text is not an area record"};
        return result;
    }
    if (!ResourceName::IsSafe(area->res)) {
        result.error = {LineOfKey(text, "res"), "\"res\" must be a plain name (no separators, no \"..\")"};
        return result;
    }
    if (area->chunk.size() < 2) {
        result.error = {LineOfKey(text, "chunk"), "an area needs at least two chunk definitions, this one has " +
                                                      std::to_string(area->chunk.size())};
        return result;
    }
    result.area = std::move(area);
    return result;
}

// An indent of 1 makes the dump break lines, which puts each key on its own line.
std::string AreaText::Write(const AreaData& area) { return platform::json::ToJsonValue(area).dump(1) + "\n"; }

}  // namespace pimo
