#include "platform/json/JsonRecord.hpp"

#include <vector>

#include "platform/log/Log.hpp"

namespace pimo::platform::json::detail {

std::string PathText(const Path& path) {
    std::vector<const Path*> chain;
    for (const Path* step = &path; step != nullptr && step->parent != nullptr; step = step->parent)
        chain.push_back(step);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Path& step = **it;
        if (step.isIndex) {
            text += '[';
            text += std::to_string(step.index);
            text += ']';
        } else {
            if (!text.empty()) text += '.';
            text += step.name;
        }
    }
    return text;
}

bool WarnWrongKind(const Path& path, std::string_view expected, const JsonValue& found) {
    Log::Warning("JSON: field \"" + PathText(path) + "\" wants " + std::string(expected) + ", found " +
                 found.type_name() + "; value kept");
    return false;
}

bool WarnOutOfRange(const Path& path, const JsonValue& found) {
    Log::Warning("JSON: field \"" + PathText(path) + "\" cannot hold " + WriteJson(found) + "; value kept");
    return false;
}

bool WarnNotAnObject(const JsonValue& found) {
    Log::Warning(std::string("JSON: a record needs an object, found ") + found.type_name());
    return false;
}

}  // namespace pimo::platform::json::detail
