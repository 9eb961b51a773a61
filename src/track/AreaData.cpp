/*
 * Turns an area text into a checked AreaData and answers lookups over its chunk definitions. Parse
 * refuses the whole area for an empty or unreadable text, an unsafe resource word or too few
 * chunks, but only removes or blanks single unsafe entries. The lookups return pointers into the
 * area's own chunk list, so they hold only while that area lives and the list is not resized.
 */
#include "track/AreaData.hpp"

#include <algorithm>

#include "platform/log/Log.hpp"
#include "track/ResourceName.hpp"

namespace pimo {

void ObstacleData::Reprecision() {
    s.ResetPrecision();
    l.ResetPrecision();
}

void PropsData::Reprecision() {
    s.ResetPrecision();
    l.ResetPrecision();
    r.ResetPrecision();
}

void ItemData::Reprecision() { l.ResetPrecision(); }

std::optional<AreaData> AreaData::Parse(std::string_view text) {
    if (text.empty()) {
        platform::Log::Error("Area text is empty");
        return std::nullopt;
    }
    std::optional<AreaData> area = platform::json::FromJson<AreaData>(text);
    if (!area) {
        platform::Log::Error("Area text is not an area record");
        return std::nullopt;
    }
    if (!ResourceName::IsSafe(area->res)) {
        platform::Log::Error("Area \"" + area->name + "\" refused: its resource word \"" + area->res +
                             "\" is not a plain name");
        return std::nullopt;
    }
    // Template and stage names become resource paths: drop what could reach elsewhere.
    for (std::vector<PoolData>* list : {&area->c, &area->o, &area->p})
        std::erase_if(*list, [&](const PoolData& entry) {
            // Returning false keeps the entry; a refused one is logged before it is erased, while
            // its name can still be read.
            if (ResourceName::IsSafe(entry.n)) return false;
            platform::Log::Error("Area \"" + area->name + "\": pool entry \"" + entry.n + "\" is not a plain name");
            return true;
        });
    for (GridCourseScriptable& definition : area->chunk)
        if (definition.m3 && !ResourceName::IsSafe(definition.m3->c)) {
            platform::Log::Error("Area \"" + area->name + "\": stage \"" + definition.m3->c + "\" of \"" +
                                 definition.name + "\" is not a plain name");
            // Only the stage name is blanked. The rule keeps its tags and names, so HasM3, which
            // looks at those alone, gives the same answer as before.
            definition.m3->c.clear();
        }
    if (area->chunk.size() < 2) {
        platform::Log::Error("Area \"" + area->name + "\" refused: it has " + std::to_string(area->chunk.size()) +
                             " chunk definitions, at least two are needed");
        return std::nullopt;
    }
    return area;
}

// Compares names in list order, so with duplicate names the first definition wins.
const GridCourseScriptable* AreaData::GetChunk(std::string_view chunkName) const {
    for (const GridCourseScriptable& definition : chunk)
        if (definition.name == chunkName) return &definition;
    return nullptr;
}

// Adds to whatever `out` already holds. A caller that appends by tags and then by names into one
// buffer can get the same definition twice.
void AreaData::AppendChunks(const std::vector<int>& tags, std::vector<const GridCourseScriptable*>& out) const {
    if (tags.empty()) return;
    // Walking the definitions rather than the tags is what keeps list order and adds each one
    // once: tags {2, 2} still add a definition with d = 2 a single time.
    for (const GridCourseScriptable& definition : chunk)
        if (std::find(tags.begin(), tags.end(), definition.d) != tags.end()) out.push_back(&definition);
}

void AreaData::AppendChunks(const std::vector<std::string>& names,
                            std::vector<const GridCourseScriptable*>& out) const {
    if (names.empty()) return;
    for (const GridCourseScriptable& definition : chunk)
        if (std::find(names.begin(), names.end(), definition.name) != names.end()) out.push_back(&definition);
}

std::vector<const GridCourseScriptable*> AreaData::GetChunks(const std::vector<int>& tags) const {
    std::vector<const GridCourseScriptable*> out;
    AppendChunks(tags, out);
    return out;
}

std::vector<const GridCourseScriptable*> AreaData::GetChunks(const std::vector<std::string>& names) const {
    std::vector<const GridCourseScriptable*> out;
    AppendChunks(names, out);
    return out;
}

}  // namespace pimo
